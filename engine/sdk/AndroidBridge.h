#pragma once
// Stand-in for the engine's bridge to Android classes: the current activity of the player class, and
// static methods of the app's own Android classes called by name. Off Android there is no activity, and
// a call of a class or method the app does not have fails with an error.
//
//   std::string error;
//   auto activity = engine::AndroidBridge::CurrentActivity(error);
//   engine::AndroidBridge::CallStatic("com.game.extension.GameTool", "OpenAppSetting", activity.get(), id, error);

#include <memory>
#include <string>

namespace engine {

class AndroidBridge {
public:
    struct Activity {};

    // Null with `error` set off Android.
    static std::shared_ptr<Activity> CurrentActivity(std::string& error);
    // The app's class that opens its system settings page with "OpenAppSetting"(activity, package id);
    // each opening is recorded in PlatformCalls::settingsOpened.
    static constexpr const char* GameToolClass = "com.game.extension.GameTool";
    static constexpr const char* OpenAppSettingMethod = "OpenAppSetting";
    static bool CallStatic(const std::string& className, const std::string& method, const Activity* activity,
                           const std::string& argument, std::string& error);
};

}  // namespace engine
