// The showroom played through its buttons: switching ports, collecting, unlocking, the car list.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/frame/framework/JubKeys.h"
#include "game/frame/framework/JubTipMessage.h"
#include "game/platform/JubAdsManager.h"
#include "game/progression/GameTaskControl.h"
#include "game/repair/GameRepairRoomManager.h"
#include "game/showroom/GameRefitCarListItem.h"
#include "game/showroom/GameRefitEarningsControl.h"
#include "game/showroom/GameRefitCarListNoneItem.h"
#include "game/showroom/GameRefitCarListPopup.h"
#include "tests/game/showroom/ShowroomTestSupport.h"

namespace {

using showroom_test::AddCar;
using showroom_test::GameApp;

// Looks the port up anew at each call, so a test sees the current entry even after the ports were
// changed. The entry is dereferenced unchecked: k must be a port that exists.
CarRefitPort& Port(int k) {
    return *GameCarsPortManager::AllCarRefitPortDic()[k];
}

// Six ports stand in the showroom, so a step left from 0 lands on 5, whose label counts from one
// and reads "#6". A step right from 5 returns to 0.
TEST(ShowroomFlow, LeftAndRightWrapAroundAndASinglePortStaysSelected) {
    GameApp app;
    ASSERT_TRUE(app.Start());
    ASSERT_TRUE(app.EnterShowroom());
    ASSERT_EQ(GameCarsPortManager::SelectIndex, 0);
    ASSERT_TRUE(app.ui().Tap("LeftBtn")) << app.ui().last();
    // Gives the switch a second to play out before the labels are read and the next button is
    // tapped.
    app.h().Advance(1.0);
    EXPECT_EQ(GameCarsPortManager::SelectIndex, 5);
    EXPECT_EQ(app.ui().TextOf("CarPaceSeatTxt"), "#6");
    EXPECT_EQ(app.ui().TextOf("CarLockTitleTxt"), "解锁关卡20");
    ASSERT_TRUE(app.ui().Tap("RightBtn")) << app.ui().last();
    app.h().Advance(1.0);
    EXPECT_EQ(GameCarsPortManager::SelectIndex, 0);

    auto& ports = GameCarsPortManager::AllCarRefitPortDic();
    while (ports.size() > 1) ports.erase(std::prev(ports.end()));
    // With one port left, the neighbour on either side is port 0 itself, so both buttons must
    // leave the index at 0 rather than step to 1 or -1.
    for (const char* button : {"RightBtn", "LeftBtn"}) {
        ASSERT_TRUE(app.ui().Tap(button)) << app.ui().last();
        app.h().Advance(1.0);
        EXPECT_EQ(GameCarsPortManager::SelectIndex, 0) << button;
    }
}

TEST(ShowroomFlow, CollectingPaysThePortOnceAndNothingCountsNothing) {
    GameApp app;
    ASSERT_TRUE(app.Start());
    int counted = 0;
    // The address of the counter is the listener's key, and the same key removes it below. The
    // lambda holds a reference to that local, so it has to be removed before the test returns.
    GameTaskControl::UpdateDailyTaskAc.Add(&counted, [&counted](GameTaskType t) {
        if (t == GameTaskType::ClickEarningCount) ++counted;
    });
    auto car = AddCar({.refit = true});
    ASSERT_TRUE(app.EnterShowroom());
    // Puts the car on the selected port, here 0, which is why Port(0) earns further down.
    GameCarsPortManager::Instance->CreateCar(car);
    app.h().Advance(0.5);
    EXPECT_EQ(app.ui().TextOf("EarningsTxt"), "收益：70 / 分钟");

    const float gold = JubKeys::GetCurrency(JubKeys::GoldKey);
    // Calls the handler directly instead of tapping, while the port has earned nothing. The click
    // then neither counts for the daily task nor moves the gold.
    GameCarsPortManager::Instance->OnBtnClickEvent("ClickEarningBtn");
    EXPECT_EQ(counted, 0);
    EXPECT_EQ(JubKeys::GetCurrency(JubKeys::GoldKey), gold);

    // 58 + 3 = 61 s, so one minute fills and 70 is waiting to be collected.
    Port(0).SetEarningTimer(58.0f);
    app.h().Advance(3.0);
    EXPECT_NEAR(Port(0).EarningsPrice(), 70.0f, 0.01f);
    ASSERT_TRUE(app.ui().Tap("ClickEarningBtn")) << app.ui().last();
    app.h().Advance(1.5);
    EXPECT_EQ(counted, 1);
    EXPECT_NEAR(JubKeys::GetCurrency(JubKeys::GoldKey), gold + 70.0f, 0.01f);
    // The gold went up by what the port held and the port is back at 0, so another collection
    // would find nothing until the next full minute.
    EXPECT_EQ(Port(0).EarningsPrice(), 0.0f);
    GameTaskControl::UpdateDailyTaskAc.Remove(&counted);

    // The earnings video: 70 x 1.3 from the next minute, the button gone.
    ASSERT_TRUE(app.h().StepUntil([] { return JubAdsManager::Instance && JubAdsManager::Instance->m_RvAdsRewady; }, 5));
    ASSERT_TRUE(app.ui().Tap("BtnRv")) << app.ui().last();
    // The flag turns when the video's reward arrives, not at the tap, so the test waits for it and
    // then gives the labels two frames to follow.
    ASSERT_TRUE(app.h().StepUntil([&car] { return car->IsEarnRV; }, 8.0));
    app.h().Step(2);
    EXPECT_EQ(app.ui().TextOf("EarningsTxt"), "收益：91 / 分钟");
    EXPECT_FALSE(app.ui().IsTappable("BtnRv"));
}

struct UnlockCase {
    const char* name;
    float popularity;
    // Gold held on entry. The first case has plenty, so the level alone stops it; the second is
    // one short of the 50,000 price; the third has exactly the price and must pass.
    float gold;
    // Port states used in these tests: -1 is locked, 0 is open and empty, 1 holds a car.
    int stateAfter;
    float goldAfter;
    // Whether a tip message appears. It tells the two refusals apart: short of level shows one,
    // short of gold does not.
    bool tip;
};

TEST(ShowroomFlow, UnlockChecksTheLevelThenTheGoldThenPays) {
    // Show port 2 needs level 4 (popularity 1840) and 50,000 gold.
    const UnlockCase cases[] = {
        {"level short: the tip", 500, 100000, -1, 100000, true},
        {"gold short: the top-up offer", 2000, 49999, -1, 49999, false},
        {"enough: paid and open", 2000, 50000, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameApp app;
        ASSERT_TRUE(app.Start());
        JubKeys::SetCurrency(JubKeys::PopKey, c.popularity);
        JubKeys::SetCurrency(JubKeys::GoldKey, c.gold);
        // Set before entering, so the showroom opens on the second port and its unlock button is
        // there to tap.
        GameCarsPortManager::SelectIndex = 1;
        ASSERT_TRUE(app.EnterShowroom());
        ASSERT_TRUE(app.ui().Tap("UnLockBtn")) << app.ui().last();
        app.h().Advance(0.1);
        EXPECT_EQ(Port(1).State(), c.stateAfter);
        EXPECT_NEAR(JubKeys::GetCurrency(JubKeys::GoldKey), c.goldAfter, 0.5f);
        EXPECT_EQ(engine::FindObjectOfType<JubTipMessage>() != nullptr, c.tip);
        // The event goes out with a successful unlock and not with either refusal.
        EXPECT_EQ(app.Sent("Unlock_show_car_lot_1"), c.stateAfter == 0);
        if (c.stateAfter == 0) {
            // An open, empty port offers the choice of a car in place of the unlock button.
            EXPECT_TRUE(app.ui().IsTappable("SelectYesBtn"));
        }
    }
}

TEST(ShowroomFlow, APortWhoseCarHasGoneShowsEmptyAndNoShowRowsLeaveABackButton) {
    GameApp app;
    ASSERT_TRUE(app.Start());
    Port(0).SetState(1);
    // No owned car has this serial number. On entry the port drops from 1 to 0, so the player can
    // choose a car for it again.
    Port(0).SetCarKey("999");
    ASSERT_TRUE(app.EnterShowroom());
    EXPECT_EQ(Port(0).State(), 0);
    EXPECT_TRUE(app.ui().IsTappable("SelectYesBtn"));
    ASSERT_TRUE(app.ui().Tap("BackBtn"));
    // Waits until the old manager is gone as well as the loading; otherwise the next EnterShowroom
    // could find the old instance and take it for the new one.
    ASSERT_TRUE(app.h().StepUntil([] { return !GameManager::InLoading && !GameCarsPortManager::Instance; }, 10));

    auto& rows = GameData::Instance().AllCarSpaceGldList;
    // The table rows and the port entries both go, so the next entry finds no show port in either
    // place.
    std::erase_if(rows, [](const auto& r) { return r->carSpaceType == CarSpaceType::Show; });
    GameCarsPortManager::AllCarRefitPortDic().clear();
    ASSERT_TRUE(app.EnterShowroom());
    EXPECT_TRUE(app.ui().IsTappable("BackBtn"));
    EXPECT_FALSE(app.ui().IsTappable("SelectYesBtn"));
    // Stepping with no ports at all has no expected index; the test is that it gets through the
    // following second.
    ASSERT_TRUE(app.ui().Tap("RightBtn"));
    app.h().Advance(1.0);
}

TEST(ShowroomFlow, TheCarListSplitsFiveStarsFromTheRestAndLeavesShownCarsOut) {
    GameApp app;
    ASSERT_TRUE(app.Start());
    ASSERT_TRUE(app.EnterShowroom());
    ASSERT_TRUE(app.ui().Tap("SelectYesBtn"));
    app.h().Advance(0.5);
    auto nones = engine::FindObjectsOfType<GameRefitCarListNoneItem>();
    // Each empty group gets its own placeholder, and their State values, 1 then 0, tell them
    // apart.
    ASSERT_EQ(nones.size(), 2u) << "no car: both groups empty";
    EXPECT_EQ(nones[0]->State, 1);
    EXPECT_EQ(nones[1]->State, 0);
    // The list is closed before cars are added, so that the next tap on the button builds it anew
    // from the new record.
    engine::FindObjectOfType<GameRefitCarListPopup>()->ClosePopup();
    app.h().Advance(0.5);

    auto five = AddCar({.star = 5});
    auto three = AddCar({.star = 3});
    AddCar({.star = 5, .show = true});
    ASSERT_TRUE(app.ui().Tap("SelectYesBtn"));
    app.h().Advance(0.5);
    auto* list = engine::FindObjectOfType<GameRefitCarListPopup>();
    ASSERT_NE(list, nullptr);
    // Three cars are owned, but the one already on show is left out. The five-star group comes
    // first, so the items are five, then three.
    ASSERT_EQ(list->AllItemList.size(), 2u);
    EXPECT_EQ(list->AllItemList[0]->SelfCarType, five);
    EXPECT_EQ(list->AllItemList[1]->SelfCarType, three);
    EXPECT_TRUE(engine::FindObjectsOfType<GameRefitCarListNoneItem>().empty());

    // The refusal must leave the list open: the next pick goes through the same list pointer.
    list->AllItemList[1]->ClickBtn("SelectBtn");
    app.h().Advance(0.1);
    EXPECT_NE(engine::FindObjectOfType<JubTipMessage>(), nullptr);
    EXPECT_EQ(Port(0).State(), 0) << "a three-star car is refused";
    list->AllItemList[0]->ClickBtn("SelectBtn");
    app.h().Advance(0.5);
    EXPECT_EQ(Port(0).State(), 1);
    // The port keeps the car's serial number as text, not the car itself; the car is marked as
    // shown separately, in IsShow.
    EXPECT_EQ(Port(0).CarKey(), std::to_string(five->BuyCarNum));
    EXPECT_TRUE(five->IsShow);
    EXPECT_EQ(engine::FindObjectOfType<GameRefitCarListPopup>(), nullptr) << "the pick closes the list";

    ASSERT_TRUE(app.ui().Tap("RefitBtn"));
    EXPECT_EQ(GameData::CurCar, five);
    // The car and the scene type are set at the tap, before the scene changes. Scene 2 serves both
    // uses: type 1 here for the refit, type 0 in the test below that enters it for repair.
    EXPECT_EQ(GameRepairRoomManager::CurSceneType, 1);
    ASSERT_TRUE(app.h().StepUntil([] { return GameManager::CurSceneIndex == 2; }, 10));
}

}  // namespace

namespace {

// Follows one port's earnings through three scenes: the lot (scene 4), the showroom and the repair
// room (scene 2). The price is not collected between them, so the payments add up.
TEST(ShowroomFlow, EarningsAccrueInEveryScenePlayedButNotWhileAway) {
    GameApp app;
    ASSERT_TRUE(app.Start());
    auto car = AddCar({.refit = true});
    ASSERT_TRUE(app.EnterShowroom());
    GameCarsPortManager::Instance->CreateCar(car);
    app.h().Advance(0.5);
    ASSERT_TRUE(app.ui().Tap("BackBtn"));
    ASSERT_TRUE(app.h().StepUntil([] { return !GameManager::InLoading && GameManager::CurSceneIndex == 4; }, 10));
    // 58 + 2.5 = 60.5: one full minute passes while the player is on the lot.
    Port(0).SetEarningTimer(58.0f);
    app.h().Advance(2.5);
    EXPECT_NEAR(Port(0).EarningsPrice(), 70.0f, 0.01f) << "on the lot";

    // Ten minutes away would be worth 700 if they counted; the price has to stay at 70.
    app.h().Away(600.0);
    app.h().Step(2);
    EXPECT_NEAR(Port(0).EarningsPrice(), 70.0f, 0.01f) << "nothing while away";

    ASSERT_TRUE(app.EnterShowroom());
    // Coming back to the showroom must not leave a second ticker beside the one that ran on the
    // lot.
    EXPECT_EQ(engine::FindObjectsOfType<GameRefitEarningsControl>().size(), 1u) << "one ticker, no double pay";

    // The car and the scene type are chosen before the scene is entered, as the showroom does at
    // its refit button.
    GameData::CurCar = car;
    GameRepairRoomManager::CurSceneType = 0;
    GameManager::EnterScene(SceneId::Repair);
    ASSERT_TRUE(app.h().StepUntil([] { return !GameManager::InLoading && GameManager::CurSceneIndex == 2; }, 10));
    Port(0).SetEarningTimer(58.0f);
    app.h().Advance(2.5);
    // The 70 from the lot plus one more minute here. The trips between scenes take at most some 28
    // s by the wait limits, too short to fill a minute of their own.
    EXPECT_NEAR(Port(0).EarningsPrice(), 140.0f, 0.01f) << "in the repair room";
}

}  // namespace

namespace {

TEST(ShowroomFlow, FewerPortsThanTheForcedIndexShowAnEmptyShowroomUntilAStep) {
    GameApp app;
    ASSERT_TRUE(app.Start());
    auto& ports = GameCarsPortManager::AllCarRefitPortDic();
    while (ports.size() > 1) ports.erase(std::prev(ports.end()));
    // This tutorial step makes the showroom open on index 1, though port 0 is the one port left.
    // It has to be set before the entry.
    GameData::CurFtueStep.Set(89500);
    ASSERT_TRUE(app.EnterShowroom());
    EXPECT_EQ(GameCarsPortManager::SelectIndex, 1);
    EXPECT_TRUE(app.ui().IsTappable("BackBtn"));
    // No port stands at index 1, so there is nothing to choose a car for and nothing to unlock;
    // the way back must still work.
    EXPECT_FALSE(app.ui().IsTappable("SelectYesBtn"));
    EXPECT_FALSE(app.ui().IsTappable("UnLockBtn"));
    ASSERT_TRUE(app.ui().Tap("RightBtn"));
    app.h().Advance(1.0);
    // From 1 a step right comes round to 0, the one port there is, and its buttons return.
    EXPECT_EQ(GameCarsPortManager::SelectIndex, 0);
    EXPECT_TRUE(app.ui().IsTappable("SelectYesBtn"));
}

}  // namespace
