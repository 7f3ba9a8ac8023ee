#pragma once
// The framework's ads service on the persistent main controller. It collects one adapter list per ad kind
// among its object and children, polls rewarded-video readiness once a second (refreshRvStatusEvent on a
// change), shows a rewarded video on request and reports every request that ends on
// rewardVideoResultEvent: at once in empty-package mode, through a confirmation popup in debug mode,
// otherwise after the video closed and its reward arrived (or 2 s passed). The game ships only the
// rewarded-video adapter; every other kind's operations find no adapter and do nothing.

#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/frame/framework/JubBasicService.h"
#include "game/platform/AdsItemData.h"
#include "game/platform/JubBannerBase.h"
#include "game/platform/JubFeedAdsBase.h"
#include "game/platform/JubFullScreenAdsBase.h"
#include "game/platform/JubPageAdsBase.h"
#include "game/platform/JubRvAdsBase.h"
#include "game/platform/JubSplashAdsBase.h"

class JubAdsManager : public JubBasicService {
public:
    static constexpr const char* ConfirmPopupPath = "JubConfirmPopup";
    static constexpr const char* NotReadyTipKey = "txt_rv_tip_not_ready";
    static constexpr float TipStartY = 300.0f;
    static constexpr float ReadyPollSeconds = 1.0f;
    static constexpr float RewardWaitSeconds = 2.0f;
    // A showing that never reports its close stops holding back new requests after this long.
    static constexpr double ShowingGiveUpSeconds = 60.0;

    static engine::Ref<JubAdsManager> Instance;

    std::vector<engine::Ref<JubAds::JubBannerBase>> curBanners;
    bool ShouldShowBanner = true;
    bool m_IsPageAdsPlaying = false;
    std::vector<engine::Ref<JubAds::JubPageAdsBase>> curPageAds;
    float m_PageAdTime = 0.1f;
    engine::Ref<JubAds::JubRvAdsBase> curRvAds;
    std::optional<AdsItemData> m_CurRvItem;
    bool EnableRv = false;
    float m_RvAdsRefreshTime = 0;
    bool m_RvAdsRewady = false;
    int m_RvClosedStatus = 0;
    bool EnableFullScreenAd = false;
    std::vector<engine::Ref<JubAds::JubFullScreenAdsBase>> m_CurFullScreenAds;
    std::optional<AdsItemData> m_CurFuScItem;
    bool m_IsFuScAdsPlaying = false;
    float m_FuScAdsRequestTime = 0;
    float m_FuScAdsRefreshTime = 0;
    bool m_FuScAdsReady = false;
    int m_FuScAdsStatus = 0;
    bool EnableFeedAds = false;
    std::vector<engine::Ref<JubAds::JubFeedAdsBase>> m_CurFeedAds;
    float m_FeedAdsTime = 0;
    std::vector<engine::Ref<JubAds::JubSplashAdsBase>> m_CurSplashAds;

    void InitService() override;

    // Rewarded video.
    bool IsRvReady() const;
    void ShowRewardVideo(const AdsItemData& pRvItem);
    void TryRequestRvAd();
    // From the adapter's show until the result event; a click meanwhile is ignored.
    bool IsRvShowing() const;

    // The other kinds.
    bool IsPlayingAds() const { return m_IsFuScAdsPlaying || m_IsPageAdsPlaying; }
    bool isNoAds() const { return false; }
    float bannerHeight() const { return 50.0f; }
    void ShowBanner();
    void HideBanner();
    bool IsPageAdsReady() const;
    void ShowPageAds();
    bool IsFuScAdsReady() const;
    void ShowFullScreenAds(const AdsItemData& pItem);
    bool IsFeedAdsReady() const;
    void ShowFeedAds();
    void HideFeedAds();
    void ShowSplashAds();
    void HideSplashAds();

    void Update() override;
    void OnDestroy() override;

private:
    void AnswerRv(const AdsItemData& pItem, bool pYes);
    void AnswerFuSc(const AdsItemData& pItem, bool pYes);
    void OnRvResult(bool pRewarded);
    void OnRvClosed();
    void OnFuScResult(bool pRewarded);
    void OnFuScClosed();
    void OnPageAdsClosed();
    engine::Routine WaitRvReward();
    engine::Routine WaitFuScReward();

    bool rvShowing_ = false;
    double rvShowingSince_ = 0;
};
