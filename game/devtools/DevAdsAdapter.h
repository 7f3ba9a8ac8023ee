#pragma once
// A developer's adapter of the four ad kinds the game ships none of (banner, feed, full-screen, page), so
// their widgets can be tried: a request is answered on the next frame with an ad, and Answer makes an ad
// fill, fail, close or be clicked on demand. It raises the bus events a real adapter would.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/platform/JubBannerBase.h"
#include "game/platform/JubFeedAdsBase.h"
#include "game/platform/JubFullScreenAdsBase.h"
#include "game/platform/JubPageAdsBase.h"

class DevAdsAdapter : public engine::Component,
                      public JubAds::JubBannerBase,
                      public JubAds::JubFeedAdsBase,
                      public JubAds::JubFullScreenAdsBase,
                      public JubAds::JubPageAdsBase {
public:
    enum class Kind { Banner, Feed, FullScreen, Page };
    enum class Action { Fill, Fail, Close, Click };

    // Puts one under the ads manager's object and has the manager collect it; the one already there
    // otherwise. Null without an ads manager.
    static DevAdsAdapter* Install();
    static bool ParseKind(const std::string& pWord, Kind& pKind);
    static bool ParseAction(const std::string& pWord, Action& pAction);

    // False with `error` when the ad is in no state to answer so.
    bool Answer(Kind pKind, Action pAction, std::string& error);

    bool BannerOnScreen() const { return bannerOnScreen_; }
    bool FeedOnScreen() const { return feedOnScreen_; }
    bool FeedLoaded() const { return feedLoaded_; }
    bool FullScreenPlaying() const { return fuScPlaying_; }
    bool PagePlaying() const { return pagePlaying_; }
    int BannerRequests() const { return bannerRequests_; }
    int FeedHides() const { return feedHides_; }

    // Banner.
    float bannerHeight() override { return 50.0f; }
    void InitBanner() override {}
    void ShowBanner() override;
    void HideBanner() override { bannerOnScreen_ = false; }
    void DestroyBanner() override { bannerOnScreen_ = false; }
    // Feed.
    void InitFeedAds() override {}
    bool IsFeedAdsReady() override { return feedLoaded_ && !feedOnScreen_; }
    void RequestFeedAds() override;
    void ShowFeedAds() override;
    void HideFeedAds() override {
        ++feedHides_;
        feedOnScreen_ = false;
    }
    // Full screen.
    void InitFuScAds() override {}
    bool IsFuScAdsReady() override { return fuScReady_ && !fuScPlaying_; }
    void RequestFuScAds() override;
    void ShowFuScAds() override;
    engine::Event<bool>& FuScResultAc() override { return fuScResult_; }
    engine::Event<>& FuScClosedAc() override { return fuScClosed_; }
    // Page.
    void InitPageAds() override {}
    void RequestPageAds() override;
    bool IsPageAdsReady() override { return pageReady_ && !pagePlaying_; }
    void ShowPageAds() override;

    void Update() override;

private:
    void FillBanner();
    void FillFeed();

    bool bannerPending_ = false, bannerOnScreen_ = false;
    bool feedPending_ = false, feedLoaded_ = false, feedOnScreen_ = false;
    bool fuScPending_ = false, fuScReady_ = false, fuScPlaying_ = false;
    bool pagePending_ = false, pageReady_ = false, pagePlaying_ = false;
    int bannerRequests_ = 0;
    int feedHides_ = 0;
    engine::Event<bool> fuScResult_;
    engine::Event<> fuScClosed_;
};
