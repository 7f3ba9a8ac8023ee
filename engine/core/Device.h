#pragma once
// The device the game runs on, and a record of the platform calls it made.

#include <string>
#include <vector>

namespace engine {

enum class Platform { Android, IPhone, Editor };

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
};

struct DeviceProfile {
    Platform platform = Platform::Android;
    int screenWidth = 768;
    int screenHeight = 1366;
    Rect safeArea{0, 0, 768, 1366};
    float dpi = 320.0f;
    // System language name as the original runtime reports it ("English", "ChineseSimplified", ...).
    std::string systemLanguage = "English";
    std::string productName;
    std::string version = "1.0.0";
    std::string identifier;
    int utcOffsetMinutes = 0;
    std::string deviceModel = "Headless";
    std::string deviceUniqueIdentifier = "00000000-0000-0000-0000-000000000000";
};

// Calls the game made on the platform, kept for tests and shown by the terminal front end.
struct PlatformCalls {
    bool keepAwake = false;
    bool multiTouch = true;
    int targetFrameRate = -1;
    std::vector<std::string> openedUrls;
    // The package id of each app settings page opened, oldest first.
    std::vector<std::string> settingsOpened;
    int crashes = 0;
    bool activityFinished = false;
};

const char* PlatformName(Platform p);

}  // namespace engine
