#pragma once
// Native features on a persistent object: store page address, screenshot to a file, local notification
// texts, image-pick callbacks and the storage permission. Page addresses and store hosts live in
// "appInfo" under "PlatformPages". A refusal of the storage permission with "don't ask again" is kept
// under "readPermissionKey" (only its presence counts); from then on an album pick opens
// "AndroindPermissionPopup" instead of asking.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Texture2D;
}

enum class ProcessResult { None = 0, ProcessSucceed = 1, ProcessFailed = 2, ProcessCancelled = 3 };

class JubPluginManager : public engine::Component {
public:
    static constexpr const char* AppInfoPath = "appInfo";
    static constexpr const char* PagesKey = "PlatformPages";
    static constexpr const char* AndroidStoreHostKey = "AndroidStoreHost";
    static constexpr const char* IosStoreHostKey = "IosStoreHost";
    static constexpr const char* ScreenshotName = "myImage.png";
    static constexpr const char* CacheFolder = "Cache";

    static constexpr const char* StoragePermission = "android.permission.WRITE_EXTERNAL_STORAGE";
    // The design's spelling.
    static constexpr const char* PermissionPopupPath = "AndroindPermissionPopup";

    static engine::Ref<JubPluginManager> Instance;

    std::string neverReadPermissionKey = "readPermissionKey";

    std::string gameAppId;
    std::string m_NotChanelId = "NotChanelId";
    std::vector<std::string> m_GeneralNotTexts{"txt_notification_1", "txt_notification_2", "txt_notification_3",
                                               "txt_notification_4"};
    bool m_NormalNotInited = false;
    ProcessResult mProcessResult = ProcessResult::None;
    std::shared_ptr<engine::Texture2D> curPickedTex;
    std::string targetImagePath;
    // The text InitNormalNotifications picked last; nothing schedules it.
    std::string lastNotificationText;

    // Empty when the host is missing from configuration (logged).
    std::string gameUrl() const;
    static std::string shareTexturePath();

    // The configured address under `pKey` of "PlatformPages", or empty with a log line.
    static std::string ConfiguredPage(const std::string& pKey);
    // Opens the address in the system browser; an empty address opens nothing.
    static void OpenWebPage(const std::string& pUrl);

    engine::RoutineHandle saveScreenshotToSDCard(std::function<void(const std::string&)> completionHandler);

    void ShareGameNative() {}
    void RateGame() {}
    void ContactUs(const std::string& /*pBody*/) {}
    void SetNotification(const std::string& /*pFireDate*/, bool /*pRepeat*/, const std::string& /*pAlertBody*/,
                         const std::string& /*pTitle*/, const std::string& /*pSubtitle*/) {}
    void InitNormalNotifications();
    void ClearLocalNotifications() { m_NormalNotInited = false; }
    void PhotoAlbumImagePicked(const std::string& pPath);
    void PhotoAlbumImagePickCancelled() { mProcessResult = ProcessResult::ProcessCancelled; }
    engine::RoutineHandle TestPermission();
    // Asks for the storage permission unless it is granted or refused for good; ends when answered.
    engine::RoutineHandle TestPermissionUni();
    // Hands `pAction` the picked picture, which stays empty: the game opens no picker. Asks for the
    // storage permission first, or opens "AndroindPermissionPopup" when it was refused for good.
    engine::RoutineHandle ProcessPickImageByAlbum(std::function<void(std::shared_ptr<engine::Texture2D>)> pAction);

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void ReadGameAppId();
    engine::Routine RegisterNotifications();
    engine::Routine OneFrame();
    engine::Routine TestPermissionRoutine();
    engine::Routine PickImageRoutine(std::function<void(std::shared_ptr<engine::Texture2D>)> pAction);
    engine::Routine SaveScreenshot(std::function<void(const std::string&)> completionHandler);
};
