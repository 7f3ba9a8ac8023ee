// The barn list, the barn-full and barn-upgrade popups and the barn's tutorial, played as a player.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubEvents.h"
#include "game/frame/framework/JubKeys.h"
#include "game/frame/framework/JubTipMessage.h"
#include "game/lot/GameCarPortBdTag.h"
#include "game/lot/GameCarsSellManager.h"
#include "game/repair/GameRepairRoomManager.h"
#include "game/showroom/GameCarBarnFullPopup.h"
#include "game/showroom/GameCarBarnListItem.h"
#include "game/showroom/GameCarBarnListPopup.h"
#include "game/showroom/GameCarBarnListSpecialItem.h"
#include "game/showroom/GameCarBarnUpgradePopup.h"
#include "tests/game/showroom/ShowroomTestSupport.h"

namespace {

using showroom_test::AddCar;
using showroom_test::GameApp;

// Creates the popup from its prefab path and runs half a second of game time before handing it
// back, so a test reads it after its opening. The pointer is not checked here: a test that
// dereferences it asserts first that it is not null.
template <class T>
T* Open(GameApp& app, const char* path) {
    auto* popup = JubDialogManager::CreatePopup<T>(path);
    app.h().Advance(0.5);
    return popup;
}

// Finds a list row by the index of the barn place it is bound to, not by its position in the list.
// Indexes start at 0, so Place(4) is the fifth place. Rows not yet bound to a place are passed
// over. The result is null when no row matches, as when the list is closed, and each call searches
// again, so no row pointer is kept while the list closes and reopens.
GameCarBarnListItem* Place(int index) {
    for (auto* item : engine::FindObjectsOfType<GameCarBarnListItem>())
        if (item->SelfCarBarnPort && item->SelfCarBarnPort->Index == index) return item;
    return nullptr;
}

// Seven bought cars compete for the four open places of a fresh game. The order car, made with
// chanel 1, gets a temporary row of its own and is left out of the 7 in "7/4".
TEST(BarnList, TemporaryPlacesFirstThenPlacesWithTheirCarsAndTheCount) {
    GameApp app;
    ASSERT_TRUE(app.Start());
    // The presence of this key marks the tutorial as done, whatever its value: the tutorial test
    // below waits for HasKey. Setting it beforehand keeps the tutorial out of the way here.
    engine::Prefs::SetInt(GameCarBarnListPopup::FtueKey, 0);
    // The star count decides which button a row offers. Car 0 has three stars and gets ShowBtn;
    // the others have five, so row 1 gets RefitBtn.
    for (int i = 0; i < 7; ++i) AddCar({.star = i == 0 ? 3 : 5});
    auto order = AddCar({.chanel = 1});
    auto* list = Open<GameCarBarnListPopup>(app, GameCarBarnListPopup::PrefabPath);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->CarBarnTxt->text(), "7/4");
    auto specials = engine::FindObjectsOfType<GameCarBarnListSpecialItem>();
    ASSERT_EQ(specials.size(), 1u);
    EXPECT_EQ(specials[0]->Car(), order);
    // The list holds a row for every barn place, locked ones too, and the order car's row is not
    // among them. Index 0 is therefore still the first real place.
    ASSERT_EQ(list->BarnItemList.size(), 16u);
    // Labels count from 1 while indexes count from 0.
    EXPECT_EQ(list->BarnItemList[0]->BarnIndexTxt->text(), "车位 1");
    EXPECT_TRUE(list->BarnItemList[0]->ShowBtn->activeSelf()) << "a three-star car offers the show mode";
    EXPECT_TRUE(list->BarnItemList[1]->RefitBtn->activeSelf());
    EXPECT_FALSE(list->BarnItemList[4]->Car()) << "only as many cars as open places";
    // A locked row names the level from which it can be bought, here level 5 for index 6.
    EXPECT_EQ(list->BarnItemList[6]->BarnLockTitleTxt->text(), "该车位 5 级可解锁");

    auto* full = Open<GameCarBarnFullPopup>(app, GameCarBarnFullPopup::PrefabPath);
    ASSERT_NE(full, nullptr);
    // The popup caps the car count at the number of open places, so the same seven cars that read
    // "7/4" in the list read "4/4" here.
    EXPECT_EQ(full->NumText->text(), "4/4") << "never more cars than places";
    full->ClickChildBtn("GoSellBtn");
    app.h().Advance(0.5);
    EXPECT_EQ(engine::FindObjectOfType<GameCarBarnFullPopup>(), nullptr);
}

// False both when there is no lot and when no tag on the lot shows a tip. A test that must tell
// the two apart checks the lot's instance first, as the next one does.
bool AnySellTip() {
    auto* lot = GameCarsSellManager::Instance.Get();
    if (!lot) return false;
    return std::any_of(lot->gameCarPortBdTags.begin(), lot->gameCarPortBdTags.end(),
                       [](const auto& tag) { return tag && tag->HasTip(); });
}

TEST(BarnList, GoSellPointsAtTheLotsEmptySellPortOnTheLotAndOnlyClosesElsewhere) {
    GameApp app;
    ASSERT_TRUE(app.Start());
    engine::Prefs::SetInt(GameCarBarnListPopup::FtueKey, 0);
    for (int i = 0; i < 4; ++i) AddCar();
    ASSERT_TRUE(GameCarsSellManager::Instance);
    // With no tip before the tap, a tip found afterwards must come from the button.
    ASSERT_FALSE(AnySellTip());
    Open<GameCarBarnFullPopup>(app, GameCarBarnFullPopup::PrefabPath);
    ASSERT_TRUE(app.ui().Tap("GoSellBtn")) << app.ui().last();
    app.h().Advance(0.3);
    EXPECT_TRUE(AnySellTip()) << "a tip over an empty sell port";
    app.h().Advance(1.0);
    EXPECT_EQ(engine::FindObjectOfType<GameCarBarnFullPopup>(), nullptr);

    ASSERT_TRUE(app.EnterShowroom());
    Open<GameCarBarnFullPopup>(app, GameCarBarnFullPopup::PrefabPath);
    ASSERT_TRUE(app.ui().Tap("GoSellBtn")) << app.ui().last();
    app.h().Advance(1.0);
    EXPECT_EQ(engine::FindObjectOfType<GameCarBarnFullPopup>(), nullptr);
    // The showroom's manager is still there, so away from the lot the button closes the popup
    // without changing the scene.
    EXPECT_TRUE(GameCarsPortManager::Instance) << "still in the showroom";
}

// Counts the places whose state is 0, which means open; a locked place has -1. Each comparison
// adds 0 or 1 to the sum.
int OpenBarnPlaces() {
    int open = 0;
    for (const auto& [index, place] : GameCarBarnListPopup::AllCarBarnPortDic()) open += place->State() == 0;
    return open;
}

// The list opens over a showroom whose selected show port is locked as well. A tap on the list's
// UnLockBtn must buy a barn place and stay off the button bus, while GotoCurListBtn must be
// reported there once.
TEST(BarnList, ItsButtonsReportOnTheBusButBuyingAPlaceNeverUnlocksTheShowPortBehind) {
    GameApp app;
    ASSERT_TRUE(app.Start());
    engine::Prefs::SetInt(GameCarBarnListPopup::FtueKey, 0);
    // Well above the 3000 gold and 500 popularity that are enough for a place in the next test, so
    // the purchase is not refused.
    JubKeys::SetCurrency(JubKeys::GoldKey, 60000);
    JubKeys::SetCurrency(JubKeys::PopKey, 2000);
    std::vector<std::string> bus;
    // The listener is registered under the address of the vector and writes to it by reference. It
    // has to be removed under the same key before the vector goes out of scope.
    JubEvents::uiButtonClickEvent.Add(&bus, [&bus](const std::string& name) { bus.push_back(name); });
    // Set before the showroom is entered, so that the scene comes up with port 1 selected.
    GameCarsPortManager::SelectIndex = 1;
    ASSERT_TRUE(app.EnterShowroom());
    ASSERT_EQ(GameCarsPortManager::SelectedPort()->State(), -1);
    // Taken before the purchase, so the check below measures the change and not a fixed number of
    // places.
    const int open = OpenBarnPlaces();
    Open<GameCarBarnListPopup>(app, GameCarBarnListPopup::PrefabPath);
    ASSERT_TRUE(app.ui().Tap("UnLockBtn")) << app.ui().last();
    app.h().Advance(0.5);
    EXPECT_EQ(OpenBarnPlaces(), open + 1) << "the barn place is bought";
    EXPECT_EQ(GameCarsPortManager::SelectedPort()->State(), -1) << "the show port stays locked";
    EXPECT_FALSE(app.Sent("Unlock_show_car_lot_1"));
    EXPECT_EQ(std::count(bus.begin(), bus.end(), "UnLockBtn"), 0);

    ASSERT_TRUE(app.ui().Tap("GotoCurListBtn")) << app.ui().last();
    app.h().Advance(0.5);
    EXPECT_EQ(std::count(bus.begin(), bus.end(), "GotoCurListBtn"), 1);
    EXPECT_EQ(engine::FindObjectOfType<GameCarBarnListPopup>(), nullptr) << "the list closed on the way out";
    JubEvents::uiButtonClickEvent.Remove(&bus);
}

TEST(BarnList, ABoughtPlaceStaysEmptyTheRedPointShowsOnceAndClosingClearsTheMarks) {
    GameApp app;
    ASSERT_TRUE(app.Start());
    engine::Prefs::SetInt(GameCarBarnListPopup::FtueKey, 0);
    // Exactly the price of place 4: the balance must end at 0, which also shows that having just
    // enough is accepted.
    JubKeys::SetCurrency(JubKeys::GoldKey, 3000);
    JubKeys::SetCurrency(JubKeys::PopKey, 500);
    for (int i = 0; i < 5; ++i) AddCar();
    auto* list = Open<GameCarBarnListPopup>(app, GameCarBarnListPopup::PrefabPath);
    ASSERT_NE(Place(4), nullptr);
    EXPECT_TRUE(Place(4)->LockRedPoint->activeSelf());
    Place(4)->ClickBtn("UnLockBtn");
    app.h().Advance(0.2);
    EXPECT_EQ(Place(4)->SelfCarBarnPort->State(), 0);
    // Cars are given to rows when the list opens. Buying changes the place's state at once but
    // does not seat the waiting car, which appears after the reopening below.
    EXPECT_FALSE(Place(4)->Car()) << "the fifth car waits until the list opens again";
    EXPECT_EQ(JubKeys::GetCurrency(JubKeys::GoldKey), 0.0f);
    EXPECT_TRUE(app.Sent("Unlock_store_car_lot_4"));
    EXPECT_TRUE(GameManager::Instance->RedPoint_CarBarn->activeSelf()) << "five cars, five places: full";
    list->ClosePopup();
    app.h().Advance(0.5);
    // The check covers all saved cars, including the fifth, which had no row while the list was
    // open.
    for (const auto& [key, car] : GameData::Instance().SaveData->AllCarDic) EXPECT_FALSE(car->IsAlerts);

    Open<GameCarBarnListPopup>(app, GameCarBarnListPopup::PrefabPath);
    EXPECT_TRUE(Place(4)->Car());
    EXPECT_FALSE(Place(5)->LockRedPoint->activeSelf()) << "place 6 needs level 3";

    // No time passes between this click and the checks, so the row can still be asked for its car.
    // Scene type 1 is refitting, where 0 is repairing.
    Place(1)->ClickBtn("GotoRefitBtn");
    EXPECT_EQ(GameCarBarnListPopup::RefitState, -1);
    EXPECT_EQ(GameRepairRoomManager::CurSceneType, 1);
    EXPECT_EQ(GameData::CurCar, Place(1)->Car());
}

// The tutorial key is left unset here, and four cars fill the four open places, so opening the
// list starts the tutorial.
TEST(BarnList, TheTutorialBuysTheFirstLockedPlaceOnceWhenTheBarnIsFull) {
    struct Case {
        const char* name;
        float gold;
        int stateAfter;
    };
    // 5000 gold pays for the place, which ends open with state 0. With 10 gold it stays locked at
    // -1, yet the key is still written, so a player without the money is not led through the
    // tutorial again.
    for (const Case& c : {Case{"enough gold", 5000, 0}, Case{"too little gold: the offer, still over", 10, -1}}) {
        SCOPED_TRACE(c.name);
        // A new app for each case, so that the key and the bought place of the first do not decide
        // the second.
        GameApp app;
        ASSERT_TRUE(app.Start());
        JubKeys::SetCurrency(JubKeys::GoldKey, c.gold);
        JubKeys::SetCurrency(JubKeys::PopKey, 500);
        for (int i = 0; i < 4; ++i) AddCar();
        Open<GameCarBarnListPopup>(app, GameCarBarnListPopup::PrefabPath);
        EXPECT_TRUE(app.TapThroughNarrators([] { return engine::Prefs::HasKey(GameCarBarnListPopup::FtueKey); }));
        // Places 0 to 3 are open from the start, so index 4 is the first locked one.
        EXPECT_EQ(GameCarBarnListPopup::AllCarBarnPortDic()[4]->State(), c.stateAfter);
        EXPECT_TRUE(engine::Prefs::HasKey(GameCarBarnListPopup::FtueKey));
    }
}

TEST(BarnList, TheUpgradeChecksGoldBeforePopularityAndTakesExactAmounts) {
    GameApp app;
    ASSERT_TRUE(app.Start());
    // Level 1 -> 2 costs 20,000 gold and a popularity of 2,000.
    JubKeys::SetCurrency(JubKeys::GoldKey, 19999);
    // Both requirements fail at this point, gold by a single coin. What the popup then shows tells
    // which of them it tests first.
    JubKeys::SetCurrency(JubKeys::PopKey, 0);
    auto* up = Open<GameCarBarnUpgradePopup>(app, GameCarBarnUpgradePopup::PrefabPath);
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(up->CarBarnTxt->text(), "4");
    EXPECT_EQ(up->NextCarBarnTxt->text(), "6");
    up->ClickChildBtn("CarBarnUpgradeBtn");
    app.h().Advance(0.1);
    EXPECT_EQ(engine::FindObjectOfType<JubTipMessage>(), nullptr) << "gold first: the offer, not the tip";
    EXPECT_EQ(GameData::CarBarnLevel.Get(), 1);
    // Gold is now exactly enough and popularity is still 0, so the click gets as far as the
    // popularity check and is answered with the tip.
    JubKeys::SetCurrency(JubKeys::GoldKey, 20000);
    up->ClickChildBtn("CarBarnUpgradeBtn");
    app.h().Advance(0.1);
    EXPECT_NE(engine::FindObjectOfType<JubTipMessage>(), nullptr);
    EXPECT_EQ(GameData::CarBarnLevel.Get(), 1);
    JubKeys::SetCurrency(JubKeys::PopKey, 2000);
    int raised = 0;
    // Added after the two refused clicks, so the count of 1 belongs to the successful upgrade
    // alone.
    up->UpdateCarBarnUIAc.Add(&raised, [&raised] { ++raised; });
    up->ClickChildBtn("CarBarnUpgradeBtn");
    app.h().Advance(1.5);
    EXPECT_EQ(GameData::CarBarnLevel.Get(), 2);
    EXPECT_EQ(JubKeys::GetCurrency(JubKeys::GoldKey), 0.0f);
    EXPECT_EQ(up->CarBarnTxt->text(), "6");
    EXPECT_EQ(raised, 1);

    // Level 6 is the top: the button goes and the next-level text becomes the full message.
    // UpdateUI is called by hand because this change of level does not come from a click on the
    // popup.
    GameData::CarBarnLevel.Set(6);
    up->UpdateUI();
    EXPECT_FALSE(up->UpgradeBtn->activeSelf());
    EXPECT_EQ(up->NextCarBarnTxt->text(), GameLocalization::Get(GameCarBarnUpgradePopup::FullKey));
}

}  // namespace
