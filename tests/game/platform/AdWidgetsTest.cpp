// The widgets of the ad kinds other than rewarded video, played against the developer adapter on the
// running game: the automatic banner's pause after a close and its retries, the automatic feed ad, the
// four buttons, and the ads manager collecting a second time.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/devtools/DevAdsAdapter.h"
#include "game/frame/framework/JubConfirmPopup.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubEvents.h"
#include "game/platform/GameAutoBanner.h"
#include "game/platform/GameAutoFeedAds.h"
#include "game/platform/PlatformTemplates.h"
#include "tests/game/platform/PlatformTestSupport.h"

using namespace platform_test;

namespace {

int Count(const std::vector<std::string>& names, const std::string& name) {
    return static_cast<int>(std::count(names.begin(), names.end(), name));
}

// Counts every event of that name since the service began recording, so the expected numbers add
// up over a test and do not restart after each action.
int Analytics(const std::string& name) {
    return Count(engine::AnalyticsServiceSdk::Get().EventNames(), name);
}

class AdWidgets : public PlatformFlow {
protected:
    void SetUp() override {
        PlayToFirstScene();
        // The adapter goes in only once the first scene is running. The tests then use it to play
        // the ad provider: to answer requests and to read what is on screen.
        adapter_ = DevAdsAdapter::Install();
        ASSERT_NE(adapter_, nullptr);
    }
    void OpenPanel() {
        JubDialogManager::CreateNewDialog(PlatformTemplates::AdWidgetsPanelPath);
        // Gives the panel time to open and its widgets time to make their first requests.
        h_.Advance(0.5);
    }
    // Searched for on each call, so it turns null once the panel and its banner are gone.
    GameAutoBanner* Banner() { return engine::FindObjectOfType<GameAutoBanner>(); }
    // Seconds until the banner is on screen, at most `limit`; -1 when it never came.
    double SecondsUntilBanner(double limit) {
        const double start = engine::Time::timeAsDouble();
        if (!h_.StepUntil([this] { return adapter_->BannerOnScreen(); }, limit)) return -1;
        // Measured on the game's clock, the one that Advance and StepUntil move.
        return engine::Time::timeAsDouble() - start;
    }

    DevAdsAdapter* adapter_ = nullptr;
};

TEST_F(AdWidgets, AClosedBannerStaysAwayFor120SecondsAndIsBackBy135) {
    OpenPanel();
    ASSERT_TRUE(adapter_->BannerOnScreen());
    EXPECT_EQ(Banner()->m_BannerStatus, JubAdsStatus::Loaded);
    EXPECT_EQ(Analytics("Banner_show_success"), 1);
    std::string error;
    ASSERT_TRUE(adapter_->Answer(DevAdsAdapter::Kind::Banner, DevAdsAdapter::Action::Close, error)) << error;
    EXPECT_EQ(Analytics("Banner_closed"), 1);
    // Half a second short of the 120 second pause, so a banner that returns too early is caught.
    h_.Advance(119.5);
    EXPECT_FALSE(adapter_->BannerOnScreen());
    // Sixteen more seconds reach 135.5 after the close. The widget looks every 15 seconds, so the
    // first look after the pause can come as late as 135.
    const double back = SecondsUntilBanner(16.0);
    ASSERT_GE(back, 0) << "not back within 135 s of the close";
    EXPECT_EQ(Analytics("Banner_show_success"), 2) << "one event per show";
}

TEST_F(AdWidgets, AFailedBannerIsAskedForAgainWithin15Seconds) {
    OpenPanel();
    std::string error;
    ASSERT_TRUE(adapter_->Answer(DevAdsAdapter::Kind::Banner, DevAdsAdapter::Action::Fail, error));
    EXPECT_EQ(Banner()->m_BannerStatus, JubAdsStatus::LoadFailed);
    // One check interval of 15 seconds plus half a second of slack.
    const double back = SecondsUntilBanner(15.5);
    EXPECT_GE(back, 0);
}

TEST_F(AdWidgets, WithBannersSwitchedOffTheWidgetKeepsCheckingButNeverAsks) {
    // Set before the panel opens, because the widget makes its first check as soon as it appears.
    JubAdsManager::Instance->ShouldShowBanner = false;
    OpenPanel();
    const double first = Banner()->NextCheckTime();
    h_.Advance(31.0);
    // In 31 seconds two checks fall due, 15 seconds apart, and each moves the next one on by 15.
    EXPECT_NEAR(Banner()->NextCheckTime() - first, 30.0, 0.1);
    EXPECT_EQ(adapter_->BannerRequests(), 0);
    EXPECT_EQ(Banner()->m_BannerStatus, JubAdsStatus::ShouldShow);
}

TEST_F(AdWidgets, AClosedPanelTakesItsBannerHandlersOffTheBus) {
    // Counted before the panel opens, so handlers that belong to others are part of the base
    // figure and only those the widget leaves behind make a difference.
    const size_t before = JubEvents::BannerShowEvent.Count() + JubEvents::BannerClosedEvent.Count() +
                          JubEvents::BannerFailedEvent.Count() + JubEvents::BannerClickEvent.Count();
    OpenPanel();
    ASSERT_TRUE(ui_.Tap("CloseBtn")) << ui_.last();
    h_.Advance(1.0);
    ASSERT_EQ(Banner(), nullptr);
    EXPECT_EQ(JubEvents::BannerShowEvent.Count() + JubEvents::BannerClosedEvent.Count() +
                  JubEvents::BannerFailedEvent.Count() + JubEvents::BannerClickEvent.Count(),
              before);
    const int logged = h_.log().Count("owner was destroyed");
    std::string error;
    // Filling a banner now raises its events with the widget gone. A handler left on the bus would
    // add an "owner was destroyed" line to the log. The answer's own result does not matter here.
    adapter_->Answer(DevAdsAdapter::Kind::Banner, DevAdsAdapter::Action::Fill, error);
    EXPECT_EQ(h_.log().Count("owner was destroyed"), logged);
}

TEST_F(AdWidgets, TheFeedWidgetAsksAtItsPlaceShowsOnLoadAndHidesOnlyWhatItShowed) {
    JubAdsManager::Instance->EnableFeedAds = false;  // nothing loads while off
    // The base figure for the loaded event: the widget must add exactly one handler while it lives
    // and take it away when it closes.
    const size_t handlers = JubEvents::FeedAdsLoadedEvent.Count();
    OpenPanel();
    EXPECT_EQ(JubAnalysisManager::Instance->CurFeedAdsPlace, "NeedFill");
    // The request is reported even though feed ads are switched off and nothing will load.
    EXPECT_EQ(Analytics("Feed_request"), 1);
    auto* feed = engine::FindObjectOfType<GameAutoFeedAds>();
    ASSERT_NE(feed, nullptr);
    EXPECT_TRUE(feed->RigistFeedAdsEvent);
    EXPECT_EQ(JubEvents::FeedAdsLoadedEvent.Count(), handlers + 1);
    ASSERT_TRUE(ui_.Tap("CloseBtn")) << ui_.last();
    h_.Advance(1.0);
    EXPECT_EQ(JubEvents::FeedAdsLoadedEvent.Count(), handlers) << "handler left with the widget";
    EXPECT_EQ(adapter_->FeedHides(), 0) << "nothing shown, nothing to hide";

    JubAdsManager::Instance->EnableFeedAds = true;
    OpenPanel();
    std::string error;
    ASSERT_TRUE(adapter_->Answer(DevAdsAdapter::Kind::Feed, DevAdsAdapter::Action::Fill, error));
    // No frame is stepped after the fill: the widget shows the ad from within the loaded event.
    EXPECT_TRUE(adapter_->FeedOnScreen());
    ASSERT_TRUE(ui_.Tap("CloseBtn")) << ui_.last();
    h_.Advance(1.0);
    EXPECT_FALSE(adapter_->FeedOnScreen()) << "the widget hid the ad it showed";
    // The count is still one in total, so the first panel, which never showed an ad, added no
    // hide.
    EXPECT_EQ(adapter_->FeedHides(), 1);
}

TEST_F(AdWidgets, EachButtonMakesItsCall) {
    OpenPanel();
    ASSERT_TRUE(ui_.Tap("BannerHideBtn")) << ui_.last();
    EXPECT_FALSE(adapter_->BannerOnScreen());
    ASSERT_TRUE(ui_.Tap("BannerShowBtn")) << ui_.last();
    h_.Step(2);
    EXPECT_TRUE(adapter_->BannerOnScreen());

    std::string error;
    ASSERT_TRUE(adapter_->Answer(DevAdsAdapter::Kind::Feed, DevAdsAdapter::Action::Fill, error));
    ASSERT_TRUE(ui_.Tap("FeedHideBtn")) << ui_.last();
    EXPECT_FALSE(adapter_->FeedOnScreen());
    // Hiding used up the first feed ad, so another is filled before the show button is tried.
    adapter_->Answer(DevAdsAdapter::Kind::Feed, DevAdsAdapter::Action::Fill, error);
    h_.Advance(0.2);
    ASSERT_TRUE(ui_.Tap("FeedShowBtn")) << ui_.last();
    EXPECT_TRUE(adapter_->FeedOnScreen());

    ASSERT_TRUE(adapter_->Answer(DevAdsAdapter::Kind::Page, DevAdsAdapter::Action::Fill, error));
    h_.Advance(0.2);
    ASSERT_TRUE(ui_.Tap("PageAdsBtn")) << ui_.last();
    EXPECT_TRUE(adapter_->PagePlaying());
    ASSERT_TRUE(adapter_->Answer(DevAdsAdapter::Kind::Page, DevAdsAdapter::Action::Close, error));
    // Closing the page ad clears the manager's playing flag at once, with no frame in between.
    EXPECT_FALSE(JubAdsManager::Instance->m_IsPageAdsPlaying);

    std::vector<std::string> results;
    // Registered under the address of the local vector it writes to, so it has to be removed
    // before the test returns.
    JubEvents::fullScreenAdsResultAc.Add(&results, [&results](const AdsItemData& item, bool ok) {
        results.push_back(item.rvItemId + (ok ? ":true" : ":false"));
    });
    ASSERT_TRUE(adapter_->Answer(DevAdsAdapter::Kind::FullScreen, DevAdsAdapter::Action::Fill, error));
    h_.Advance(0.2);
    ASSERT_TRUE(ui_.Tap("FullScreenBtn")) << ui_.last();
    ASSERT_TRUE(adapter_->FullScreenPlaying());
    ASSERT_TRUE(adapter_->Answer(DevAdsAdapter::Kind::FullScreen, DevAdsAdapter::Action::Close, error));
    h_.Advance(0.5);
    // Comparing the whole list also rules out a second result for the same ad.
    EXPECT_EQ(results, (std::vector<std::string>{"DebugFullScreen:true"}));
    JubEvents::fullScreenAdsResultAc.Remove(&results);
}

TEST_F(AdWidgets, InDebugModeTheFullScreenButtonAsksTheConfirmationWithItsKey) {
    Settings().isDebugMode = true;
    std::vector<std::string> results;
    JubEvents::fullScreenAdsResultAc.Add(&results, [&results](const AdsItemData& item, bool ok) {
        results.push_back(item.rvItemId + (ok ? ":true" : ":false"));
    });
    OpenPanel();
    ASSERT_TRUE(ui_.Tap("FullScreenBtn")) << ui_.last();
    // The popup needs time to open, so the test waits until its button can be tapped. In debug
    // mode this confirmation stands in for the ad, and Yes gives the result a watched ad would
    // give.
    ASSERT_TRUE(h_.StepUntil([this] { return ui_.IsTappable(JubConfirmPopup::YesBtn); }, 2.0));
    ASSERT_TRUE(ui_.Tap(JubConfirmPopup::YesBtn)) << ui_.last();
    h_.Advance(1.0);
    EXPECT_EQ(results, (std::vector<std::string>{"DebugFullScreen:true"}));
    JubEvents::fullScreenAdsResultAc.Remove(&results);
    // The settings are shared, so debug mode is switched off again for later tests.
    Settings().isDebugMode = false;
}

TEST_F(AdWidgets, CollectingAgainDoublesNoHandlerAndPaysAVideoOnce) {
    const size_t pageHandlers = JubEvents::pageAdsCloseEvent.Count();
    DevAdsAdapter::Install();
    // Runs the collection a second time. The sizes and handler counts below must match those after
    // a single run.
    JubAdsManager::Instance->InitService();
    EXPECT_EQ(JubEvents::pageAdsCloseEvent.Count(), pageHandlers);
    EXPECT_EQ(JubAdsManager::Instance->curBanners.size(), 1u);
    EXPECT_EQ(JubAdsManager::Instance->m_CurFullScreenAds.size(), 1u);

    ASSERT_TRUE(WaitReady());
    AddRvButton("RvBtn", "k");
    ASSERT_TRUE(ui_.Tap("RvBtn")) << ui_.last();
    // The result can be ignored, because an empty reward list fails the comparison below.
    h_.StepUntil([this] { return !rewards_.empty(); }, 10.0);
    // Leaves time for a second payout to arrive, which a doubled handler would cause. Stopping at
    // the first reward would miss it.
    h_.Advance(3.0);
    EXPECT_EQ(rewards_, (std::vector<std::string>{"RvBtn:true"}));
}

}  // namespace
