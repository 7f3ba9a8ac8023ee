/*
 * Exercises a simulated publisher SDK: start-up, rewarded video ads, events with headers, and
 * player checks. Requests return at once and their callbacks arrive while the harness steps
 * frames, so the tests check that nothing came inside the call and then step until the answer is
 * due. Settings chosen beforehand, or a decision hook, select how a video ends. A probe turns the
 * video callbacks into a list of short strings, so whole sequences can be compared in order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sdk/PublisherSdk.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

// The listeners capture this object's address, so it must stay in place and outlive the callbacks,
// including a reward that comes after the ad is gone.
struct VideoProbe {
    std::vector<std::string> calls;
    // -1 means not yet heard; tests wait for a value of 0 or more.
    double closedAt = -1;
    double rewardedAt = -1;

    RewardedVideoInteractionListener Listener() {
        RewardedVideoInteractionListener l;
        l.onShow = [this] { calls.push_back("show"); };
        l.onClose = [this] {
            calls.push_back("close");
            closedAt = Runtime::Current().time().unscaledTime;
        };
        l.onVideoError = [this] { calls.push_back("error"); };
        l.onRewardVerify = [this](bool ok, int amount, const std::string& name) {
            // Joins verdict, amount and name, giving for example reward:1:金币, or noreward:1:金币
            // when the check was refused.
            calls.push_back(std::string(ok ? "reward" : "noreward") + ":" + std::to_string(amount) + ":" +
                            name);
            rewardedAt = Runtime::Current().time().unscaledTime;
        };
        l.onClick = [this] { calls.push_back("click"); };
        l.onSkipped = [this] { calls.push_back("skipped"); };
        l.onComplete = [this] { calls.push_back("complete"); };
        return l;
    }
};

// Loads an ad to the cached state and sets the probe as its interaction listener.
std::shared_ptr<RewardedVideoAd> LoadedAd(engine::testing::Harness& h, VideoProbe& probe) {
    auto ad = PublisherSdk::Get().CreateRewardedVideoAd();
    bool cached = false;
    RewardedVideoLoadListener load;
    load.onCached = [&cached] { cached = true; };
    ad->SetLoadListener(load);
    RewardedVideoParams p;
    p.androidAdId = p.iosAdId = "unit";
    p.rewardName = "金币";
    ad->Load(p);
    // Loading answers on later frames, so frames are stepped for up to a second. EXPECT is used
    // because ASSERT can only return from a function without a result.
    EXPECT_TRUE(h.StepUntil([&] { return cached; }, 1.0));
    ad->SetInteractionListener(probe.Listener());
    return ad;
}

}  // namespace

TEST(PublisherSdkTest, InitAnswersOnceOnALaterFrameAsSet) {
    // An empty expected text stands for an SDK that never answers, where neither callback may run.
    struct Case {
        bool succeeds;
        bool answers;
        std::string expected;
    };
    for (const Case& c : {Case{true, true, "ok:headless-device"}, Case{false, true, "fail:1001:init failed"},
                          Case{true, false, ""}}) {
        // Built inside the loop, so each case counts frames from its own runtime and the frame
        // check below holds for both answering cases.
        engine::testing::Harness h;
        auto& sdk = PublisherSdk::Get();
        sdk.settings.initSucceeds = c.succeeds;
        sdk.settings.initAnswers = c.answers;
        std::vector<std::string> got;
        int64_t frame = -1;
        sdk.Init(
            [&](const PublisherInitInfo& info) {
                got.push_back("ok:" + info.deviceId);
                frame = h.runtime().frameCount();
            },
            [&](int code, const std::string& msg) {
                got.push_back("fail:" + std::to_string(code) + ":" + msg);
                frame = h.runtime().frameCount();
            });
        EXPECT_TRUE(got.empty()) << "never inside the call";
        // Runs well past the answer, so a second callback would also be caught by the size check.
        h.Step(30);
        if (c.expected.empty()) {
            EXPECT_TRUE(got.empty());
        } else {
            ASSERT_EQ(got.size(), 1u);
            EXPECT_EQ(got[0], c.expected);
            // Ties the answer to one exact frame, the configured count plus one; an answer a frame
            // early or late fails.
            EXPECT_EQ(frame, sdk.settings.initFrames + 1);
        }
    }
}

TEST(PublisherSdkTest, LoadAnswersLoadedThenCachedOrTheSetErrors) {
    engine::testing::Harness h;
    auto& sdk = PublisherSdk::Get();
    // The first load fails and uses up the count, so the second goes through as loaded, then
    // cached.
    sdk.settings.failingLoads = 1;
    std::vector<std::string> calls;
    auto ad = sdk.CreateRewardedVideoAd();
    RewardedVideoLoadListener load;
    load.onError = [&](int code, const std::string&) { calls.push_back("error:" + std::to_string(code)); };
    load.onLoaded = [&] { calls.push_back("loaded"); };
    load.onCached = [&] { calls.push_back("cached"); };
    ad->SetLoadListener(load);
    ad->Load({});
    h.Step(10);
    ad->Load({});
    h.Step(10);
    EXPECT_EQ(calls, (std::vector<std::string>{"error:20001", "loaded", "cached"}));
    // The failed request is recorded too.
    EXPECT_EQ(sdk.Loads().size(), 2u);

    // A disposed object hears nothing of a load still under way.
    calls.clear();
    auto other = sdk.CreateRewardedVideoAd();
    other->SetLoadListener(load);
    other->Load({});
    // Disposed before any frame has run, while the answer is still pending.
    other->Dispose();
    h.Step(10);
    EXPECT_TRUE(calls.empty());
}

TEST(PublisherSdkTest, EachOutcomeDeliversItsSequenceAfterTheShow) {
    struct Case {
        VideoOutcome outcome;
        std::vector<std::string> calls;
    };
    // The order matters to callers: a watched video verifies its reward before closing, while the
    // late case verifies after. Skipped and failed videos still report a verification, with a
    // refusal, but one closed without reward sends none. The last case stops after showing.
    const std::vector<Case> cases = {
        {VideoOutcome::Watched, {"show", "reward:1:金币", "complete", "close"}},
        {VideoOutcome::Skipped, {"show", "skipped", "noreward:1:金币", "close"}},
        {VideoOutcome::Failed, {"show", "error", "noreward:1:金币", "close"}},
        {VideoOutcome::ClosedWithoutReward, {"show", "close"}},
        {VideoOutcome::RewardAfterClose, {"show", "complete", "close", "reward:1:金币"}},
        {VideoOutcome::NeverCloses, {"show"}},
    };
    for (const Case& c : cases) {
        engine::testing::Harness h;
        PublisherSdk::Get().settings.videoOutcome = c.outcome;
        VideoProbe probe;
        auto ad = LoadedAd(h, probe);
        ad->Show();
        EXPECT_TRUE(probe.calls.empty());
        // Three seconds leaves room for the slowest sequence, the one with the late reward, and
        // for any extra callback to appear.
        h.Advance(3.0);
        EXPECT_EQ(probe.calls, c.calls) << VideoOutcomeName(c.outcome);
    }
}

TEST(PublisherSdkTest, ALateRewardArrivesAfterTheCloseEvenWhenTheAdIsDisposed) {
    engine::testing::Harness h;
    auto& sdk = PublisherSdk::Get();
    sdk.settings.videoOutcome = VideoOutcome::RewardAfterClose;
    sdk.settings.lateRewardSeconds = 1.5;
    VideoProbe probe;
    auto ad = LoadedAd(h, probe);
    ad->Show();
    // The close time must be real before it is subtracted below, so a timeout ends the test here.
    ASSERT_TRUE(h.StepUntil([&] { return probe.closedAt >= 0; }, 1.0));
    ad->Dispose();
    // Drops the test's own reference as well. Disposing silences a pending load, as tested above,
    // but a reward already earned must still come through.
    ad.reset();
    ASSERT_TRUE(h.StepUntil([&] { return probe.rewardedAt >= 0; }, 3.0));
    EXPECT_GE(probe.rewardedAt - probe.closedAt, 1.5);
    // Allows for whole frames: the reward falls on the first frame after the 1.5 seconds, not
    // exactly on time.
    EXPECT_LT(probe.rewardedAt - probe.closedAt, 1.6);
}

TEST(PublisherSdkTest, ADecisionHookCanHoldTheVideoUntilAnswered) {
    engine::testing::Harness h;
    auto& sdk = PublisherSdk::Get();
    int asked = 0;
    // The hook decides in place of the preset outcome. Pending holds the video after it has
    // opened, until AnswerVideo supplies the real result.
    sdk.SetVideoDecision([&] {
        ++asked;
        return VideoOutcome::Pending;
    });
    VideoProbe probe;
    auto ad = LoadedAd(h, probe);
    EXPECT_FALSE(sdk.AnswerVideo(VideoOutcome::Watched)) << "no video waits yet";
    ad->Show();
    h.Step(30);
    // The hook is asked once per show, not again on each of the 30 frames spent waiting.
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(sdk.VideoAwaitingAnswer());
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"show"}));
    EXPECT_TRUE(sdk.AnswerVideo(VideoOutcome::Skipped));
    EXPECT_FALSE(sdk.VideoAwaitingAnswer());
    // The answer is accepted at once, but the rest of the sequence is delivered on later frames,
    // matching the skipped row of the table above.
    h.Step(30);
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"show", "skipped", "noreward:1:金币", "close"}));
}

TEST(PublisherSdkTest, ShowingAnAdThatIsNotLoadedOnlyReportsAVideoError) {
    engine::testing::Harness h;
    VideoProbe probe;
    auto ad = PublisherSdk::Get().CreateRewardedVideoAd();
    ad->SetInteractionListener(probe.Listener());
    ad->Show();
    h.Step(30);
    // No show, close or reward follows, so code that waits for the close alone would never
    // continue after this.
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"error"}));
}

TEST(PublisherSdkTest, EventsCarryTheHeaderSetBeforeThem) {
    engine::testing::Harness h;
    auto& sdk = PublisherSdk::Get();
    sdk.OnEvent("first", "{}");
    sdk.SetHeaderInfo("level", "3");
    sdk.OnEvent("second", R"({"a":"1"})");
    ASSERT_EQ(sdk.Events().size(), 2u);
    // An event keeps the header as it stood when it was sent; setting a level afterwards does not
    // reach back to the first one.
    EXPECT_TRUE(sdk.Events()[0].header.empty());
    EXPECT_EQ(sdk.Events()[1].header.at("level"), "3");
    EXPECT_EQ(sdk.Events()[1].json, R"({"a":"1"})");
    // With no value configured, the default passed in is returned.
    EXPECT_EQ(sdk.GetAbConfig("value_version", "a"), "a");
    sdk.settings.abConfig["value_version"] = "b";
    EXPECT_EQ(sdk.GetAbConfig("value_version", "a"), "b");
}

TEST(PublisherSdkTest, PlayTimeAndRealNameCallbacksComeOnALaterFrame) {
    engine::testing::Harness h;
    auto& sdk = PublisherSdk::Get();
    std::vector<std::string> got;
    sdk.SetPlayTimeLimitCallback([&](const PlayTimeLimitResult& r) {
        got.push_back("time:" + std::to_string(r.remainingTime) + (r.autoPopup ? ":auto" : ":own"));
    });
    sdk.TriggerPlayTimeLimit({120, true});
    // Reports an adult when both flags are true; either one false would give minor.
    sdk.CheckRealName(
        [&](bool verified, bool adult) { got.push_back(verified && adult ? "adult" : "minor"); }, {});
    EXPECT_TRUE(got.empty());
    h.Step(2);
    // The answers come in the order the requests were made.
    EXPECT_EQ(got, (std::vector<std::string>{"time:120:auto", "adult"}));
}
