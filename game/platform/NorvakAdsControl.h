#pragma once
// The game's bridge to the publisher SDK, on a child of the framework main controller (instantiated from
// the "PreLoadPrefabs" list). It starts the SDK (success raises GameData::gameIsStart, failure raises
// InitGameFailedAc), is the ads manager's rewarded-video adapter (one video loaded at a time, the next
// loaded as soon as one closes, a failed load retried 5 s later), sends the publisher's ad events,
// answers the play-time limit for minors and holds the A/B hook (registered only with OpenAbtest).

#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/sdk/PublisherSdk.h"
#include "game/platform/JubAdsStatus.h"
#include "game/platform/JubRvAdsBase.h"

class NorvakAdsControl : public engine::Component, public JubAds::JubRvAdsBase {
public:
    static constexpr const char* PrefabPath = "NorvakAdsPrefab";
    static constexpr const char* ConfigKey = "Kestra";
    static constexpr double RetrySeconds = 5.0;
    // While the SDK has not answered its initialisation, the wait is logged this often.
    static constexpr double InitWaitLogSeconds = 5.0;
    static constexpr const char* RewardName = "金币";
    static constexpr const char* RequestUserId = "lhik484";

    static engine::Ref<NorvakAdsControl> Instance;

    std::string RvId;
    bool m_AdsInited = false;
    bool AutoRequest_Rv = false;
    double RequestTimer_Rv = 0;
    JubAdsStatus m_RvAdsStatus = JubAdsStatus::ShouldShow;
    engine::RewardedVideoParams m_RvParams;
    std::shared_ptr<engine::RewardedVideoAd> m_MediaRvAd;
    std::string m_RvResultState;

    // JubRvAdsBase.
    void InitRvAds() override;
    bool IsRvReady() override;
    void RequestRvAds() override;
    void ShowRvAds() override;
    engine::Event<bool>& RvResultAc() override { return rvResultAc_; }
    engine::Event<>& RvClosedAc() override { return rvClosedAc_; }

    void ProcessRvResult(bool pRes);
    void ProcessRvClosed();

    // SDK callbacks.
    void OnInitSuccessEvent(const engine::PublisherInitInfo& pInfo);
    void OnInitFailedEvent(int pCode, const std::string& pMessage);
    void OnAntiAddictionResult(const engine::PlayTimeLimitResult& pResult);
    void OnAbtestResAndroid(bool pChanged, const std::string& pConfig);
    void OnAbtestResult(bool pResult, const std::map<std::string, std::string>& pMap);

    // Video interaction callbacks. pAd is the object the callback came from: a showing's late answers
    // may come after the next video's object has replaced it.
    void onRewardedAdShow();
    void onRewardedAdClosed(const engine::RewardedVideoAd* pAd);
    void onVideoError();
    void onRewardVerify(const engine::RewardedVideoAd* pAd, bool pVerified, int pAmount,
                        const std::string& pName);
    void Android_onRewardClick();
    void Android_onSkippedVideo();
    void onVideoComplete();
    void RegisterRewardVideoAdInteractionListener();
    void ReleaseAdObject();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnLoadError(int pCode, const std::string& pMessage);
    void OnLoaded();
    void OnCached();
    // Logged and handed to the on-screen console, as every line of the adapter.
    static void Log(const std::string& pLine);
    bool IsCurrent(const engine::RewardedVideoAd* pAd) const { return pAd && pAd == m_MediaRvAd.get(); }

    engine::Event<bool> rvResultAc_;
    engine::Event<> rvClosedAc_;
    bool initRequested_ = false;
    bool initAnswered_ = false;
    double nextInitWaitLog_ = 0;
};
