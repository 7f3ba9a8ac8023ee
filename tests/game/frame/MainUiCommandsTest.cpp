// The main UI's commands played on the lot: menu popups open once, scene buttons wait for the tutorial,
// the buy button warns while the barn is full, and the O key opens the daily reward.

#include <gtest/gtest.h>

#include <string>

#include "tests/game/TutorialDone.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/testing/Harness.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/EventSystem.h"
#include "game/frame/GameLoadingPopup.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameScenes.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubEvents.h"
#include "game/frame/framework/JubKeys.h"
#include "game/frame/framework/JubPopupBase.h"
#include "game/platform/JubAnalysisManager.h"
#include "game/progression/GameStorePopup.h"
#include "game/showroom/GameCarBarnListPopup.h"
#include "game/state/GameData.h"

namespace {

using engine::testing::Harness;
using engine::testing::UiDriver;

// Counts the open popups with this key, so a popup opened twice shows as 2. Without a dialog
// manager the answer is 0.
int OpenPopups(const std::string& key) {
    int n = 0;
    if (JubDialogManager::Instance)
        for (auto* p : JubDialogManager::Instance->existPopupList) n += p->popupKey == key ? 1 : 0;
    return n;
}

// Objects left by requests for templates that are not in the game yet.
int MissingTemplateRequests() {
    // The placeholders are root objects recognised by name. They may be left from earlier
    // requests, so tests compare the count before and after an action instead of expecting zero.
    int n = 0;
    for (auto* go : engine::Runtime::Current().AllRoots())
        n += go->name() == JubDialogManager::PrefabIsNull ? 1 : 0;
    return n;
}

class MainUiCommands : public ::testing::Test {
protected:
    MainUiCommands()
        : h_({},
             [](engine::Runtime& rt) {
                 // The tutorial is marked done before the boot, so that the game already starts in
                 // that state.
                 test_player::TutorialDone();
                 GameScenes::Boot(rt);
             }),
          ui_(h_) {
        // These are EXPECT checks because ASSERT macros return from the function and cannot be
        // used in a constructor. The start button must become tappable before the tap, and the
        // loading that follows must end before a test sends commands.
        EXPECT_TRUE(h_.StepUntil([this] { return ui_.IsTappable(GameLoadingPopup::StartBtn); }, 20.0));
        EXPECT_TRUE(ui_.Tap(GameLoadingPopup::StartBtn));
        EXPECT_TRUE(h_.StepUntil([] { return !GameManager::InLoading; }, 10.0));
    }
    // The driver is built from the harness, and members are constructed in declaration order, so
    // h_ must stay above ui_.
    Harness h_;
    UiDriver ui_;
};

TEST_F(MainUiCommands, TheGoldStoreButtonOffersTopUpOnceAndOnlyWhileNoMenuIsOpen) {
    ASSERT_TRUE(ui_.Tap("BtnMainStoreGold"));
    h_.Advance(0.5);
    EXPECT_EQ(GameStorePopup::CurTabIndex, 2);
    EXPECT_EQ(OpenPopups("GameCurrencyNotEnoughPopup"), 1);
    // Raising the event reaches the command directly, so the check does not depend on whether the
    // button can be tapped beneath the open offer.
    JubEvents::uiButtonClickEvent.Raise("BtnMainStoreGold");
    h_.Advance(0.5);
    EXPECT_EQ(OpenPopups("GameCurrencyNotEnoughPopup"), 1) << "the open offer blocks a second";
    JubEvents::uiButtonClickEvent.Raise("MainStoreBtn");
    // The store button sets its tab at once, even though the gold offer is still open.
    EXPECT_EQ(GameStorePopup::CurTabIndex, 0);

    // This loop needs ClosePopup to leave the list alone while it is walked; the second that
    // follows gives the closing time to finish.
    for (auto* p : JubDialogManager::Instance->existPopupList) p->ClosePopup();
    h_.Advance(1.0);
    JubEvents::uiButtonClickEvent.Raise("BtnMainStoreGold");
    h_.Advance(0.5);
    EXPECT_EQ(OpenPopups("GameCurrencyNotEnoughPopup"), 1) << "once closed, the button works again";
}

TEST_F(MainUiCommands, SceneButtonsAndTheShowroomWaitForTheTutorial) {
    // The two step values sit on either side of the limit: at 90000 both buttons are ignored, and
    // at 90001 the showroom button works.
    GameData::CurFtueStep.Set(90000);
    JubEvents::uiButtonClickEvent.Raise("RepairRoomBtn");
    JubEvents::uiButtonClickEvent.Raise("ToCarShowRoomBtn");
    EXPECT_FALSE(GameManager::InLoading);
    GameData::CurFtueStep.Set(90001);
    JubEvents::uiButtonClickEvent.Raise("ToCarShowRoomBtn");
    // The scene index changes as soon as the load is requested, not when it ends, so it can be
    // checked without stepping.
    EXPECT_EQ(GameManager::CurSceneIndex, static_cast<int>(SceneId::CarsPort));
    JubEvents::uiButtonClickEvent.Raise("ToCarMarketBtn");
    EXPECT_EQ(GameManager::CurSceneIndex, static_cast<int>(SceneId::CarsPort)) << "dropped during the load";
    ASSERT_TRUE(h_.StepUntil([] { return !GameManager::InLoading; }, 10.0));
    // The press made during the load was dropped and not queued, so the button has to be pressed
    // again.
    JubEvents::uiButtonClickEvent.Raise("ToCarMarketBtn");
    EXPECT_EQ(GameManager::CurSceneIndex, static_cast<int>(SceneId::BuyScene));
}

TEST_F(MainUiCommands, ThePopupButtonsOpenTheirPopupsAndReport) {
    const int before = MissingTemplateRequests();
    JubEvents::uiButtonClickEvent.Raise("TaskBtn");
    JubEvents::uiButtonClickEvent.Raise("RaceBtn");
    h_.Step();
    // The report is searched for among all events sent so far, since the boot may have sent
    // others.
    bool sent = false;
    for (const auto& e : JubAnalysisManager::Sent()) sent = sent || e.key == "Task_button_tap";
    EXPECT_TRUE(sent);
    EXPECT_EQ(MissingTemplateRequests(), before) << "the task screen opens; the race button opens nothing";
    EXPECT_TRUE(h_.log().Contains("Race"));

    JubEvents::uiButtonClickEvent.Raise("MapBtn");
    h_.Advance(0.5);
    EXPECT_EQ(OpenPopups("GameCurListPopup"), 1);
}

TEST_F(MainUiCommands, TheBuyButtonWarnsWhileTheBarnIsFull) {
    ASSERT_FALSE(GameCarBarnListPopup::IsBarnFull());
    ASSERT_TRUE(ui_.Tap("RecycleCarBtn"));
    h_.Advance(0.5);
    EXPECT_EQ(OpenPopups("GameCurViewPopup"), 1);
    // The view popup from the first press must be gone, or the later check that a full barn opens
    // none would count it.
    for (auto* p : JubDialogManager::Instance->existPopupList) p->ClosePopup();
    h_.Advance(1.0);

    // A car of the player's in every open place fills the barn.
    GameData& data = GameData::Instance();
    // As many cars are added as there are open places, so the barn ends up full whatever it held
    // before. The numbers 100, 101 and so on keep the cars distinct.
    for (int i = 0; i < GameCarBarnListPopup::OpenPlaceNum(); ++i) {
        auto car = std::make_shared<CarData>();
        car->Type = "1001000";
        car->BuyCarNum = 100 + i;
        data.BuyCar(car);
    }
    ASSERT_TRUE(GameCarBarnListPopup::IsBarnFull());
    const int before = MissingTemplateRequests();
    JubEvents::uiButtonClickEvent.Raise("RecycleCarBtn");
    // Input is blocked within the press itself, before any frame runs. After 0.1 s the red dot's
    // parent is larger than normal, and 0.7 s after the press input is open again.
    EXPECT_FALSE(engine::EventSystem::InputAllowed());
    h_.Advance(0.1);
    EXPECT_GT(GameManager::Instance->RedPoint_CarBarn->transform()->parent()->localScale().x, 1.0f) << "pulsing";
    h_.Advance(0.6);
    EXPECT_TRUE(engine::EventSystem::InputAllowed());
    EXPECT_EQ(OpenPopups("GameCurViewPopup"), 0);
    // Either result proves the request: a placeholder when the popup has no template, or the popup
    // itself when it has one.
    EXPECT_TRUE(MissingTemplateRequests() == before + 1 || OpenPopups("GameCarBarnFullPopup") == 1)
        << "the barn-full popup was asked for";
}

TEST_F(MainUiCommands, TheOKeyAsksForTheDailyReward) {
    const int before = MissingTemplateRequests();
    ui_.PressKey(engine::KeyCode::O);
    // An unchanged count means the key press left no placeholder for a missing template.
    EXPECT_EQ(MissingTemplateRequests(), before) << "the login calendar opens";
}

}  // namespace
