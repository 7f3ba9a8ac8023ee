/*
 * Gives the game its native-side helpers through one registered component: page and store
 * addresses built from the "appInfo" resource, a screenshot written to disk, a notification text
 * picked on pause or quit, and an album pick gated by the storage permission. Longer work runs as
 * routines on the component, and a permission answer reaches its waiting routine through a shared
 * record polled once a frame. Awake reads the game id, so it has to run before an iOS store
 * address is asked for.
 */
#include "game/platform/JubPluginManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/json/JsonWriter.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/Files.h"
#include "engine/sdk/PermissionPlugin.h"
#include "engine/storage/Prefs.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/platform/JubPermissionHandler.h"

engine::Ref<JubPluginManager> JubPluginManager::Instance;

namespace {

[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] { JubPluginManager::Instance.Reset(); });
    return true;
}();

constexpr const char* kAndroidStorePath = "/store/apps/details?id=";
constexpr const char* kIosStorePath = "/app/id";

// The parsed "appInfo" resource; nullopt when it is missing or not a JSON object.
std::optional<engine::json::Json> ReadAppInfo() {
    auto text = engine::Resources::Load<engine::TextAsset>(JubPluginManager::AppInfoPath);
    if (!text) return std::nullopt;
    auto parsed = engine::json::ParseJson(text->text);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    return parsed;
}

// A missing member and one that is not a string both come out empty, so callers need to test for
// empty and nothing else.
std::string StringMember(const engine::json::Json& obj, const std::string& key) {
    auto it = obj.find(key);
    return it != obj.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// What the storage request's callbacks tell the waiting routine; shared, as the plug-in may call back
// after the routine's owner is gone.
struct StorageAnswer {
    // Has a meaning only once `result` is true; both kinds of refusal leave it false.
    bool granted = false;
    // Set by refusals as well as by a grant, since the waiting loop ends on this flag alone.
    bool result = false;
};

// Asks the plug-in directly, with callbacks of the routine's own. Off Android nothing would ever
// answer, so the request ends at once as refused.
void RequestStorage(const std::shared_ptr<StorageAnswer>& answer, const std::string& neverKey) {
    if (engine::Runtime::Current().device().platform != engine::Platform::Android) {
        engine::LogError("JubPluginManager -> RequestPermission: 非 Android 平台，按拒绝处理");
        // Answered before the function returns, so the caller's loop ends without waiting a frame.
        answer->result = true;
        return;
    }
    engine::PermissionPlugin::Get().Request(
        {JubPluginManager::StoragePermission},
        {[answer](const std::string&) {
             answer->granted = true;
             answer->result = true;
         },
         [answer](const std::string&) { answer->result = true; },
         [answer, neverKey](const std::string&) {
             // The callback holds its own copy of the key, so the write does not depend on the
             // component still being there.
             engine::Prefs::SetInt(neverKey, 0);
             answer->result = true;
         }});
}

const char* BoolText(bool b) {
    return b ? "True" : "False";
}

}  // namespace

void JubPluginManager::Awake() {
    // The first instance stays registered. A second one destroys itself and returns before it can
    // start a routine or read the configuration.
    if (Instance && Instance.Identity() != this) {
        engine::Destroy(this);
        return;
    }
    Instance.Reset(this);
    engine::StartRoutine(this, RegisterNotifications());
    ReadGameAppId();
}

void JubPluginManager::OnDestroy() {
    if (Instance.Identity() == this) Instance.Reset();
}

void JubPluginManager::ReadGameAppId() {
    gameAppId.clear();
    if (auto info = ReadAppInfo()) {
        // The section bears the same name as the resource, so "appInfo" is looked up once as a
        // resource and again as a key inside it.
        auto section = info->find(AppInfoPath);
        if (section != info->end() && section->is_object()) gameAppId = StringMember(*section, "gameAppId");
    }
    if (gameAppId.empty()) engine::LogError("JubPluginManager -> gameAppId: appInfo 无效，gameAppId 为空");
}

// Reads the resource afresh on each call. A missing resource, a missing section and a missing or
// non-string key all end in the same empty answer.
std::string JubPluginManager::ConfiguredPage(const std::string& pKey) {
    auto info = ReadAppInfo();
    std::string address;
    if (info) {
        auto pages = info->find(PagesKey);
        if (pages != info->end() && pages->is_object()) address = StringMember(*pages, pKey);
    }
    if (address.empty()) engine::LogError("JubPluginManager -> 未配置页面地址: " + pKey);
    return address;
}

void JubPluginManager::OpenWebPage(const std::string& pUrl) {
    if (pUrl.empty()) return;
    engine::Log("OpenURL: " + pUrl);
    engine::Runtime::Current().platformCalls().openedUrls.push_back(pUrl);
}

std::string JubPluginManager::gameUrl() const {
    const auto& device = engine::Runtime::Current().device();
    bool android = device.platform == engine::Platform::Android;
    // Off the two phone platforms a store is drawn at random: the range gives 0 or 1, and 0 stands
    // for Android.
    if (device.platform != engine::Platform::Android && device.platform != engine::Platform::IPhone)
        android = engine::Random::Range(0, 2) == 0;
    const std::string host = ConfiguredPage(android ? AndroidStoreHostKey : IosStoreHostKey);
    if (host.empty()) return {};
    // The paths start with a slash, so the configured host must end without one. A host H with the
    // identifier "a.b" gives H/store/apps/details?id=a.b, and with the game id 123 it gives
    // H/app/id123.
    return android ? host + kAndroidStorePath + device.identifier : host + kIosStorePath + gameAppId;
}

std::string JubPluginManager::shareTexturePath() {
    return engine::Runtime::Current().dataDir() + "/ShareTexture.png";
}

void JubPluginManager::InitNormalNotifications() {
    // One pick per pause: the flag holds until the game resumes or ClearLocalNotifications lowers
    // it, so a quit that follows a pause keeps the text already chosen.
    if (m_NormalNotInited || m_GeneralNotTexts.empty()) return;
    m_NormalNotInited = true;
    // The upper bound is exclusive: four texts give an index from 0 to 3. The empty list was
    // turned away above, so the index is valid.
    const int pick = engine::Random::Range(0, static_cast<int>(m_GeneralNotTexts.size()));
    lastNotificationText = GameLocalization::Get(m_GeneralNotTexts[static_cast<size_t>(pick)]);
}

void JubPluginManager::OnApplicationPause(bool paused) {
    if (paused) {
        InitNormalNotifications();
    } else {
        m_NormalNotInited = false;
    }
}

void JubPluginManager::OnApplicationQuit() {
    InitNormalNotifications();
}

// Stores the path and the success state but loads no picture, so curPickedTex is left alone. The
// logged flag reads True when no picture is held.
void JubPluginManager::PhotoAlbumImagePicked(const std::string& pPath) {
    targetImagePath = pPath;
    mProcessResult = ProcessResult::ProcessSucceed;
    engine::Log(std::string("textureFromFileAtPath ") + (curPickedTex ? "False" : "True") + " " + pPath);
}

engine::RoutineHandle JubPluginManager::TestPermission() {
    return engine::StartRoutine(this, OneFrame());
}

engine::Routine JubPluginManager::RegisterNotifications() {
    co_return;
}

engine::Routine JubPluginManager::OneFrame() {
    co_await engine::NextFrame();
}

engine::RoutineHandle JubPluginManager::saveScreenshotToSDCard(
    std::function<void(const std::string&)> completionHandler) {
    return engine::StartRoutine(this, SaveScreenshot(std::move(completionHandler)));
}

engine::Routine JubPluginManager::SaveScreenshot(std::function<void(const std::string&)> completionHandler) {
    // The screen is read only after the frame has been drawn; earlier the picture could be
    // incomplete.
    co_await engine::EndOfFrame();
    const auto& device = engine::Runtime::Current().device();
    std::vector<std::uint8_t> png;
    {
        // The texture kind has no RGB format; the alpha channel comes out opaque.
        engine::Texture2D shot(device.screenWidth, device.screenHeight);
        shot.ReadPixels({0, 0, static_cast<float>(device.screenWidth), static_cast<float>(device.screenHeight)}, 0, 0);
        png = shot.EncodeToPNG();
    }
    const std::string folder = engine::Runtime::Current().dataDir() + "/" + CacheFolder;
    // The name is fixed, so each screenshot replaces the one before.
    const std::string path = folder + "/" + ScreenshotName;
    // On a failed folder or write the routine ends without calling the handler, so a caller must
    // not wait for it without another way out.
    if (!engine::Files::MakeDirs(folder) || !engine::Files::WriteAtomic(path, png)) co_return;
    if (completionHandler) completionHandler(path);
}

engine::RoutineHandle JubPluginManager::TestPermissionUni() {
    return engine::StartRoutine(this, TestPermissionRoutine());
}

engine::Routine JubPluginManager::TestPermissionRoutine() {
    // The grant is tested before the remembered refusal, so a permission given later in the system
    // settings wins over the stored key.
    if (JubPermissionHandler::IsPermissionGranted(StoragePermission)) {
        engine::LogError("TTTTTT 001");
        co_return;
    }
    if (engine::Prefs::HasKey(neverReadPermissionKey)) {
        engine::LogError("TTTTTT 002");
        co_return;
    }
    engine::LogError("TTTTTT 003");
    auto answer = std::make_shared<StorageAnswer>();
    RequestStorage(answer, neverReadPermissionKey);
    engine::LogError("XXXXXXRequestPermission ");
    while (!answer->result) co_await engine::NextFrame();
    engine::LogError(std::string("XXXXXXRequestPermission result ") + BoolText(answer->granted));
}

engine::RoutineHandle JubPluginManager::ProcessPickImageByAlbum(
    std::function<void(std::shared_ptr<engine::Texture2D>)> pAction) {
    return engine::StartRoutine(this, PickImageRoutine(std::move(pAction)));
}

engine::Routine JubPluginManager::PickImageRoutine(std::function<void(std::shared_ptr<engine::Texture2D>)> pAction) {
    // Drops the earlier pick first, so the handler cannot be given an old picture.
    curPickedTex.reset();
    mProcessResult = ProcessResult::None;
    // Off Android this is true, and unless a refusal is stored the request is refused at once, so
    // the handler runs without a frame's wait.
    bool ask = !JubPermissionHandler::IsPermissionGranted(StoragePermission);
    if (ask && engine::Prefs::HasKey(neverReadPermissionKey)) {
        // The handler gets its empty answer before the popup opens, and the plug-in is not asked.
        if (pAction) pAction(curPickedTex);
        JubDialogManager::CreateNewDialog(PermissionPopupPath);
        co_return;
    }
    if (ask) {
        auto answer = std::make_shared<StorageAnswer>();
        RequestStorage(answer, neverReadPermissionKey);
        engine::LogError("XXXXXXRequestPermission ");
        while (!answer->result) co_await engine::NextFrame();
        engine::LogError(std::string("XXXXXXRequestPermission result ") + BoolText(answer->granted));
        // From here on `ask` means that the permission is still lacking.
        ask = !answer->granted;
    }
    if (!ask) co_await engine::NextFrame();
    // Reached after a refusal too, so a routine that runs to its end has called the handler
    // exactly once.
    if (pAction) pAction(curPickedTex);
    engine::LogError(std::string("XXXXXXFF ") + BoolText(curPickedTex == nullptr));
}
