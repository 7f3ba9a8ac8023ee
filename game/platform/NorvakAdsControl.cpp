/*
 * Runs the rewarded-video cycle against the publisher SDK and passes its results to the game.
 * Awake picks the ad id for the current platform and channel, Start initialises the SDK, and a
 * successful answer requests the first video; after that a close asks for the next one and a load
 * failure arms a retry in Update. m_RvAdsStatus follows the current video, and load, reward and
 * close answers are matched against the current ad object, so that an old video cannot disturb the
 * state of a newer one. Play-time and A/B answers come through the same SDK and end in an exit, a
 * popup or GameData.
 */
#include "game/platform/NorvakAdsControl.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/json/JsonWriter.h"
#include "game/devtools/JubOnGUIDebug.h"
#include "game/frame/GlobalSettingData.h"
#include "game/frame/framework/JubEvents.h"
#include "game/lot/GameCarsSellManager.h"
#include "game/platform/AntiAddiInfoPopup.h"
#include "game/platform/GameKestraEvent.h"
#include "game/platform/JubPlatformSdkManager.h"
#include "game/state/GameData.h"

engine::Ref<NorvakAdsControl> NorvakAdsControl::Instance;

namespace {

using engine::json::Json;

constexpr const char* kAdType = "激励视频";
constexpr const char* kResultSkipped = "跳过";
constexpr const char* kResultSuccess = "成功";
constexpr const char* kResultFailed = "失败";
constexpr const char* kAbKey = "value_version";
constexpr const char* kAbDefault = "a";
constexpr const char* kPlayTimePopup = AntiAddiInfoPopup::PrefabPath;

[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] { NorvakAdsControl::Instance.Reset(); });
    return true;
}();

bool InEditor() {
    return engine::Runtime::Current().device().platform == engine::Platform::Editor;
}

const char* BoolText(bool b) {
    return b ? "True" : "False";
}

// Works on its own copy of the body and appends without looking for equal keys, so a key present
// in both would stand there twice.
KestraDic WithPairs(KestraDic body, const KestraDic& extra) {
    body.insert(body.end(), extra.begin(), extra.end());
    return body;
}

}  // namespace

void NorvakAdsControl::Log(const std::string& pLine) {
    engine::LogError(pLine);
    auto* settings = JubFramework::GlobalSettingData::Instance();
    // With the console off its own Log writes to the log too, which would double the line.
    if (settings && settings->EnableGUIDebug) JubOnGUIDebug::Log(pLine);
}

void NorvakAdsControl::Awake() {
    Instance.Reset(this);
    // Holds back requests and readiness until the SDK reports success.
    m_AdsInited = false;
    auto* settings = JubFramework::GlobalSettingData::Instance();
    if (!settings) return;
    const Json* section = settings->CurPlatformData();
    if (!section) return;
    const std::string platform = settings->CurPlatformName();
    auto config = section->find(ConfigKey);
    if (config == section->end()) {
        Log("当前平台[" + platform + "]未配置 KestraSDK 的id，功能未开启");
        return;
    }
    if (!config->is_array()) {
        Log("当前平台[" + platform + "]的 KestraSDK 的信息配置不是数组");
        return;
    }
    const std::string channel = settings->CurChanelId();
    // The first object whose "chanelId" equals the current channel wins; items of another shape
    // are passed over. With entries for "x" and "y" and the channel "y", the second one supplies
    // the id.
    for (const auto& item : *config) {
        if (!item.is_object()) continue;
        auto id = item.find("chanelId");
        if (id == item.end() || !id->is_string() || id->get<std::string>() != channel) continue;
        auto rv = item.find("rv");
        // A matching entry without a string "rv" still ends the search and leaves the id empty,
        // which keeps RequestRvAds from loading and IsRvReady at false.
        RvId = (rv != item.end() && rv->is_string()) ? rv->get<std::string>() : std::string();
        GameData::CurRvId = RvId;
        Log(engine::Format("KestraSDK 广告已开启, rv[{0}] ", RvId));
        return;
    }
    Log("当前平台[" + platform + "]的 KestraSDK 的信息配置中缺少ChanelId为[" + channel + "]的配置！检查");
}

void NorvakAdsControl::Start() {
    // In the editor the SDK is not initialised from here, so no answer follows and no first video
    // is requested.
    if (InEditor()) return;
    auto& sdk = engine::PublisherSdk::Get();
    // The callbacks hold this reference and test it before use, as an answer may come after the
    // component is destroyed.
    engine::Ref<NorvakAdsControl> self(this);
    // Both listeners are set before Init, so that an answer given during initialisation finds them
    // in place.
    if (GameData::OpenAbtest) {
        sdk.SetAbConfigListener([self](bool changed, const std::string& config) {
            if (self) self->OnAbtestResAndroid(changed, config);
        });
    }
    sdk.SetPlayTimeLimitCallback([self](const engine::PlayTimeLimitResult& r) {
        if (self) self->OnAntiAddictionResult(r);
    });
    initRequested_ = true;
    nextInitWaitLog_ = engine::Time::unscaledTime() + InitWaitLogSeconds;
    sdk.Init(
        [self](const engine::PublisherInitInfo& info) {
            if (self) self->OnInitSuccessEvent(info);
        },
        [self](int code, const std::string& message) {
            if (self) self->OnInitFailedEvent(code, message);
        });
}

void NorvakAdsControl::OnDestroy() {
    // Awake registers the latest instance, so an older one being destroyed must leave that
    // registration alone.
    if (Instance.Identity() == this) Instance.Reset();
}

void NorvakAdsControl::Update() {
    // Either answer, success or failure, ends these lines. Unscaled time keeps them coming while
    // the game clock is slowed or stopped.
    if (initRequested_ && !initAnswered_ && engine::Time::unscaledTime() >= nextInitWaitLog_) {
        // The start-up waits for this answer without a time-out; say so now and then.
        nextInitWaitLog_ = engine::Time::unscaledTime() + InitWaitLogSeconds;
        Log(engine::Format("KestraSDK 等待初始化回调 {0:F0}s", engine::Time::unscaledTime()));
    }
    if (AutoRequest_Rv && RequestTimer_Rv < engine::Time::timeAsDouble()) {
        // Lowered before the request: a failure reported within the call arms the retry again, and
        // clearing the flag afterwards would lose it.
        AutoRequest_Rv = false;
        RequestRvAds();
    }
}

// ---- Start-up ----

void NorvakAdsControl::OnInitSuccessEvent(const engine::PublisherInitInfo& pInfo) {
    initAnswered_ = true;
    engine::PublisherSdk::Get().SetHeaderInfo("level", std::to_string(GameCarsSellManager::CurLevel()));
    // Has to be set before the request below, which returns at once while it is false.
    m_AdsInited = true;
    GameData::gameIsStart = true;
    Log("KestraSDK InitSuccess deviceID = " + pInfo.deviceId + "--installID = " + pInfo.installId +
        "--ssID = " + pInfo.ssId + "--userUniqueID=" + pInfo.userUniqueId);
    RequestRvAds();
}

void NorvakAdsControl::OnInitFailedEvent(int pCode, const std::string& pMessage) {
    // A failure counts as an answer too and ends the waiting lines. It does not set m_AdsInited,
    // so no video is requested, and listeners get the code as text with the message.
    initAnswered_ = true;
    Log("KestraSDK Init Failed code = " + std::to_string(pCode) + "--ErrorMsg = " + pMessage);
    JubEvents::InitGameFailedAc.Raise(std::to_string(pCode), pMessage);
}

// ---- Rewarded video ----

void NorvakAdsControl::InitRvAds() {
    // This status is neither InRequest nor Loaded, so it does not hold back the next RequestRvAds.
    m_RvAdsStatus = JubAdsStatus::ShouldShow;
}

bool NorvakAdsControl::IsRvReady() {
    return m_AdsInited && !RvId.empty() && m_RvAdsStatus == JubAdsStatus::Loaded;
}

void NorvakAdsControl::RequestRvAds() {
    if (!m_AdsInited || RvId.empty()) return;
    // One video at a time: a load under way or a video ready to play is kept, while a status such
    // as LoadFailed or Closed lets a new one start.
    if (m_RvAdsStatus == JubAdsStatus::InRequest || m_RvAdsStatus == JubAdsStatus::Loaded) return;
    Log("激励视频 调用请求接口 " + RvId);
    GameKestraEvent::SendEvent("kestra_game_request", {{"ad_type", std::string(kAdType)}, {"rit_id", RvId}});
    // Set before Load, so that an answer given within that call has the last word on the status.
    m_RvAdsStatus = JubAdsStatus::InRequest;

    m_MediaRvAd = engine::PublisherSdk::Get().CreateRewardedVideoAd();
    engine::Ref<NorvakAdsControl> self(this);
    // Gives the callbacks an identity to compare with the current object; it does not keep the ad
    // alive.
    const engine::RewardedVideoAd* ad = m_MediaRvAd.get();
    // Answers for an object that is no longer the current one are stale and dropped.
    engine::RewardedVideoLoadListener load;
    load.onError = [self, ad](int code, const std::string& message) {
        if (self && self->IsCurrent(ad)) self->OnLoadError(code, message);
    };
    load.onLoaded = [self, ad] {
        if (self && self->IsCurrent(ad)) self->OnLoaded();
    };
    load.onCached = [self, ad] {
        if (self && self->IsCurrent(ad)) self->OnCached();
    };
    m_MediaRvAd->SetLoadListener(std::move(load));

    // Starts from default values, so nothing of the previous request carries over.
    m_RvParams = engine::RewardedVideoParams{};
    // Both platform fields get the same id, which spares a platform branch here.
    m_RvParams.androidAdId = RvId;
    m_RvParams.iosAdId = RvId;
    m_RvParams.orientation = 1;
    m_RvParams.expressAd = true;
    m_RvParams.userId = RequestUserId;
    m_RvParams.rewardName = RewardName;
    m_RvParams.rewardAmount = 1;
    GameData::CurRvId = RvId;
    m_MediaRvAd->Load(m_RvParams);
}

void NorvakAdsControl::OnLoadError(int pCode, const std::string& pMessage) {
    Log("激励视频加载失败: " + std::to_string(pCode) + "  " + pMessage);
    GameKestraEvent::SendEvent(
        "kestra_game_send",
        {{"ad_type", std::string(kAdType)}, {"rit_id", RvId}, {"ad_code", std::to_string(pCode)}});
    m_RvAdsStatus = JubAdsStatus::LoadFailed;
    // Dropping the object makes its later answers stale. The retry is timed from now: were
    // RetrySeconds 10, a failure at 50 would be followed by a new request in the first Update
    // after 60.
    m_MediaRvAd.reset();
    AutoRequest_Rv = true;
    RequestTimer_Rv = engine::Time::timeAsDouble() + RetrySeconds;
}

void NorvakAdsControl::OnLoaded() {
    Log("激励视频加载成功");
    m_RvAdsStatus = JubAdsStatus::Loaded;
    GameKestraEvent::SendEvent(
        "kestra_game_send",
        {{"ad_type", std::string(kAdType)}, {"rit_id", RvId}, {"ad_code", std::string("2000")}});
}

void NorvakAdsControl::OnCached() {
    Log("激励视频缓存成功");
    m_RvAdsStatus = JubAdsStatus::Loaded;
    // Show, reward and close answers are wired up at this point, once the video is cached.
    RegisterRewardVideoAdInteractionListener();
}

void NorvakAdsControl::RegisterRewardVideoAdInteractionListener() {
    if (!m_MediaRvAd) return;
    engine::Ref<NorvakAdsControl> self(this);
    // Close and reward answers carry the ad's identity, because a late one could otherwise dispose
    // of the next video or change its status. The other answers are handled without that check.
    const engine::RewardedVideoAd* ad = m_MediaRvAd.get();
    engine::RewardedVideoInteractionListener l;
    l.onShow = [self] {
        if (self) self->onRewardedAdShow();
    };
    l.onClose = [self, ad] {
        if (self) self->onRewardedAdClosed(ad);
    };
    l.onVideoError = [self] {
        if (self) self->onVideoError();
    };
    l.onRewardVerify = [self, ad](bool verified, int amount, const std::string& name) {
        if (self) self->onRewardVerify(ad, verified, amount, name);
    };
    l.onClick = [self] {
        if (self) self->Android_onRewardClick();
    };
    l.onSkipped = [self] {
        if (self) self->Android_onSkippedVideo();
    };
    l.onComplete = [self] {
        if (self) self->onVideoComplete();
    };
    m_MediaRvAd->SetInteractionListener(std::move(l));
}

void NorvakAdsControl::ShowRvAds() {
    Log("激励视频 调用播放接口 ShowRvAds");
    // Cleared so that the closing report cannot carry the previous video's outcome.
    m_RvResultState.clear();
    // With no ad object nothing plays and no event follows, so a caller has to ask IsRvReady
    // first.
    if (m_MediaRvAd) m_MediaRvAd->Show();
}

void NorvakAdsControl::onRewardedAdShow() {
    Log("激励视频 onAdShow");
    GameKestraEvent::SendEvent("kestra_game_show", WithPairs(GameKestraEvent::RvBody(),
                                                             {{"rit_scene", std::string("0")},
                                                              {"rit_scene_describe", GameData::CurRvPlace}}));
    JubEvents::RvShowedEvent.Raise();
}

void NorvakAdsControl::Android_onRewardClick() {
    Log("激励视频 onAdClick");
    JubEvents::RvClickEvent.Raise();
}

void NorvakAdsControl::Android_onSkippedVideo() {
    Log("激励视频 onVideoSkip");
    // Kept for the reward answer and the closing report, which would otherwise show a skipped
    // video as failed.
    m_RvResultState = kResultSkipped;
}

void NorvakAdsControl::onVideoComplete() {
    Log("激励视频 onVideoComplete");
}

void NorvakAdsControl::onVideoError() {
    Log("激励视频 onVideoError");
}

void NorvakAdsControl::onRewardVerify(const engine::RewardedVideoAd* pAd, bool pVerified, int pAmount,
                                      const std::string& pName) {
    Log(std::string("激励视频 onReward ") + BoolText(pVerified) + "  " + std::to_string(pAmount) + "  " +
        pName);
    if (!IsCurrent(pAd)) {
        // A late answer of a video that already closed: the ads manager may still be waiting for it,
        // but the status now belongs to the next video's load and must stay as it is.
        rvResultAc_.Raise(pVerified);
        return;
    }
    // A verified reward overrides an earlier skip. An unverified one keeps the skip if there was
    // one and otherwise counts as failed: skip then false reports kResultSkipped, false alone
    // reports kResultFailed.
    if (pVerified) {
        m_RvResultState = kResultSuccess;
    } else if (m_RvResultState != kResultSkipped) {
        m_RvResultState = kResultFailed;
    }
    ProcessRvResult(pVerified);
}

void NorvakAdsControl::ProcessRvResult(bool pRes) {
    rvResultAc_.Raise(pRes);
    // The video is used up from here on: IsRvReady turns false with the reward answer, before the
    // close arrives.
    m_RvAdsStatus = JubAdsStatus::Closed;
}

void NorvakAdsControl::onRewardedAdClosed(const engine::RewardedVideoAd* pAd) {
    Log("激励视频 onAdClosed");
    // A close from an ad that has since been replaced must not dispose of its successor or request
    // yet another.
    if (!IsCurrent(pAd)) return;
    // The result is empty when neither a skip nor a reward answer came before the close.
    GameKestraEvent::SendEvent("kestra_game_show_end",
                               WithPairs(GameKestraEvent::RvBody(), {{"result", m_RvResultState}}));
    ProcessRvClosed();
}

void NorvakAdsControl::ProcessRvClosed() {
    // Listeners hear of the close before the old object goes and the next load begins.
    rvClosedAc_.Raise();
    if (m_MediaRvAd) m_MediaRvAd->Dispose();
    m_MediaRvAd.reset();
    // Must come before the request: a status still at Loaded would make RequestRvAds return
    // without loading the next video.
    m_RvAdsStatus = JubAdsStatus::Closed;
    RequestRvAds();
}

void NorvakAdsControl::ReleaseAdObject() {
    // Drops the object alone: no event is raised and no new video is requested.
    m_MediaRvAd.reset();
}

// ---- Play-time limit and A/B hook ----

void NorvakAdsControl::OnAntiAddictionResult(const engine::PlayTimeLimitResult& pResult) {
    Log("KestraSDK OnAntiAddictionResult " + std::to_string(pResult.remainingTime) + "  " +
        BoolText(pResult.autoPopup));
    // With autoPopup set no popup is made here: 30 left needs nothing, while 0 or less exits
    // through the platform manager, if there is one. Without it the popup receives the remaining
    // time as text, whatever the value.
    if (pResult.autoPopup) {
        if (pResult.remainingTime > 0) return;
        if (JubPlatformSdkManager::Instance) JubPlatformSdkManager::Instance->Exit();
        return;
    }
    if (!AntiAddiInfoPopup::Create(std::to_string(pResult.remainingTime)))
        Log(std::string("KestraSDK OnAntiAddictionResult: 未找到 ") + kPlayTimePopup);
}

void NorvakAdsControl::OnAbtestResAndroid(bool pChanged, const std::string& pConfig) {
    const std::string group = engine::PublisherSdk::Get().GetAbConfig(kAbKey, kAbDefault);
    Log(std::string("KestraSDK OnAbtestResult = ") + BoolText(pChanged) + "  " + group + " -- " + pConfig);
    auto parsed = engine::json::ParseJson(pConfig);
    // Text that does not parse to a JSON object is replaced by an empty object, so GameData gets
    // an object either way. The result flag passed on is true whatever pChanged says; that value
    // is only logged.
    GameData::SetAbtestRes(true, group, parsed && parsed->is_object() ? *parsed : Json::object());
}

void NorvakAdsControl::OnAbtestResult(bool pResult, const std::map<std::string, std::string>& pMap) {
    const std::string group = engine::PublisherSdk::Get().GetAbConfig(kAbKey, kAbDefault);
    Json map = Json::object();
    // Values go in as JSON strings without being parsed, so "1" stays text. Here the caller's own
    // result flag is passed on.
    for (const auto& [k, v] : pMap) map[k] = v;
    Log(std::string("KestraSDK OnAbtestResult = ") + BoolText(pResult) + "  " + group + " -- " +
        engine::json::WriteJson(map));
    GameData::SetAbtestRes(pResult, group, map);
}
