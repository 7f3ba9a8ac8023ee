#include "game/platform/JubPluginManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/json/JsonWriter.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/Files.h"
#include "game/frame/GameLocalization.h"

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

std::string StringMember(const engine::json::Json& obj, const std::string& key) {
    auto it = obj.find(key);
    return it != obj.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

void JubPluginManager::Awake() {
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
        auto section = info->find(AppInfoPath);
        if (section != info->end() && section->is_object()) gameAppId = StringMember(*section, "gameAppId");
    }
    if (gameAppId.empty()) engine::LogError("JubPluginManager -> gameAppId: appInfo 无效，gameAppId 为空");
}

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
    if (device.platform != engine::Platform::Android && device.platform != engine::Platform::IPhone)
        android = engine::Random::Range(0, 2) == 0;
    const std::string host = ConfiguredPage(android ? AndroidStoreHostKey : IosStoreHostKey);
    if (host.empty()) return {};
    return android ? host + kAndroidStorePath + device.identifier : host + kIosStorePath + gameAppId;
}

std::string JubPluginManager::shareTexturePath() {
    return engine::Runtime::Current().dataDir() + "/ShareTexture.png";
}

void JubPluginManager::InitNormalNotifications() {
    if (m_NormalNotInited || m_GeneralNotTexts.empty()) return;
    m_NormalNotInited = true;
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
    const std::string path = folder + "/" + ScreenshotName;
    if (!engine::Files::MakeDirs(folder) || !engine::Files::WriteAtomic(path, png)) co_return;
    if (completionHandler) completionHandler(path);
}
