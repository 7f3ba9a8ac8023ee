// The start of the game and the scene switches, played through the harness.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "tests/game/TutorialDone.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scenes.h"
#include "engine/net/Http.h"
#include "engine/render/Rendering.h"
#include "engine/render/Texture2D.h"
#include "engine/sdk/PublisherSdk.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/Harness.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/frame/GameLoadingPopup.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameOperationControl.h"
#include "game/frame/GameScenes.h"
#include "game/frame/framework/JubConfirmPopup.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubEvents.h"
#include "game/frame/framework/JubKeys.h"
#include "game/frame/framework/JubMainController.h"
#include "game/frame/framework/JubTipMessage.h"
#include "game/lot/GameCarsSellManager.h"
#include "game/market/GameBuySceneManager.h"
#include "game/platform/GameKestraEvent.h"
#include "game/repair/GameRepairRoomManager.h"
#include "game/showroom/GameCarRentControl.h"
#include "game/state/GameData.h"

namespace {

using engine::testing::Harness;
using engine::testing::UiDriver;

// Default options except for the platform, which decides whether the start-up waits for the
// publisher SDK.
engine::RuntimeOptions Profile(engine::Platform platform) {
    engine::RuntimeOptions o;
    o.device.platform = platform;
    return o;
}

// Game events reach the publisher under this prefix: "Game_start" is sent as
// "kestra_game_zuzuzad_Game_start". Labels such as "kestra_game_init" are sent without it and are
// compared as they are.
std::string Forwarded(const std::string& name) {
    return std::string("kestra_game_zuzuzad_") + name;
}

// The publisher events of this run whose labels are in `wanted`, in order.
std::vector<std::string> PublisherEvents(const std::set<std::string>& wanted) {
    std::vector<std::string> out;
    // Repeated labels are kept, so an event sent twice makes the comparison fail, while labels
    // that are not wanted may come and go without breaking a test.
    for (const auto& e : GameKestraEvent::Sent())
        if (wanted.count(e.label)) out.push_back(e.label);
    return out;
}

// The enum value doubles as the build index. A scene that is unknown to the runtime and one that
// is still loading both give false.
bool SceneLoaded(SceneId id) {
    auto* s = engine::Runtime::Current().scenes().GetSceneByBuildIndex(static_cast<int>(id));
    return s && s->isLoaded();
}

// The game as a player's Android phone runs it, through the publisher SDK stand-in's start-up.
class GameFlow : public ::testing::Test {
protected:
    GameFlow()
        : h_(Profile(engine::Platform::Android),
             [](engine::Runtime& rt) {
                 test_player::TutorialDone();
                 GameScenes::Boot(rt);
             }),
          ui_(h_) {}

    // From start-up to the first gameplay scene: waits for the start button and taps it.
    void PlayToFirstScene() {
        // A fatal check here leaves only this helper; the calling test runs on with its next line.
        ASSERT_TRUE(h_.StepUntil([this] { return ui_.IsTappable(GameLoadingPopup::StartBtn); }, 20.0));
        ASSERT_TRUE(ui_.Tap(GameLoadingPopup::StartBtn)) << ui_.last();
        ASSERT_TRUE(h_.StepUntil([] { return !GameManager::InLoading; }, 10.0));
    }
    // Seconds from now until the running load ends.
    double LoadSeconds() {
        // Unscaled time, so a changed time scale does not alter the measured length.
        const double start = h_.runtime().time().unscaledTime;
        // Non-fatal because the function returns a value, which gtest's fatal checks do not allow.
        // A load that never ends reports a failure and returns about 20. Some callers use the
        // function only to wait and drop the result.
        EXPECT_TRUE(h_.StepUntil([] { return !GameManager::InLoading; }, 20.0));
        return h_.runtime().time().unscaledTime - start;
    }

    Harness h_;
    UiDriver ui_;
};

}  // namespace

TEST_F(GameFlow, FirstStartWaitsForTheStartButtonAndSendsTheStartEventsInOrder) {
    // A set is sorted by label, so it serves only as the filter. The order is checked against the
    // vectors below.
    const std::set<std::string> startEvents = {"kestra_game_init", Forwarded("Game_first_start"),
                                               Forwarded("AbtestGroup_a"), Forwarded("Game_loading"),
                                               Forwarded("Game_start")};
    // A new player: the tutorial starts at its first step.
    GameData::CurFtueStep.Set(0);
    ASSERT_TRUE(h_.StepUntil([this] { return ui_.IsTappable(GameLoadingPopup::StartBtn); }, 20.0));
    EXPECT_TRUE(SceneLoaded(SceneId::CarsSell)) << "the scene loads behind the popup";
    // Ten more seconds show that the wait has no time limit: only the tap ends the first load.
    h_.Advance(10.0);
    EXPECT_TRUE(GameManager::InLoading) << "the first load waits for the start button";

    ASSERT_TRUE(ui_.Tap(GameLoadingPopup::StartBtn)) << ui_.last();
    ASSERT_TRUE(h_.StepUntil([] { return !GameManager::InLoading; }, 5.0));
    EXPECT_TRUE(GameCarsSellManager::Instance) << "the lot is the first scene after the tutorial";
    EXPECT_EQ(engine::FindObjectOfType<GameLoadingPopup>(), nullptr);
    EXPECT_EQ(PublisherEvents(startEvents),
              (std::vector<std::string>{"kestra_game_init", Forwarded("Game_first_start"),
                                        Forwarded("AbtestGroup_a"), Forwarded("Game_loading"),
                                        Forwarded("Game_start")}));
    EXPECT_TRUE(GameManager::Instance->EnableAutoPop == false)
        << "tutorial step 0 keeps automatic popups off";

    // A later run of the app: no first-run events, but the first load of the process still reports.
    h_.Restart();
    PlayToFirstScene();
    EXPECT_EQ(
        PublisherEvents(startEvents),
        (std::vector<std::string>{"kestra_game_init", Forwarded("Game_loading"), Forwarded("Game_start")}));

    // The start-up scene loaded again in the same process makes no second service object.
    h_.runtime().scenes().LoadSceneAsync(static_cast<int>(SceneId::Init), engine::LoadSceneMode::Single);
    h_.Advance(1.0);
    EXPECT_EQ(engine::FindObjectsOfType<JubMainController>().size(), 1u);
}

TEST(GameFlowStartUp, MainFollowsTheSdkAnswerOrTheEditorAfterTwoShortWaits) {
    struct Case {
        const char* what;
        engine::Platform platform;
        // Has no bearing on the editor case, which goes on without an SDK.
        bool sdkAnswers;
    };
    // The stand-in answers on its third frame, inside the first 0.2 s wait: the first check takes it.
    const Case cases[] = {
        {"editor, no SDK", engine::Platform::Editor, true},
        {"android, SDK answers at once", engine::Platform::Android, true},
        {"android, SDK never answers", engine::Platform::Android, false},
    };
    for (const auto& c : cases) {
        Harness h(Profile(c.platform), [&c](engine::Runtime& rt) {
            // Set before Boot, because the start-up begins asking the SDK from there.
            engine::PublisherSdk::Get().settings.initAnswers = c.sdkAnswers;
            GameScenes::Boot(rt);
        });
        const bool loaded = h.StepUntil([] { return SceneLoaded(SceneId::Main); }, 5.0);
        // True for the first two cases and false for the third, where the full 5 s pass without
        // the main scene.
        EXPECT_EQ(loaded, c.platform == engine::Platform::Editor || c.sdkAnswers) << c.what;
        if (!loaded) {
            EXPECT_TRUE(SceneLoaded(SceneId::Init)) << c.what << ": the start-up keeps waiting";
            continue;
        }
        const double at = h.runtime().time().unscaledTime;
        // Two waits of 0.2 s make 0.4 s. The upper limit leaves room for a few frames but not for
        // a third wait, which would end at 0.6 s.
        EXPECT_GE(at, 0.4) << c.what;
        EXPECT_LT(at, 0.5) << c.what;
    }
}

TEST(GameFlowStartUp, AFailedStartSaysSoInThePlayersLanguage) {
    const struct {
        const char* language;
        const char* text;
    } cases[] = {{"English", "Could not start. Please quit and try again."},
                 {"ChineseSimplified", "初始化失败，请退出后重试"}};
    for (const auto& c : cases) {
        engine::RuntimeOptions o = Profile(engine::Platform::Android);
        o.device.systemLanguage = c.language;
        // The SDK never answers: the start-up scene stays, as when the ads SDK reports its failure.
        Harness h(o, [](engine::Runtime& rt) {
            engine::PublisherSdk::Get().settings.initAnswers = false;
            GameScenes::Boot(rt);
        });
        UiDriver ui(h);
        // Gives the start-up scene time to load and listen before the failure is raised.
        h.Advance(0.5);
        // Raised by hand with a code and a reason. The player has to see the sentence in their own
        // language, not this raw reason.
        JubEvents::InitGameFailedAc.Raise("1", "no fill");
        h.Step(1);
        EXPECT_EQ(ui.TextOf("FailedText"), c.text) << c.language;
        EXPECT_TRUE(ui.IsTappable("QuitBtn")) << c.language;
    }
}

TEST(GameFlowRouting, TutorialStepChoosesTheFirstScene) {
    // No game is booted: the routing is called directly, without any scene being loaded.
    Harness h;
    struct Case {
        int step;
        SceneId scene;
        int repairMode;  // -1: unchanged
    };
    // The steps sit on the edges of the ranges, so a limit moved by one shows up: 9999 still opens
    // the lot and 10000 the buy scene. Step 90000 is a range of its own, as 90001 already leads
    // back to the lot.
    const Case cases[] = {
        {0, SceneId::CarsSell, -1},     {9999, SceneId::CarsSell, -1},   {10000, SceneId::BuyScene, -1},
        {19999, SceneId::BuyScene, -1}, {20000, SceneId::Repair, 0},     {29999, SceneId::Repair, 0},
        {30000, SceneId::CarsSell, -1}, {49999, SceneId::CarsSell, -1},  {50000, SceneId::BuyScene, -1},
        {60000, SceneId::Repair, 0},    {70000, SceneId::CarsSell, -1},  {85999, SceneId::CarsSell, -1},
        {86000, SceneId::BuyScene, -1}, {86999, SceneId::BuyScene, -1},  {87000, SceneId::Repair, 0},
        {87999, SceneId::Repair, 0},    {88000, SceneId::CarsSell, -1},  {88999, SceneId::CarsSell, -1},
        {89000, SceneId::CarsPort, -1}, {89999, SceneId::CarsPort, -1},  {90000, SceneId::Repair, 1},
        {90001, SceneId::CarsSell, -1}, {100000, SceneId::CarsSell, -1},
    };
    for (const auto& c : cases) {
        // A value that no case expects. Without this reset the 0 or 1 of an earlier case would
        // stay and hide a wrong write in the cases marked -1.
        GameRepairRoomManager::CurSceneType = 7;
        // The call also sets CurSceneType for the repair room, so it has to come before the check
        // of that value.
        EXPECT_EQ(GameManager::FirstSceneForStep(c.step), c.scene) << c.step;
        EXPECT_EQ(GameRepairRoomManager::CurSceneType, c.repairMode < 0 ? 7 : c.repairMode) << c.step;
    }
}

TEST_F(GameFlow, RefitTutorialStepOpensTheRepairRoomOnTheTutorialCar) {
    PlayToFirstScene();
    auto car = std::make_shared<CarData>();
    // The same number is used three times and has to agree: in the car, as the key in AllCarDic
    // and in FtueCar_86000.
    car->BuyCarNum = 7;
    car->Type = "1001";
    GameData::Instance().SaveData->AllCarDic.set("7", car);
    // Stores the car so that it is still there after the restart below.
    GameData::Instance().SaveCarRecord();
    GameData::CurFtueStep.Set(90000);
    GameData::FtueCar_86000.Set("7");

    // The step is read when the first scene is chosen, so the new values take effect only in a new
    // run.
    h_.Restart();
    PlayToFirstScene();
    EXPECT_TRUE(SceneLoaded(SceneId::Repair));
    // Repair mode 1, the one that the routing gives for step 90000 alone.
    EXPECT_EQ(GameRepairRoomManager::CurSceneType, 1);
    // Fatal, because the next line reads through the pointer.
    ASSERT_TRUE(GameData::CurCar);
    EXPECT_EQ(GameData::CurCar->BuyCarNum, 7);
    EXPECT_TRUE(GameManager::Instance->EnableAutoPop);
    // Until the refit screen exists the visit goes on to the lot rather than leaving the player stuck.
    EXPECT_TRUE(h_.StepUntil([] { return SceneLoaded(SceneId::CarsSell) && !GameManager::InLoading; }, 10.0));
}

TEST_F(GameFlow, LaterLoadsDropRequestsMeanwhileReloadTheSameSceneAndLastThreeSeconds) {
    PlayToFirstScene();
    // Events of the first load are skipped by remembering how many there were.
    const size_t eventsBefore = GameKestraEvent::Sent().size();

    GameManager::EnterScene(SceneId::BuyScene);
    // Asked for while the first request is still loading. It is dropped and not queued, so the
    // repair scene is not loaded afterwards either.
    GameManager::EnterScene(SceneId::Repair);
    EXPECT_EQ(GameManager::CurSceneIndex, static_cast<int>(SceneId::BuyScene)) << "dropped during the load";
    const double seconds = LoadSeconds();
    // A minimum length, kept even when the scene itself is ready sooner.
    EXPECT_GE(seconds, 3.0);
    EXPECT_LT(seconds, 4.5) << "3 s plus the in and out animations";
    EXPECT_TRUE(SceneLoaded(SceneId::BuyScene));
    EXPECT_FALSE(SceneLoaded(SceneId::CarsSell));
    EXPECT_FALSE(SceneLoaded(SceneId::Repair));
    EXPECT_TRUE(GameBuySceneManager::Instance);

    std::vector<std::string> labels;
    for (size_t i = eventsBefore; i < GameKestraEvent::Sent().size(); ++i)
        labels.push_back(GameKestraEvent::Sent()[i].label);
    // The whole list is compared, so a label from the dropped request would fail here.
    EXPECT_EQ(labels, (std::vector<std::string>{Forwarded("Game_Lv_1_loading"), Forwarded("Enter_buy_car_scene")}));

    // Entering the loaded scene unloads it and loads it again.
    GameManager::EnterScene(SceneId::BuyScene);
    LoadSeconds();
    EXPECT_TRUE(SceneLoaded(SceneId::BuyScene));
    std::vector<std::string> loaded;
    for (auto* scene : engine::Runtime::Current().scenes().LoadedScenes()) loaded.push_back(scene->name());
    // Exactly one BuyScene beside Main: the old copy has to be gone before the new one counts.
    EXPECT_EQ(loaded, (std::vector<std::string>{"Main", "BuyScene"}));
}

TEST_F(GameFlow, TutorialBuyStepForcesItsStage) {
    PlayToFirstScene();
    GameData::CurFtueStep.Set(50000);
    // A stage the tutorial does not want. At step 50000 entering the scene has to replace it with
    // 2, before the loading event is labelled, as the "Lv_2" in that label shows.
    GameBuySceneManager::CurLevel = 9;
    GameManager::EnterScene(SceneId::BuyScene);
    LoadSeconds();
    EXPECT_EQ(GameBuySceneManager::CurLevel, 2);
    EXPECT_EQ(PublisherEvents({Forwarded("Game_Lv_2_loading")}).size(), 1u);
}

TEST_F(GameFlow, LoadingTipsCycleWithoutRepeats) {
    // Gives an empty string when no loading popup is open, so it has to be called during a load.
    auto currentTip = [] {
        auto* popup = engine::FindObjectOfType<GameLoadingPopup>();
        return popup ? popup->ShownTip() : std::string();
    };
    ASSERT_TRUE(h_.StepUntil([this] { return ui_.IsTappable(GameLoadingPopup::StartBtn); }, 20.0));
    // The first tip is read before the tap, since the popup goes away once the load ends.
    std::set<std::string> tips{currentTip()};
    ASSERT_TRUE(ui_.Tap(GameLoadingPopup::StartBtn)) << ui_.last();
    LoadSeconds();
    // Nine loads after the first one make ten in all.
    for (int i = 1; i < 10; ++i) {
        // The scene is the same each time. That works because entering the loaded scene loads it
        // again.
        GameManager::EnterScene(SceneId::CarsPort);
        // The popup needs a moment to appear and choose its tip before it is read.
        h_.Step(2);
        tips.insert(currentTip());
        LoadSeconds();
    }
    // Ten loads and ten different tips, so none came twice.
    EXPECT_EQ(tips.size(), 10u);
    // Each load takes one index off the list, so the tenth leaves it empty. The next load fills it
    // with ten and takes one, which gives the 9 below.
    EXPECT_TRUE(GameLoadingPopup::TipIndexList.empty());
    GameManager::EnterScene(SceneId::CarsPort);
    h_.Step(2);
    EXPECT_EQ(GameLoadingPopup::TipIndexList.size(), 9u) << "the eleventh load starts a new cycle";
}

TEST_F(GameFlow, BackWithNothingOpenEndsTheRunAndQuitReportsThePlayTime) {
    PlayToFirstScene();
    // Builds up some play time, so the reported number is not 0 by chance.
    h_.Advance(20.0);
    // Read before going back, and cut to whole seconds as in the event: 23.7 would be sent as
    // {"onlinetime":23}.
    const int played = static_cast<int>(GameManager::Instance->m_TimeSecond);

    ui_.Back();
    EXPECT_TRUE(h_.runtime().platformCalls().activityFinished);
    EXPECT_TRUE(h_.runtime().QuitRequested());
    const auto& sent = GameKestraEvent::Sent();
    // Fatal, because the second-last entry is read next.
    ASSERT_GE(sent.size(), 2u);
    // The game's own end event goes out before the logout, which has to be the very last one.
    EXPECT_EQ(sent[sent.size() - 2].label, Forwarded("Game_end"));
    EXPECT_EQ(sent.back().label, "kestra_game_logout");
    EXPECT_EQ(sent.back().json, "{\"onlinetime\":" + std::to_string(played) + "}");
}

TEST_F(GameFlow, BackWhilePopupOpenKeepsTheGameAndPauseStoresTheLeavingTime) {
    PlayToFirstScene();
    JubConfirmPopup::ShowPop();
    // Lets the popup finish opening, so that it is the one to receive the back key.
    h_.Advance(0.5);
    ui_.Back();
    // The same key with nothing open ends the run, so here the popup has to have used it up.
    EXPECT_FALSE(h_.runtime().QuitRequested());
    h_.Advance(0.5);
    EXPECT_FALSE(JubDialogManager::hasPopup());

    h_.AdvanceClock(3600);
    // Taken before the pause, as the stored leaving time must be that of the moment the game goes
    // away.
    const engine::DateTime now = engine::Clock::Now();
    h_.Pause();
    EXPECT_EQ(GameData::Instance().OfflineTime().ToString(), now.ToString());
    EXPECT_TRUE(GameCarRentControl::OfflineTimeInited());
    // Coming back has no check of its own: resuming and one more step just have to run through.
    h_.Resume();
    h_.Step();
}

TEST(GameFlowServerTime, AnswersAreOnlyLogged) {
    struct Case {
        const char* what;
        // Status code, body and error text of the scripted reply. Status 0 stands for no reply at
        // all.
        engine::HttpAnswer answer;
        const char* logged;
        bool converted;
    };
    // The server sends seconds since 1970 as a string: 1700000000 is logged as 11/14/2023
    // 22:13:20.
    const Case cases[] = {
        {"no network", {0, "", "Cannot connect to destination host"}, ": Error: Cannot connect", false},
        {"server error", {500, "oops", ""}, ": Error: HTTP/1.1 500", false},
        {"not json", {200, "<html>", ""}, "Received: <html>", false},
        {"timestamp", {200, R"({"server_timestamp":"1700000000"})", ""}, "WWWW: 11/14/2023 22:13:20", true},
    };
    for (const auto& c : cases) {
        Harness h(Profile(engine::Platform::Android), [](engine::Runtime& rt) { GameScenes::Boot(rt); });
        // Scripted before the first Advance, so the reply is in place when the request is
        // answered.
        h.runtime().Module<engine::HttpModule>().Script(
            GameManager::ServerTimeHost + GameManager::ServerTimePath, c.answer);
        h.Advance(2.0);
        EXPECT_TRUE(h.log().Contains(c.logged)) << c.what;
        // The "WWWW: " mark appears only for a converted time, so the other three replies must not
        // produce it.
        EXPECT_EQ(h.log().Contains("WWWW: "), c.converted) << c.what;
        // No one has tapped the start button, so the game is still in its first load, whatever the
        // server said.
        EXPECT_TRUE(GameManager::InLoading) << c.what << ": the game went on";
    }
}

TEST_F(GameFlow, ConfirmAndTipTemplatesPlayAsAPlayerSeesThem) {
    PlayToFirstScene();
    struct Case {
        bool noParent;
        const char* button;
        bool confirmed;
        int result;
    };
    // Without a parent the template is a canvas of its own, above the UI root.
    const Case cases[] = {{false, JubConfirmPopup::YesBtn, true, 1},
                          {true, JubConfirmPopup::NoBtn, false, -1}};
    for (const auto& c : cases) {
        auto* confirm = JubConfirmPopup::ShowPop(JubConfirmPopup::PrefabPath, c.noParent);
        ASSERT_NE(confirm, nullptr);
        EXPECT_EQ(confirm->transform()->parent() == nullptr, c.noParent);
        // Starts as the opposite of what is expected, and result starts at 0, which neither button
        // reports. A callback that is not called therefore fails the test.
        bool confirmed = !c.confirmed;
        int result = 0;
        confirm->resAc = [&](bool v) { confirmed = v; };
        // Both callbacks run for one tap: Yes gives true and 1, No gives false and -1.
        confirm->ClickBtnAc = [&](int v) { result = v; };
        h_.Advance(0.5);
        ASSERT_TRUE(ui_.Tap(c.button)) << c.noParent << ": " << ui_.last();
        h_.Advance(0.5);
        EXPECT_EQ(confirmed, c.confirmed) << c.noParent;
        EXPECT_EQ(result, c.result) << c.noParent;
        EXPECT_FALSE(JubDialogManager::hasPopup()) << c.noParent;
    }

    // The game's own gold icon: the text moves right by half its width.
    const auto dollar = engine::Sprite::Load("Icons/icon_dollar");
    ASSERT_TRUE(dollar && dollar->texture);
    auto* tip = JubTipMessage::Show("金币不足", JubKeys::GoldKey, 300);
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->IconImage->gameObject()->activeSelf());
    // The shift follows the texture: an icon 64 pixels wide would put the text at x = 32.
    EXPECT_FLOAT_EQ(tip->TipText->transform()->localPosition().x, dollar->texture->width() / 2.0f);
    // Turns false once the tip is destroyed, which the raw pointer could not tell.
    engine::Ref<JubTipMessage> alive(tip);
    h_.Advance(1.6);
    EXPECT_FALSE(alive) << "gone at the end of its fade";
    // An empty icon key switches the icon off and leaves the text centred at x = 0.
    auto* plain = JubTipMessage::Show("Hello", "", 300);
    EXPECT_FALSE(plain->IconImage->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(plain->TipText->transform()->localPosition().x, 0.0f);
}

TEST_F(GameFlow, TheMainUiAndItsPopupsDrawAboveTheGameplaySceneShell) {
    PlayToFirstScene();
    // A pixel near a corner of a main-UI button, clear of its caption.
    auto buttonPixel = [this] {
        const glm::vec2 at = ui_.CenterOf("SettingBtn") + glm::vec2(-55.0f, -40.0f);
        // The screen is rendered again on each call, so the two readings show the state before and
        // after the popup opens.
        auto screen = engine::Rendering::RenderScreen();
        return screen->GetPixel(static_cast<int>(at.x), static_cast<int>(at.y));
    };
    const engine::Color shown = buttonPixel();
    // High blue with low red is the button's own colour. If the gameplay scene were drawn on top,
    // the pixel would not have it.
    EXPECT_GT(shown.b, 0.6f);
    EXPECT_LT(shown.r, 0.3f);

    JubConfirmPopup::ShowPop();
    h_.Advance(0.5);
    EXPECT_LT(buttonPixel().b, 0.2f) << "dimmed by the popup's backdrop";
}

TEST_F(GameFlow, TheSharedTouchSurfaceReportsPressesAndDragsWhileShown) {
    PlayToFirstScene();
    GameOperationControl* surface = GameManager::Instance->OperationControl.Get();
    ASSERT_NE(surface, nullptr);
    std::vector<std::string> seen;
    // Only its address is used, as the key for both events.
    int listener = 0;
    surface->OnPressEvent.Add(
        &listener, [&](bool down, const engine::PointerEventData&) { seen.push_back(down ? "down" : "up"); });
    surface->OnDragEvent.Add(&listener, [&](int phase, const engine::PointerEventData&) {
        // Consecutive reports of the same phase are folded into one, because the number of move
        // reports depends on the frames: drag1, drag1, drag1 becomes a single entry.
        if (seen.empty() || seen.back() != "drag" + std::to_string(phase))
            seen.push_back("drag" + std::to_string(phase));
    });

    ui_.Drag({384.0f, 800.0f}, {384.0f, 400.0f}, 0.3f);
    h_.Step(2);
    // The release is reported before the end of the drag, so "up" stands ahead of "drag2".
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "drag0", "drag1", "up", "drag2"}));

    // The entries of the first drag have to go, or the emptiness check below would say nothing
    // about the second.
    seen.clear();
    GameManager::Instance->SetOperateEnable(false);
    ui_.Drag({384.0f, 800.0f}, {384.0f, 400.0f}, 0.3f);
    h_.Step(2);
    EXPECT_TRUE(seen.empty());
}
