// Start-up on the Android profile through the publisher SDK stand-in.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Resources.h"
#include "engine/core/Scenes.h"
#include "engine/sdk/AnalyticsLog.h"
#include "engine/storage/Files.h"
#include "game/frame/SceneId.h"
#include "game/platform/AntiAddiInfoPopup.h"
#include "game/platform/NorvakAdsControl.h"
#include "game/platform/UmengAnalysisControl.h"
#include "game/state/GameData.h"
#include "tests/game/platform/PlatformTestSupport.h"

using namespace platform_test;

namespace {

// The enum value doubles as the scene's build index. A null lookup result counts as not loaded, so
// false does not tell a missing scene from an unloaded one.
bool SceneLoaded(SceneId id) {
    auto* s = engine::Runtime::Current().scenes().GetSceneByBuildIndex(static_cast<int>(id));
    return s && s->isLoaded();
}

class StartUp : public PlatformFlow {};

// Start-up in which the publisher answers init with a failure. The answer is set through the
// callback given to PlatformFlow, because it has to be in place before the start-up calls init;
// setting it in the test body could come too late.
class FailingStartUp : public PlatformFlow {
protected:
    FailingStartUp()
        : PlatformFlow([](engine::Runtime&) {
              auto& sdk = engine::PublisherSdk::Get();
              sdk.settings.initSucceeds = false;
              sdk.settings.initFailCode = 4003;
              sdk.settings.initFailMessage = "network";
          }) {}
};

// Unlike a failed init, this setting produces no answer at all, so neither the success path nor
// the failure screen is triggered.
class SilentStartUp : public PlatformFlow {
protected:
    SilentStartUp()
        : PlatformFlow([](engine::Runtime&) { engine::PublisherSdk::Get().settings.initAnswers = false; }) {}
};

}  // namespace

TEST_F(StartUp, SuccessAfterSomeFramesReleasesTheWaitAndOnlyThenStartsTheAnalyticsService) {
    auto& service = engine::AnalyticsServiceSdk::Get();
    auto& sdk = engine::PublisherSdk::Get();
    // Two frames are enough for the init call to go out but not for its answer to arrive. The
    // checks below depend on that gap: one init call, yet gameIsStart is still false and the
    // analytics control is still waiting.
    h_.Step(2);
    EXPECT_EQ(sdk.InitCalls(), 1);
    EXPECT_FALSE(GameData::gameIsStart);
    EXPECT_FALSE(service.Started()) << "the service waits for the publisher";
    auto* umeng = engine::FindObjectOfType<UmengAnalysisControl>();
    ASSERT_NE(umeng, nullptr);
    EXPECT_TRUE(umeng->Waiting());

    ASSERT_TRUE(h_.StepUntil([] { return GameData::gameIsStart; }, 1.0));
    // The flag has only just turned true, so the waiting analytics control gets one more frame to
    // notice it and start the service.
    h_.Step();
    EXPECT_TRUE(service.Started());
    EXPECT_EQ(service.StartCount(), 1);
    EXPECT_EQ(service.AppKey(), "brevalto-gp-analytics");
    EXPECT_EQ(service.Channel(), "brevalto_gp");
    EXPECT_EQ(sdk.Header().at("level"), "1");
    EXPECT_EQ(GameData::CurRvId, "brevalto-gp-rv-001");

    PlayToFirstScene();
    EXPECT_TRUE(SceneLoaded(SceneId::CarsSell));
    // The adapter loaded the first video once the SDK was up.
    EXPECT_EQ(PublisherEvents({"kestra_game_request", "kestra_game_send"}),
              (std::vector<std::string>{"kestra_game_request", "kestra_game_send"}));
    EXPECT_EQ(LastBody("kestra_game_send"),
              R"({"ad_type":"\u6FC0\u52B1\u89C6\u9891","rit_id":"brevalto-gp-rv-001","ad_code":"2000"})");
    EXPECT_TRUE(NorvakAdsControl::Instance->IsRvReady());

    // analytics.log in the data folder shows the start-up.
    h_.Step();
    // A missing file becomes an empty string, so the loop reports each absent fragment instead of
    // stopping at the read.
    const std::string log =
        engine::Files::ReadText(h_.dataDir() + "/" + engine::AnalyticsLog::kFileName).value_or("");
    // Each search starts from the top of the log, so presence is checked but order is not. The
    // opening quote in the plain Game_first_start fragment keeps it from matching inside the
    // longer prefixed name.
    for (const char* fragment :
         {"\"op\":\"init\"", "\"name\":\"kestra_game_init\"",
          "\"name\":\"kestra_game_zuzuzad_Game_first_start\"", "\"name\":\"Game_first_start\"",
          "\"op\":\"start\"", "\"name\":\"kestra_game_zuzuzad_Game_start\""})
        EXPECT_NE(log.find(fragment), std::string::npos) << fragment;
}

TEST_F(FailingStartUp, FailureShowsTheFailureScreenWhoseButtonFinishesTheActivity) {
    h_.Advance(3.0);
    EXPECT_TRUE(h_.log().Contains("KestraSDK Init Failed code = 4003--ErrorMsg = network"));
    EXPECT_TRUE(ui_.IsTappable("QuitBtn")) << ui_.last();
    EXPECT_FALSE(GameData::gameIsStart);
    EXPECT_TRUE(SceneLoaded(SceneId::Init)) << "the start-up keeps waiting behind the screen";
    EXPECT_FALSE(engine::AnalyticsServiceSdk::Get().Started());
    // A failed init must report neither its own success event nor an ad request.
    EXPECT_TRUE(PublisherEvents({"kestra_game_init", "kestra_game_request"}).empty());

    ASSERT_TRUE(ui_.Tap("QuitBtn")) << ui_.last();
    EXPECT_TRUE(h_.runtime().platformCalls().activityFinished);
    EXPECT_TRUE(h_.runtime().QuitRequested());
}

TEST_F(SilentStartUp, AnSdkThatNeverAnswersLeavesTheStartWaitingAndSaysSoEveryFewSeconds) {
    h_.Advance(16.0);
    EXPECT_TRUE(SceneLoaded(SceneId::Init));
    EXPECT_FALSE(ui_.IsTappable("QuitBtn"));
    // The exact count pins the pace: a message every five seconds falls at 5, 10 and 15, which
    // gives three within 16 seconds. Logging on each frame would fail here too.
    EXPECT_EQ(h_.log().Count("KestraSDK 等待初始化回调"), 3);
    EXPECT_FALSE(engine::AnalyticsServiceSdk::Get().Started());
}

// Builds its own harness instead of using PlatformFlow, since the platform has to be Editor before
// the game boots.
TEST(StartUpEditor, TheEditorNeverStartsTheSdkNorTheService) {
    engine::RuntimeOptions o;
    o.device.platform = engine::Platform::Editor;
    engine::testing::Harness h(o, [](engine::Runtime& rt) { GameScenes::Boot(rt); });
    h.Advance(3.0);
    EXPECT_EQ(engine::PublisherSdk::Get().InitCalls(), 0);
    EXPECT_FALSE(GameData::gameIsStart);
    EXPECT_FALSE(engine::AnalyticsServiceSdk::Get().Started());
    EXPECT_TRUE(engine::AnalyticsServiceSdk::Get().Events().empty())
        << "the editor hands nothing to the service";
}

TEST_F(StartUp, ThePlayTimeLimitQuitsOnlyWhenTheSdkShowsItsOwnNoticeWithNoTimeLeft) {
    PlayToFirstScene();
    auto& sdk = engine::PublisherSdk::Get();
    EXPECT_FALSE(sdk.AbListenerSet()) << "the A/B hook stays off";
    // The triggers below stand for calls from the SDK, so the game must have registered its
    // callback first.
    ASSERT_TRUE(sdk.PlayTimeCallbackSet());

    // The pair is the time left and whether the SDK shows its own notice. With 120 left and a
    // notice shown, the result is only logged.
    sdk.TriggerPlayTimeLimit({120, true});
    h_.Advance(0.5);
    EXPECT_TRUE(h_.log().Contains("KestraSDK OnAntiAddictionResult 120  True"));
    EXPECT_FALSE(h_.runtime().QuitRequested());

    // Without the SDK's own notice the game opens its play-time popup, whatever the time left.
    sdk.TriggerPlayTimeLimit({30, false});
    h_.Advance(0.5);
    EXPECT_NE(engine::FindObjectOfType<AntiAddiInfoPopup>(), nullptr);
    EXPECT_FALSE(h_.runtime().QuitRequested());
    EXPECT_FALSE(h_.runtime().platformCalls().activityFinished);

    // Both conditions now hold, no time left and the SDK's own notice, so the game finishes the
    // activity and quits.
    sdk.TriggerPlayTimeLimit({0, true});
    h_.Step(2);
    EXPECT_TRUE(h_.runtime().platformCalls().activityFinished);
    EXPECT_TRUE(h_.runtime().QuitRequested());
}

TEST(StartUpConfig, WithoutTheChannelInTheUnitListTheSdkStartsButNoVideoIsEverRequested) {
    engine::testing::Harness h(Android(), [](engine::Runtime& rt) {
        engine::Resources::Register("PlatformTestNoUnit", [] {
            auto t = std::make_shared<engine::TextAsset>();
            // The two adjacent literals join into one JSON document. The only channel is c1, while
            // the only Kestra entry belongs to the channel "other", so looking up a video unit for
            // c1 finds nothing.
            t->text =
                R"({"PreLoadPrefabs":["NorvakAdsPrefab"],"GooglePlay":{"chanelIds":[{"id":"c1","rate":100}],)"
                R"("Umeng":{"appId":"k"},"Kestra":[{"chanelId":"other","rv":"u"}]}})";
            return std::static_pointer_cast<engine::Asset>(t);
        });
        // Must match the name registered above and be set before Boot, so that the start-up reads
        // this configuration.
        Settings().AppInfoTxt = "PlatformTestNoUnit";
        GameScenes::Boot(rt);
    });
    ASSERT_TRUE(h.StepUntil([] { return GameData::gameIsStart; }, 2.0));
    // Leaves ample time for a video request after the start, so the zero below means none was
    // made, not that it was still to come.
    h.Advance(8.0);
    EXPECT_TRUE(
        h.log().Contains("当前平台[GooglePlay]的 KestraSDK 的信息配置中缺少ChanelId为[c1]的配置！检查"));
    EXPECT_EQ(engine::PublisherSdk::Get().AdsCreated(), 0);
    ASSERT_TRUE(NorvakAdsControl::Instance);
    EXPECT_FALSE(NorvakAdsControl::Instance->IsRvReady());
}
