// The showroom's tutorial steps and the port bubbles of the lot.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/frame/framework/JubKeys.h"
#include "game/progression/GameDialogPopup.h"
#include "game/repair/GameRepairRoomManager.h"
#include "game/showroom/ComCarPortBubbles.h"
#include "game/showroom/ShowroomTemplates.h"
#include "tests/game/showroom/ShowroomTestSupport.h"

namespace {

using showroom_test::AddCar;
using showroom_test::GameApp;

// Counts from the whole play log, so a test that wants one run's pops has to clear the log first.
int Pops() {
    const auto& played = engine::AudioSystem::Get().played();
    return static_cast<int>(std::count_if(played.begin(), played.end(),
                                          [](const auto& p) { return p.clip == "_Sounds/effect_pop"; }));
}

TEST(ShowroomTutorial, ChoosesTheTutorialCarThenLeavesForTheRefitAsThePlayerTapsTheHands) {
    GameApp app;
    ASSERT_TRUE(app.Start());
    // A second five-star car that the tutorial must not take. The recorded serial number names the
    // other one, so the checks below fail if the choice goes by list order or grade alone.
    AddCar({.star = 5});
    auto car = AddCar({.star = 5});
    GameData::FtueCar_86000.Set(std::to_string(car->BuyCarNum));
    GameData::CurFtueStep.Set(89000);
    ASSERT_TRUE(app.EnterShowroom());
    // Step 90000 comes after both halves, the choice of the car and the way to the refit, so this
    // one call plays through both.
    ASSERT_TRUE(app.TapThroughNarrators([] { return GameData::CurFtueStep.Get() == 90000; }));
    EXPECT_EQ(Pops(), 5) << "one pop per star";
    EXPECT_EQ(GameCarsPortManager::AllCarRefitPortDic()[0]->CarKey(), std::to_string(car->BuyCarNum));
    EXPECT_TRUE(car->IsShow);
    // The tutorial's refit button leaves the same state as the player's own: the car is current
    // and the scene type is 1.
    EXPECT_EQ(GameData::CurCar, car);
    EXPECT_EQ(GameRepairRoomManager::CurSceneType, 1);
    EXPECT_TRUE(app.Sent("RG_CarSellect_Choose_ck"));
    EXPECT_TRUE(app.Sent("RG_CarRefit_btn_ck"));
    ASSERT_TRUE(app.h().StepUntil([] { return GameManager::CurSceneIndex == 2; }, 10.0));
    // Input has to be on in the refit scene, or the player could not go on.
    EXPECT_TRUE(GameManager::Instance->CurEventSystem->enabled());
}

// Finds the open dialog anew at each call and gives null when there is none. Dialogs come and go
// between steps, so the result should not be kept.
GameDialogPopup* Narrator() { return engine::FindObjectOfType<GameDialogPopup>(); }

TEST(ShowroomTutorial, StarsPopApartTheSecondRunSkipsTheWaitAndReEntryStartsOver) {
    GameApp app;
    ASSERT_TRUE(app.Start());
    auto car = AddCar({.star = 5});
    GameData::FtueCar_86000.Set(std::to_string(car->BuyCarNum));
    GameData::CurFtueStep.Set(89000);
    ASSERT_TRUE(app.EnterShowroom());
    ASSERT_TRUE(app.h().StepUntil([] { return Narrator() != nullptr; }, 5.0));
    EXPECT_EQ(Narrator()->DialogPlace, "FTUE_展厅_选择车辆");

    // Closed at the first line, the game starts in the showroom again and the choice starts over.
    app.h().Restart();
    // Start writes the tutorial step itself, and its default of 100000 would replace the saved
    // one, so 89000 has to be passed again.
    ASSERT_TRUE(app.Start(89000));
    ASSERT_TRUE(app.h().StepUntil([] { return GameCarsPortManager::Instance && Narrator() != nullptr; }, 10.0));
    ASSERT_NE(Narrator()->DialogContents, nullptr);
    // The first line, which asks the player to choose the five-star car, shows that the choice
    // begins again and does not resume midway.
    EXPECT_EQ(Narrator()->DialogContents->front(), "点击选择车辆把咱们的五星车先放到展厅");

    // Clears what was played so far, so that the five pops counted below belong to this run.
    engine::AudioSystem::Get().ClearPlayed();
    // Stops at 89100, when the choice is done but the refit part has yet to speak.
    ASSERT_TRUE(app.TapThroughNarrators([] { return GameData::CurFtueStep.Get() == 89100; }));
    std::vector<double> pops;
    for (const auto& p : engine::AudioSystem::Get().played())
        if (p.clip == "_Sounds/effect_pop") pops.push_back(p.at);
    ASSERT_EQ(pops.size(), 5u);
    // The stars appear one after another, 0.2 s apart; five pops give four gaps to check.
    for (size_t i = 1; i < pops.size(); ++i) EXPECT_NEAR(pops[i] - pops[i - 1], 0.2, 0.02) << i;

    // The refit part follows the pick's short wait, without the entry flight's.
    const double picked = engine::Time::timeAsDouble();
    ASSERT_TRUE(app.h().StepUntil([] { return Narrator() && Narrator()->DialogPlace == "FTUE_展厅_前往改装"; }, 5.0));
    // Measured from the end of the choice to the refit dialog. Another 2 s opening wait would push
    // it past the 1.5 s limit.
    EXPECT_LT(engine::Time::timeAsDouble() - picked, 1.5) << "no second opening wait of 2 s";
}

TEST(ShowroomTutorial, WithoutAFiveStarCarItEndsAndKeepsInputOn) {
    GameApp app;
    ASSERT_TRUE(app.Start());
    AddCar({.star = 3});
    // This car has the five stars but is already on show, and the other has three, so no car is
    // left to choose.
    AddCar({.star = 5, .show = true});
    GameData::CurFtueStep.Set(89000);
    ASSERT_TRUE(app.EnterShowroom());
    app.h().Advance(1.0);
    // 100000 is the step GameApp starts at by default, past the showroom's tutorial. The tutorial
    // jumps there instead of waiting for a pick that cannot be made.
    EXPECT_EQ(GameData::CurFtueStep.Get(), 100000);
    EXPECT_TRUE(GameManager::Instance->CurEventSystem->enabled());
    EXPECT_TRUE(app.ui().IsTappable("SelectYesBtn"));
}

TEST(PortBubbles, ALockedSellPortShowsItsLevelThenItsPriceAndATapSelectsItsPort) {
    showroom_test::StateOnly app;
    // The bubble and the tip are built from templates, which have to be registered before either
    // Create.
    ShowroomTemplates::Register();
    auto* bubble = ComCarSellPortStateUI::Create(nullptr);
    ASSERT_NE(bubble, nullptr);
    // Sell port 2 (the third) needs level 2 and 5,000 gold.
    bubble->Index = 2;
    bubble->InitUI(-1);
    // A locked port has two faces: LockState 0 shows the missing level, LockState 1 the price once
    // the level is reached.
    EXPECT_TRUE(bubble->LockState[0]->activeSelf());
    EXPECT_FALSE(bubble->LockState[1]->activeSelf());
    // English, because StateOnly starts a plain harness and not the Chinese device GameApp asks
    // for.
    EXPECT_EQ(bubble->LockLevelTxt->text(), "Unlocks at level 2");
    // 460 popularity is enough for level 2. InitUI has to be called again for the bubble to take
    // the new level in.
    JubKeys::SetCurrency(JubKeys::PopKey, 460);
    bubble->InitUI(-1);
    EXPECT_TRUE(bubble->LockState[1]->activeSelf());
    EXPECT_EQ(bubble->LockPriceTxt->text(), "5,000");
    bubble->InitUI(1);
    EXPECT_TRUE(bubble->UIState[1]->activeSelf());
    EXPECT_FALSE(bubble->LockState[1]->activeSelf());
    // No time has passed since InitUI, so the bubble is still at the start of its pop, at scale 0.
    EXPECT_EQ(bubble->UIParent->transform()->localScale().x, 0.0f) << "every update pops in again";

    std::vector<int> selected;
    ComCarSellPortStateUI::ProcessSelectAc.Add(&selected, [&selected](int i) { selected.push_back(i); });
    auto* tip = ComCarSellPortTipUI::Create(nullptr);
    tip->Index = 3;
    bubble->Index = 3;
    // Hide is what raises the selection, with the object's own Index, so the bubble and the tip
    // each report port 3 once.
    bubble->Hide();
    tip->Hide();
    EXPECT_EQ(selected, (std::vector<int>{3, 3}));
}

}  // namespace
