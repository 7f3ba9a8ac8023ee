// Rewarded videos end to end: a player taps a JubAdsBtnRv, the ads manager asks the publisher SDK adapter
// for the video, and the button hands the outcome to its feature.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/frame/framework/JubConfirmPopup.h"
#include "game/frame/framework/JubEvents.h"
#include "game/frame/framework/JubTipMessage.h"
#include "game/platform/AdsItemData.h"
#include "game/platform/NorvakAdsControl.h"
#include "game/state/GameData.h"
#include "tests/game/platform/PlatformTestSupport.h"

using namespace platform_test;

namespace {

// Plays rewarded videos through the whole chain, from a tap on a button to its reward callback,
// with the publisher SDK's settings deciding how a video loads and ends. The fixture starts the
// game and waits for a loaded video, and its helper taps a button and steps frames until an answer
// arrives. Results travel back over JubEvents and are matched to buttons by key. EmptyPackage and
// DebugMode change global settings before the start-up scene loads, which replaces the video by an
// instant reward or a question. Counters are read before an action and compared afterwards,
// because the game's start has already produced events.
class RewardedVideo : public PlatformFlow {
protected:
    explicit RewardedVideo(Setup setup = {}) : PlatformFlow(std::move(setup)) {}

    void SetUp() override {
        PlayToFirstScene();
        ASSERT_TRUE(WaitReady());
    }

    // Taps and steps until the button's reward callback ran (or `seconds` passed).
    void WatchThrough(const std::string& button, double seconds = 5.0) {
        // Remembers the count so that answers from earlier videos do not end the wait.
        const size_t before = rewards_.size();
        ASSERT_TRUE(ui_.Tap(button)) << ui_.last();
        // Running out of time is not reported here; callers check rewards_ themselves, and some
        // pass a short limit on purpose.
        h_.StepUntil([&] { return rewards_.size() > before; }, seconds);
    }

    int TipCount() { return static_cast<int>(engine::FindObjectsOfType<JubTipMessage>().size()); }
};

class EmptyPackage : public RewardedVideo {
protected:
    // The setup function runs before the scene boots, so the start-up already sees the switch. The
    // inherited SetUp still waits for a loaded video, so an instant reward cannot be put down to a
    // missing one.
    EmptyPackage() : RewardedVideo([](engine::Runtime&) { Settings().IsEmptyPackage = true; }) {}
};

class DebugMode : public RewardedVideo {
protected:
    // A player still in the tutorial: the cheat panel opens only then.
    DebugMode()
        : RewardedVideo([](engine::Runtime&) {
              Settings().isDebugMode = true;
              // PlatformFlow calls this setup after TutorialDone and before Boot, so the step
              // written here is the one the start-up finds.
              GameData::CurFtueStep.Set(99999);
          }) {}
    // Replaces the inherited SetUp without calling it, so no video is awaited here; a test that
    // needs one calls WaitReady itself.
    void SetUp() override {
        // Debug mode opens the cheat panel at start and holds the start until it is closed.
        ASSERT_TRUE(h_.StepUntil([this] { return ui_.IsTappable("OkBtn"); }, 10.0));
        h_.Advance(0.5);
        ASSERT_TRUE(ui_.Tap("OkBtn")) << ui_.last();
        PlayToFirstScene();
        h_.Advance(0.5);
    }
};

}  // namespace

TEST_F(RewardedVideo, EachWayAVideoCanEndGivesTheRewardCallbackItsAnswer) {
    struct Case {
        engine::VideoOutcome outcome;
        double lateReward;  // seconds after the close, for RewardAfterClose
        bool rewarded;
        const char* result;  // "result" of "kestra_game_show_end"
    };
    // The two late rewards lie on either side of the two-second wait that follows a close without
    // a reward: 1.5 s arrives in time and counts, 2.5 s comes after the answer was given as false.
    const std::vector<Case> cases = {
        {engine::VideoOutcome::Watched, 0, true, "成功"},
        {engine::VideoOutcome::RewardAfterClose, 1.5, true, ""},
        {engine::VideoOutcome::RewardAfterClose, 2.5, false, ""},
        {engine::VideoOutcome::Skipped, 0, false, "跳过"},
        {engine::VideoOutcome::Failed, 0, false, "失败"},
        {engine::VideoOutcome::ClosedWithoutReward, 0, false, ""},
    };
    auto* button = AddRvButton("RvBtn", "激励视频_测试");
    auto& sdk = engine::PublisherSdk::Get();
    for (const Case& c : cases) {
        const std::string label =
            engine::VideoOutcomeName(c.outcome) + std::string(" ") + std::to_string(c.lateReward);
        // Both settings are written before the tap, so the video started by it ends in this case's
        // way.
        sdk.settings.videoOutcome = c.outcome;
        sdk.settings.lateRewardSeconds = c.lateReward;
        rewards_.clear();
        // Read anew for each case, because earlier rewarded cases have already raised the count. A
        // rewarded video adds exactly one, the others add nothing.
        const int watched = GameData::WatchedRvCount.Get();
        WatchThrough("RvBtn");
        ASSERT_EQ(rewards_, (std::vector<std::string>{c.rewarded ? "RvBtn:true" : "RvBtn:false"})) << label;
        EXPECT_EQ(GameData::WatchedRvCount.Get(), watched + (c.rewarded ? 1 : 0)) << label;
        const std::string end = LastBody("kestra_game_show_end");
        EXPECT_NE(end.find(std::string("\"result\":\"") + engine::json::WriteJson(c.result).substr(1)),
                  std::string::npos)
            << label << " " << end;
        // A late reward of the closed video comes after the next video was loaded.
        h_.Advance(3.0);
        // The three seconds above cover the reward that arrives 2.5 s after the close. It must not
        // call the callback a second time, nor be credited to the next video.
        EXPECT_EQ(rewards_.size(), 1u) << label;
        // The next case taps the same button again, so it depends on this video being ready.
        EXPECT_TRUE(NorvakAdsControl::Instance->IsRvReady()) << label << ": the next video is loaded";
        EXPECT_TRUE(button->gameObject()->activeSelf());
    }
}

TEST_F(RewardedVideo, TheResultFollowsTheCloseByTwoFramesOrByTwoSecondsWithoutAReward) {
    AddRvButton("RvBtn", "k");
    int64_t closedFrame = -1, resultFrame = -1;
    double closedAt = 0, resultAt = 0;
    // Records frame and time of the close, while the second listener does so for the result. Both
    // write to locals by reference, so they have to be removed before the test returns. Unscaled
    // time is used, which a changed time scale cannot distort.
    NorvakAdsControl::Instance->RvClosedAc().Add(this, [&] {
        closedFrame = h_.runtime().frameCount();
        closedAt = h_.runtime().time().unscaledTime;
    });
    JubEvents::rewardVideoResultEvent.Add(&resultFrame, [&](const AdsItemData&, bool) {
        resultFrame = h_.runtime().frameCount();
        resultAt = h_.runtime().time().unscaledTime;
    });
    WatchThrough("RvBtn");
    // Two end-of-frame waits after the loop: the close's own frame and the next one.
    EXPECT_EQ(resultFrame - closedFrame, 1);

    engine::PublisherSdk::Get().settings.videoOutcome = engine::VideoOutcome::ClosedWithoutReward;
    // Closing the first video starts a new load, and a tap before it is ready would be turned away
    // without a result.
    ASSERT_TRUE(WaitReady());
    WatchThrough("RvBtn");
    EXPECT_EQ(rewards_.back(), "RvBtn:false");
    // Without a reward the full two seconds are waited out before the two frames are added. The
    // tolerance absorbs the rounding of that wait to whole frames.
    EXPECT_NEAR(resultAt - closedAt, 2.0 + 2 * engine::testing::Harness::kFrame, 0.02);
    JubEvents::rewardVideoResultEvent.Remove(&resultFrame);
    NorvakAdsControl::Instance->RvClosedAc().Remove(this);
}

TEST_F(RewardedVideo, AdFlowEventsOfOneVideoComeInOrder) {
    AddRvButton("RvBtn", "激励视频_订单奖励");
    // The game has been sending events since its start, so the checks below begin at these two
    // positions.
    const size_t inHouseBefore = JubAnalysisManager::Sent().size();
    const size_t publisherBefore = engine::PublisherSdk::Get().Events().size();
    WatchThrough("RvBtn");
    h_.Advance(0.5);  // the next video loads

    std::vector<std::string> inHouse;
    for (size_t i = inHouseBefore; i < JubAnalysisManager::Sent().size(); ++i) {
        const auto& e = JubAnalysisManager::Sent()[i];
        // Joins the event name with its first value, which for these events is the button's
        // analysis key.
        inHouse.push_back(e.key + "@" + (e.values.empty() ? "" : e.values[0].second));
    }
    EXPECT_EQ(inHouse, (std::vector<std::string>{
                           "RV_BtnClicked@激励视频_订单奖励", "RV_request@激励视频_订单奖励",
                           "RV_show_success@激励视频_订单奖励", "RV_played_complete@激励视频_订单奖励"}));
    std::vector<std::string> own;
    const auto& events = engine::PublisherSdk::Get().Events();
    // The rfind call with position 0 is a prefix test: it leaves out the events whose names start
    // with that prefix and keeps the rest in order.
    for (size_t i = publisherBefore; i < events.size(); ++i)
        if (events[i].name.rfind("kestra_game_zuzuzad_", 0) != 0) own.push_back(events[i].name);
    // The last two entries belong to the next video, which is requested after the close. That is
    // why half a second was stepped before reading the list.
    EXPECT_EQ(own, (std::vector<std::string>{"kestra_game_button_tap", "kestra_game_button_click",
                                             "kestra_game_show", "kestra_game_show_end",
                                             "kestra_game_request", "kestra_game_send"}));
    // Compares the written text, so the order of the fields counts as well as their values.
    EXPECT_EQ(LastBody("kestra_game_show"),
              engine::json::WriteJson(engine::json::Json{{"ad_type", "激励视频"},
                                                         {"ad_position", "内容_RvBtn"},
                                                         {"ad_position_type", "内容"},
                                                         {"rit_id", "brevalto-gp-rv-001"},
                                                         {"rit_scene", "0"},
                                                         {"rit_scene_describe", "内容_RvBtn"}}));
}

// Results are matched by RvKey and not by the button that was tapped, so B is rewarded for a video
// started from A. Two features that must not share rewards need different keys.
TEST_F(RewardedVideo, TwoButtonsOfOneKeyBothHearTheResultAndAnotherKeyHearsNothing) {
    AddRvButton("A", "shared");
    AddRvButton("B", "shared");
    AddRvButton("C", "other");
    WatchThrough("A");
    h_.Step(3);
    EXPECT_EQ(rewards_, (std::vector<std::string>{"A:true", "B:true"}));
    // A key no button carries rewards nothing.
    rewards_.clear();
    // Raises the event directly, without a video, to try a key that no tap could produce here.
    JubEvents::rewardVideoResultEvent.Raise(AdsItemData("unknown", 1), true);
    EXPECT_TRUE(rewards_.empty());
}

TEST_F(RewardedVideo, ASecondTapWhileTheVideoRunsIsIgnored) {
    // Stretches the video's stages so that it is still running when the taps come five frames
    // later.
    engine::PublisherSdk::Get().settings.videoStepFrames = 30;
    AddRvButton("A", "a");
    AddRvButton("B", "b");
    ASSERT_TRUE(ui_.Tap("A")) << ui_.last();
    h_.Step(5);
    const int shows = engine::PublisherSdk::Get().Shows();
    const size_t sent = JubAnalysisManager::Sent().size();
    ASSERT_TRUE(ui_.Tap("B")) << ui_.last();
    ASSERT_TRUE(ui_.Tap("A")) << ui_.last();
    EXPECT_EQ(engine::PublisherSdk::Get().Shows(), shows);
    // The ignored taps must not leave analytics events either, so the count is compared as well as
    // the number of shows.
    EXPECT_EQ(JubAnalysisManager::Sent().size(), sent);
    h_.StepUntil([&] { return !rewards_.empty(); }, 5.0);
    // Leaves room for a wrongly queued second answer to arrive before the list is compared.
    h_.Step(10);
    EXPECT_EQ(rewards_, (std::vector<std::string>{"A:true"}));
}

TEST_F(RewardedVideo, AFailedLoadIsRetriedFiveSecondsLaterAndAgainAfterEachFailure) {
    auto& sdk = engine::PublisherSdk::Get();
    sdk.settings.videoOutcome = engine::VideoOutcome::Watched;
    // The next two loads fail and the third succeeds. The video for the first tap is already
    // loaded, so it is not affected.
    sdk.settings.failingLoads = 2;
    AddRvButton("RvBtn", "k");
    // Counted before the video is watched. The load after the close makes this plus one, and the
    // two retries make it plus two and plus three.
    const size_t loads = sdk.Loads().size();
    WatchThrough("RvBtn");  // the close asks for the next video at once; it fails twice
    ASSERT_TRUE(h_.StepUntil([&] { return sdk.Loads().size() == loads + 1; }, 1.0));
    h_.Advance(1.0);
    EXPECT_EQ(NorvakAdsControl::Instance->m_RvAdsStatus, JubAdsStatus::LoadFailed);
    // Brings the time since the load request to about 4.8 s, just short of the retry. The 0.5 s
    // below takes it to about 5.3 s, past it.
    h_.Advance(3.8);
    EXPECT_EQ(sdk.Loads().size(), loads + 1) << "not before 5 s";
    h_.Advance(0.5);
    EXPECT_EQ(sdk.Loads().size(), loads + 2);
    h_.Advance(5.2);
    EXPECT_EQ(sdk.Loads().size(), loads + 3);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(LastBody("kestra_game_send"),
              R"({"ad_type":"\u6FC0\u52B1\u89C6\u9891","rit_id":"brevalto-gp-rv-001","ad_code":"2000"})");
}

TEST_F(RewardedVideo, ATapWithNoVideoReadyTipsAsksForOneAndReportsTheFailureOnce) {
    auto& sdk = engine::PublisherSdk::Get();
    AddRvButton("RvBtn", "k");
    std::vector<bool> clicks;
    buttons_[0]->OnRvClickAc = [&](bool ready) { clicks.push_back(ready); };
    // Set while a loaded video is waiting: that one still plays and rewards, and the load after
    // its close is the one that fails.
    sdk.settings.loadsFail = true;
    WatchThrough("RvBtn", 0.5);  // the close loads the next video, which fails
    h_.Advance(1.0);
    ASSERT_FALSE(NorvakAdsControl::Instance->IsRvReady());
    // The manager keeps its own ready flag, which trails the adapter's state. The taps have to
    // wait for that flag, otherwise the first would still count as ready.
    ASSERT_TRUE(
        h_.StepUntil([] { return JubAdsManager::Instance && !JubAdsManager::Instance->m_RvAdsRewady; }, 2.0));

    const size_t sent = JubAnalysisManager::Sent().size();
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(ui_.Tap("RvBtn")) << ui_.last();
        h_.Advance(0.2);  // past the button's click cool-down
    }
    std::vector<std::string> keys;
    for (size_t i = sent; i < JubAnalysisManager::Sent().size(); ++i)
        keys.push_back(JubAnalysisManager::Sent()[i].key);
    // The first tap asks for a video and reports the failure; the second adds just its click. The
    // player still gets a tip and a not-ready event for both taps.
    EXPECT_EQ(keys,
              (std::vector<std::string>{"RV_BtnClicked", "RV_request", "RV_show_fail", "RV_BtnClicked"}));
    EXPECT_EQ(JubAnalysisManager::Sent()[sent + 2].values,
              (AnalysisDic{{"Position", "k"}, {"Reason", "ClickNotReady"}}));
    // The first entry is from the video watched above, when one was ready; the other two are from
    // the loop.
    EXPECT_EQ(clicks, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(TipCount(), 2);
    EXPECT_EQ(PublisherEvents({"kestra_game_button_not_ready"}).size(), 2u);
    EXPECT_EQ(rewards_, (std::vector<std::string>{"RvBtn:true"})) << "no callback for a not-ready tap";
}

TEST_F(RewardedVideo, TheReadinessEventIsRaisedOnChangeAtMostOnceASecond) {
    int raised = 0;
    JubEvents::refreshRvStatusEvent.Add(&raised, [&] { ++raised; });
    h_.Advance(3.0);
    EXPECT_EQ(raised, 0) << "no change, no event";

    // Readiness flips back and forth faster than the poll: the event follows the poll, not every flip.
    std::vector<double> at;
    JubEvents::refreshRvStatusEvent.Add(&at, [&] { at.push_back(h_.runtime().time().unscaledTime); });
    for (int i = 0; i < 240; ++i) {
        // Switches readiness every 20 frames: on for frames 0 to 19, off for 20 to 39, and so on.
        // That makes eleven changes in 240 frames, of which at most five may be reported.
        JubAdsManager::Instance->EnableRv = (i / 20) % 2 == 0;
        h_.Step();
    }
    // With fewer than two events the loop below would compare nothing and pass without proof.
    ASSERT_GE(at.size(), 2u);
    for (size_t i = 1; i < at.size(); ++i) EXPECT_GE(at[i] - at[i - 1], 1.0 - 1e-6);
    EXPECT_LE(at.size(), 5u);
    JubEvents::refreshRvStatusEvent.Remove(&raised);
    JubEvents::refreshRvStatusEvent.Remove(&at);
}

TEST_F(RewardedVideo, WithRewardedVideoSwitchedOffNothingIsReadyEvenInDebugMode) {
    // A video is loaded at this point, so the false answer comes from the switch and not from a
    // missing video.
    JubAdsManager::Instance->EnableRv = false;
    Settings().isDebugMode = true;
    EXPECT_FALSE(JubAdsManager::Instance->IsRvReady());
    EXPECT_EQ(JubAdsManager::Instance->bannerHeight(), 50.0f);
    EXPECT_FALSE(JubAdsManager::Instance->isNoAds());
}

TEST_F(EmptyPackage, EveryRequestIsRewardedAtOnceWithoutAVideo) {
    AddRvButton("RvBtn", "k");
    const int shows = engine::PublisherSdk::Get().Shows();
    ASSERT_TRUE(ui_.Tap("RvBtn")) << ui_.last();
    // Checked without stepping a frame, so the callback has to run inside the tap itself.
    EXPECT_EQ(rewards_, (std::vector<std::string>{"RvBtn:true"}));
    EXPECT_EQ(engine::PublisherSdk::Get().Shows(), shows);
    EXPECT_EQ(engine::FindObjectOfType<JubConfirmPopup>(), nullptr);
}

TEST_F(DebugMode, TheConfirmationAnswersFirstYesRewardsWithoutAVideoNoPlaysTheRealOne) {
    // The No branch plays a real video, so one must be loaded before the popup is opened.
    ASSERT_TRUE(WaitReady());
    AddRvButton("RvBtn", "k");
    const int shows = engine::PublisherSdk::Get().Shows();
    ASSERT_TRUE(ui_.Tap("RvBtn")) << ui_.last();
    auto* confirm = engine::FindObjectOfType<JubConfirmPopup>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->transform()->parent(), nullptr) << "opened without a parent";
    ASSERT_TRUE(h_.StepUntil([this] { return ui_.IsTappable(JubConfirmPopup::YesBtn); }, 2.0));
    ASSERT_TRUE(ui_.Tap(JubConfirmPopup::YesBtn)) << ui_.last();
    h_.StepUntil([this] { return !rewards_.empty(); }, 3.0);
    EXPECT_EQ(rewards_, (std::vector<std::string>{"RvBtn:true"}));
    // Both answers end in the same reward entry, so the number of shows is what tells them apart:
    // unchanged after Yes, one more after No.
    EXPECT_EQ(engine::PublisherSdk::Get().Shows(), shows);

    rewards_.clear();
    h_.Advance(0.5);
    ASSERT_TRUE(ui_.Tap("RvBtn")) << ui_.last();
    ASSERT_TRUE(h_.StepUntil([this] { return ui_.IsTappable(JubConfirmPopup::NoBtn); }, 2.0));
    ASSERT_TRUE(ui_.Tap(JubConfirmPopup::NoBtn)) << ui_.last();
    h_.StepUntil([this] { return !rewards_.empty(); }, 5.0);
    EXPECT_EQ(rewards_, (std::vector<std::string>{"RvBtn:true"})) << "the real video was watched";
    EXPECT_EQ(engine::PublisherSdk::Get().Shows(), shows + 1);
}

TEST_F(RewardedVideo, TheCappedGroupWithNoVideosLeftShowsTheCapPopupInstead) {
    AddRvButton("RvBtn", "k");
    GameData::OpenAbtest = true;
    GameData::SetABTestGroup(3);
    // Group 3 with a remaining count of 0 takes the cap branch. SetUp has waited for a loaded
    // video, so the popup appears although one could be shown.
    GameData::NowSellRVCount.Set(0);
    const int shows = engine::PublisherSdk::Get().Shows();
    ASSERT_TRUE(ui_.Tap("RvBtn")) << ui_.last();
    h_.Advance(0.5);
    EXPECT_EQ(JubAnalysisManager::Sent().back().key, "watch_rv_50");
    EXPECT_EQ(ui_.TextOf("DesCountText"), "You can watch at most 50 ads a day");
    EXPECT_EQ(ui_.TextOf("TitleCountText"), "You have watched 50 ads") << "the size and colour are markup";
    EXPECT_EQ(engine::PublisherSdk::Get().Shows(), shows);
    EXPECT_TRUE(rewards_.empty());
    // OpenAbtest is a static that outlives this test's harness, so it is switched off again for
    // the tests that follow.
    GameData::OpenAbtest = false;
}
