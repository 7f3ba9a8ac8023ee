// The in-house analytics channel: adapters, the publisher forwarding and the ad-flow events.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/sdk/AnalyticsServiceSdk.h"
#include "engine/sdk/PublisherSdk.h"
#include "engine/testing/Harness.h"
#include "game/frame/GlobalSettingData.h"
#include "game/frame/framework/JubEvents.h"
#include "game/platform/AdsItemData.h"
#include "game/platform/GameAnalysicTool.h"
#include "game/platform/JubAnalysisManager.h"
#include "game/platform/UmengAnalysisControl.h"
#include "game/state/GameData.h"

namespace {

// The analytics manager alone on an object, initialised as the main controller would.
class Analytics : public ::testing::Test {
protected:
    // The platform is chosen when the harness is built, so everything that reads it later sees
    // Android.
    Analytics() : h_(Android()) {}

    static engine::RuntimeOptions Android() {
        engine::RuntimeOptions o;
        o.device.platform = engine::Platform::Android;
        return o;
    }

    // InitService is called by hand, because no main controller is there to do it. A test that
    // needs its own app info or prefab list must set it before this point, as adapters are created
    // and configured here.
    JubAnalysisManager* Manager() {
        auto* go = engine::GameObject::Create("Services");
        auto* m = go->AddComponent<JubAnalysisManager>();
        m->InitService();
        return m;
    }

    // The app info of the test, replacing the shipped one before anything read it.
    static void UseAppInfo(const std::string& json) {
        // The loader keeps its own copy of the text, so it stays valid after the caller's string
        // is gone.
        engine::Resources::Register("PlatformTestAppInfo", [json] {
            auto t = std::make_shared<engine::TextAsset>();
            t->text = json;
            return std::static_pointer_cast<engine::Asset>(t);
        });
        // Points the settings at the registered asset. This has to happen before the manager is
        // initialised, or the adapter would read the shipped app info.
        JubFramework::GlobalSettingData::Instance()->AppInfoTxt = "PlatformTestAppInfo";
    }

    engine::testing::Harness h_;
};

}  // namespace

TEST_F(Analytics, EventsReachTheAdapterAndThePublisherUnderTheForwardedNameWithTheirValues) {
    Manager();
    // The loop below reads the last event after each send and expects one more each time, which
    // holds only with a single adapter.
    ASSERT_EQ(JubAnalysisManager::Instance->AnalysisBases.size(), 1u) << "the analytics service adapter";
    auto& service = engine::AnalyticsServiceSdk::Get();
    auto& publisher = engine::PublisherSdk::Get();

    // One event as sent, with the name and body the publisher should receive. The analytics
    // service gets the key and values unchanged in every case.
    struct Case {
        std::string key;
        AnalysisDic values;
        std::string publisherName;  // empty: not forwarded
        std::string body;
    };
    // A key that already contains the lower-case publisher prefix is not forwarded, whether the
    // prefix opens the key or stands inside it. The match is case-sensitive, so Kestra_Game_upper
    // is forwarded and gets the full prefix in front.
    const std::vector<Case> cases = {
        {"Game_end", {}, "kestra_game_zuzuzad_Game_end", "{}"},
        {"Buy_car", {{"a", "1"}, {"b", "x"}}, "kestra_game_zuzuzad_Buy_car", R"({"a":"1","b":"x"})"},
        {"kestra_game_guide", {{"step", "3"}}, "", ""},
        {"my_kestra_game_thing", {}, "", ""},
        {"Kestra_Game_upper", {}, "kestra_game_zuzuzad_Kestra_Game_upper", "{}"},
    };
    for (const Case& c : cases) {
        const size_t serviceBefore = service.Events().size();
        const size_t publisherBefore = publisher.Events().size();
        // Both entry points are covered: an event without values goes through SendEvent, one with
        // values through SendEventByDic.
        if (c.values.empty()) {
            JubAnalysisManager::SendEvent(c.key);
        } else {
            JubAnalysisManager::SendEventByDic(c.key, c.values);
        }
        // Stops the test if nothing arrived, so the last entry read below is always the event just
        // sent.
        ASSERT_EQ(service.Events().size(), serviceBefore + 1) << c.key;
        EXPECT_EQ(service.Events().back().name, c.key);
        EXPECT_EQ(service.Events().back().values, c.values);
        if (c.publisherName.empty()) {
            EXPECT_EQ(publisher.Events().size(), publisherBefore) << c.key;
        } else {
            ASSERT_EQ(publisher.Events().size(), publisherBefore + 1) << c.key;
            EXPECT_EQ(publisher.Events().back().name, c.publisherName);
            EXPECT_EQ(publisher.Events().back().json, c.body);
        }
    }
}

TEST_F(Analytics, AnEventSentBeforeInitialisationReachesOnlyThePublisher) {
    // Sending is static and works with no manager in the scene. The adapters exist only after
    // initialisation, so the event misses them, while forwarding to the publisher does not depend
    // on them.
    JubAnalysisManager::SendEvent("Early");
    EXPECT_TRUE(engine::AnalyticsServiceSdk::Get().Events().empty());
    ASSERT_EQ(engine::PublisherSdk::Get().Events().size(), 1u);
    EXPECT_EQ(engine::PublisherSdk::Get().Events()[0].name, "kestra_game_zuzuzad_Early");
}

TEST_F(Analytics, TheLogSwitchesDecideWhoWritesLogLines) {
    Manager();
    auto& settings = *JubFramework::GlobalSettingData::Instance();
    // Both switches are set explicitly, so the result does not depend on the shipped settings or
    // on an earlier test.
    settings.EnableAnalysisLog = false;
    settings.isDebugMode = false;
    JubAnalysisManager::SendEventByDic("Quiet", {{"a", "1"}});
    EXPECT_FALSE(h_.log().Contains("UmengAnalysisControl ->"));
    EXPECT_FALSE(h_.log().Contains("GameKestraEvent SendEvent"));

    // With both on, one event writes two lines: the adapter logs the key as it was sent, and the
    // publisher side logs the forwarded name.
    settings.EnableAnalysisLog = true;
    settings.isDebugMode = true;
    JubAnalysisManager::SendEvent("Game_end");
    JubAnalysisManager::SendEventByDic("Buy_car", {{"a", "1"}});
    EXPECT_TRUE(h_.log().Contains(R"(UmengAnalysisControl -> SendEvent: {"Game_end":""})"));
    EXPECT_TRUE(h_.log().Contains(R"(UmengAnalysisControl -> SendEventByDic: {"Buy_car":{"a":"1"}})"));
    EXPECT_TRUE(h_.log().Contains("GameKestraEvent SendEvent kestra_game_zuzuzad_Game_end -> {}"));
}

TEST_F(Analytics, ValueAndPageOperationsReachTheAdaptersOnly) {
    Manager();
    JubAnalysisManager::SendEventByValue("Chosen", "blue");
    JubAnalysisManager::SendPageBegin("Lot");
    JubAnalysisManager::SendPageEnd("Lot");
    auto& service = engine::AnalyticsServiceSdk::Get();
    // Three calls but one event: page begin and end are kept in a separate list, in the order they
    // were sent.
    ASSERT_EQ(service.Events().size(), 1u);
    EXPECT_EQ(service.Events()[0].values, (AnalysisDic{{"", "blue"}}));
    EXPECT_EQ(service.Pages(), (std::vector<std::string>{"begin:Lot", "end:Lot"}));
    // Unlike SendEvent and SendEventByDic, these operations are not forwarded.
    EXPECT_TRUE(engine::PublisherSdk::Get().Events().empty());
}

TEST_F(Analytics, AnEmptyAppIdNeverWaitsNorStartsTheService) {
    // Set before the manager is made, since the adapter decides during initialisation whether it
    // has anything to wait for.
    UseAppInfo(R"({"GooglePlay":{"chanelIds":[{"id":"c","rate":100}],"Umeng":{"appId":""}}})");
    Manager();
    auto* umeng = engine::FindObjectOfType<UmengAnalysisControl>();
    ASSERT_NE(umeng, nullptr);
    EXPECT_FALSE(umeng->Waiting());
    EXPECT_TRUE(h_.log().Contains("Umeng SDK id 为空，功能未开启"));
    // The game counts as started from here. An adapter that was still waiting would get its chance
    // in the next three frames, and the service must remain stopped.
    GameData::gameIsStart = true;
    h_.Step(3);
    EXPECT_FALSE(engine::AnalyticsServiceSdk::Get().Started());
    // Events still reach the service outside the editor.
    JubAnalysisManager::SendEvent("Game_end");
    EXPECT_EQ(engine::AnalyticsServiceSdk::Get().Events().size(), 1u);
}

TEST_F(Analytics, WithoutAnyAdapterTheManagerSaysSoAndStillForwards) {
    auto* go = engine::GameObject::Create("Services");
    auto* m = go->AddComponent<JubAnalysisManager>();
    // Replaces the prefab list before InitService reads it. The name matches no prefab, so no
    // adapter is created.
    m->LoadPrefabs = {"NoSuchPrefab"};
    m->InitService();
    EXPECT_TRUE(h_.log().Contains("JubAnalysisManager -> InitAnalysis: 未发现事件组件，注意检查预设"));
    JubAnalysisManager::SendEvent("Game_end");
    // Forwarding is the manager's own work and goes on without adapters.
    EXPECT_EQ(engine::PublisherSdk::Get().EventNames(),
              (std::vector<std::string>{"kestra_game_zuzuzad_Game_end"}));
}

TEST_F(Analytics, AdFlowBusEventsBecomeInHouseEventsWithTheCurrentPlace) {
    Manager();
    // The first call creates the tool that listens on the bus. It must exist before the events
    // below are raised, or nobody would turn them into analytics.
    GameAnalysicTool::Instance();
    EXPECT_EQ(&GameAnalysicTool::Instance(), &GameAnalysicTool::Instance());
    // Repeated calls give the same object and leave just one in the scene.
    EXPECT_EQ(engine::FindObjectsOfType<GameAnalysicTool>().size(), 1u);

    JubEvents::RvShowedEvent.Raise();  // no button clicked yet
    // The place is read when an event is raised, so the event above reports None and the later
    // ones this place.
    JubAnalysisManager::Instance->CurRvAdPlace = "激励视频_订单奖励";
    JubAnalysisManager::Instance->CurFullScreenAdPlace = "FullPlace";
    JubEvents::RvClickEvent.Raise();
    JubEvents::rewardVideoResultEvent.Raise(AdsItemData("k", 1), true);
    // The same bus event with false becomes a failure, with SDKCallback as its reason.
    JubEvents::rewardVideoResultEvent.Raise(AdsItemData("k", 1), false);
    // Page ads and full-screen ads both report the full-screen place.
    JubEvents::PageAdsShowedEvent.Raise();
    JubEvents::FullScreenAdsSkipEvent.Raise();
    JubEvents::SplashAdsFailedEvent.Raise("timeout");
    // Called directly on the tool; the other entries in this sequence come through the bus.
    GameAnalysicTool::SendRequesetBannerEvent("Lot");

    // In the order the events were raised, since the comparison goes index by index.
    const std::vector<JubAnalysisManager::SentEvent> expected = {
        {"RV_show_success", {{"Position", "None"}}},
        {"RV_clicked", {{"Position", "激励视频_订单奖励"}}},
        {"RV_played_complete", {{"Position", "激励视频_订单奖励"}}},
        {"RV_show_fail", {{"Position", "激励视频_订单奖励"}, {"Reason", "SDKCallback"}}},
        {"FV_show_success", {{"Position", "FullPlace"}}},
        {"FV_skip", {{"Skiped", "FullPlace"}}},
        {"SplashAd_LoadFailed", {}},
        {"Banner_request", {{"Position", "Lot"}}},
    };
    const auto& sent = JubAnalysisManager::Sent();
    // Asserted before the loop, so that no index runs past the end of the sent list.
    ASSERT_EQ(sent.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(sent[i].key, expected[i].key);
        EXPECT_EQ(sent[i].values, expected[i].values) << sent[i].key;
    }
}
