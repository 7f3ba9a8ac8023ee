// The market-level map played over the lot: levels open in order for gold, a level is entered for a point
// of stamina, the level-number jump, and one popup per tap where the lot and the scene answer a name too.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/sdk/PublisherSdk.h"
#include "engine/testing/Harness.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frame/GameLoadingPopup.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameScenes.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubKeys.h"
#include "game/frame/framework/JubPopupBase.h"
#include "game/lot/GameCarsSellManager.h"
#include "game/market/GameBuySceneManager.h"
#include "game/market/GameCurLevelPopup.h"
#include "game/market/GameCurStateItem.h"
#include "game/market/GameSelectCarManager.h"
#include "game/state/GameData.h"
#include "tests/game/ChineseDevice.h"
#include "tests/game/TutorialDone.h"

namespace {

using engine::testing::Harness;
using engine::testing::UiDriver;

// Counts the entries with this key instead of looking for one, so a popup opened twice by a single
// tap shows up as 2. Without a dialog manager the answer is 0.
int PopupCount(const std::string& key) {
    int n = 0;
    if (JubDialogManager::Instance)
        for (auto* p : JubDialogManager::Instance->existPopupList)
            if (p->popupKey == key) ++n;
    return n;
}

// Looks for a fragment in any text that is active in the hierarchy. Hidden labels are skipped, so
// a message counts only once it is really on display.
bool TextShown(const std::string& fragment) {
    for (auto* text : engine::FindObjectsOfType<engine::Text>())
        if (text->gameObject()->activeInHierarchy() && text->text().find(fragment) != std::string::npos) return true;
    return false;
}

// Boots the whole game in a harness and plays it through a UI driver. Each test calls ToLot first,
// then OpenMap, and mixes real taps with direct calls on the map.
class MarketMapFlow : public ::testing::Test {
protected:
    MarketMapFlow()
        : h_(test_language::Chinese(),
             [](engine::Runtime& rt) {
                 // Comes before the boot, so the game already starts with the tutorial finished
                 // and no guide step gets in the way of the taps.
                 test_player::TutorialDone();
                 GameScenes::Boot(rt);
             }),
          ui_(h_) {
        // Answers every video request as watched, so a reward video cannot hold up a test.
        engine::PublisherSdk::Get().SetVideoDecision([] { return engine::VideoOutcome::Watched; });
    }

    // Goes from the loading screen to the lot. The ASSERT macros return from this helper alone, so
    // after a failure here the calling test still runs on.
    void ToLot() {
        ASSERT_TRUE(h_.StepUntil([this] { return ui_.IsTappable(GameLoadingPopup::StartBtn); }, 20.0));
        ASSERT_TRUE(ui_.Tap(GameLoadingPopup::StartBtn)) << ui_.last();
        ASSERT_TRUE(h_.StepUntil([] { return !GameManager::InLoading && GameCarsSellManager::Instance; }, 10.0));
        // Popularity level 3, set straight into the store so no level-up popup comes over the map.
        JubKeys::SetCurrency(JubKeys::PopKey, 1100);
        h_.Step(2);
    }
    // Opens the map and returns the live popup; the reference is good only while the map stays
    // open. It checks with EXPECT because ASSERT cannot be used in a function that returns a
    // value.
    GameCurLevelPopup& OpenMap() {
        JubDialogManager::CreatePopup<GameCurLevelPopup>(GameCurLevelPopup::PrefabPath);
        h_.Advance(1.0);
        EXPECT_TRUE(GameCurLevelPopup::Instance);
        return *GameCurLevelPopup::Instance;
    }
    // Searches the scene anew on each call, so the result stays right when the list is rebuilt.
    // Items without a market row are passed over, and null means that no item shows this level.
    GameCurStateItem* Item(int id) {
        for (auto* item : engine::FindObjectsOfType<GameCurStateItem>())
            if (item->SelfCarMarket && item->SelfCarMarket->ID == id) return item;
        return nullptr;
    }
    float Gold() const { return JubKeys::GetCurrency(JubKeys::GoldKey); }

    // Must be declared before ui_, because members are built in this order and the driver is
    // constructed from the harness.
    Harness h_;
    UiDriver ui_;
};

TEST_F(MarketMapFlow, LevelsOpenOneAfterAnotherForGoldAndTheListGrows) {
    ToLot();
    // Level 2 costs 50000, as the later purchase shows, so 30000 is enough to try but not to buy.
    JubKeys::SetCurrency(JubKeys::GoldKey, 30000);
    GameCurLevelPopup& map = OpenMap();
    ASSERT_EQ(map.levelButtons.size(), 6u);
    ASSERT_TRUE(Item(1) && Item(2) && Item(3));
    EXPECT_TRUE(Item(1)->CurState[1]->activeSelf()) << "the first level is open";
    EXPECT_TRUE(Item(2)->CurBtnState[0]->activeSelf()) << "its popularity level is reached";
    EXPECT_TRUE(Item(3)->CurBtnState[1]->activeSelf()) << "below its popularity level";

    // Level 2 is still locked, so the tap is answered with the request to open the previous level
    // first, although level 3's popularity is missing too.
    Item(3)->UnLockBtnOnClick();
    h_.Step(2);
    EXPECT_TRUE(TextShown("请先解锁上个关卡"));
    ASSERT_TRUE(ui_.Tap("CurLevel_2/UnLockBtn")) << ui_.last();
    h_.Advance(0.5);
    EXPECT_EQ(PopupCount("GameCurrencyNotEnoughPopup"), 1) << "gold short: the top-up offer";
    // A refused purchase must leave both the unlocked count and the gold as they were.
    EXPECT_EQ(GameCurLevelPopup::GameUnLockCurLevel.Get(), 1);
    EXPECT_EQ(Gold(), 30000.0f);
    for (auto* popup : JubDialogManager::Instance->existPopupList)
        if (popup->popupKey == "GameCurrencyNotEnoughPopup") popup->ClosePopup();
    // Gives the offer time to close, so the next tap reaches the map's button again.
    h_.Advance(1.0);

    JubKeys::SetCurrency(JubKeys::GoldKey, 60000);
    // Remembered before the purchase, because opening a level must make the scrolled list taller.
    const float height = map.scrollView->sizeDelta().y;
    ASSERT_TRUE(ui_.Tap("CurLevel_2/UnLockBtn")) << ui_.last();
    h_.Advance(0.7);
    EXPECT_EQ(GameCurLevelPopup::GameUnLockCurLevel.Get(), 2);
    // Levels are numbered from 1 in the list and in the unlocked count, but lastSelectLevel starts
    // at 0: opening level 2 selects index 1.
    EXPECT_EQ(GameCurLevelPopup::lastSelectLevel.Get(), 1);
    // 60000 less the price of 50000. Whole numbers of this size are exact in a float, so plain
    // equality works.
    EXPECT_EQ(Gold(), 10000.0f);
    EXPECT_TRUE(Item(2)->CurState[1]->activeSelf());
    EXPECT_GT(map.scrollView->sizeDelta().y, height);
    // The open level shows the cars its offers were built with.
    EXPECT_EQ(GameSelectCarManager::GameCardDatas().count(1), 1u);
}

TEST_F(MarketMapFlow, EnteringALevelCostsAPointOfStamina) {
    ToLot();
    GameCurLevelPopup& map = OpenMap();
    // The level-number jump takes whole numbers only.
    map.levelInput->SetText("3");
    ASSERT_TRUE(ui_.Tap("SelectCurBtn")) << ui_.last();
    // The player types level numbers from 1, so 3 is stored as index 2.
    EXPECT_EQ(GameCurLevelPopup::lastSelectLevel.Get(), 2);
    map.levelInput->SetText("abc");
    ASSERT_TRUE(ui_.Tap("SelectCurBtn")) << ui_.last();
    // Text that is not a number leaves the earlier selection in place instead of resetting it to
    // the first level.
    EXPECT_EQ(GameCurLevelPopup::lastSelectLevel.Get(), 2);

    // A locked level does nothing; with no stamina the player is told.
    map.ClickBtn(1);
    h_.Step(2);
    // The map closes when a level is entered, so the popup still being there shows that nothing
    // was entered.
    EXPECT_TRUE(GameCurLevelPopup::Instance);
    GameCurLevelPopup::CurLevelVITCount.Set(0);
    // Index 0 is the open first level, so stamina is the one thing that can refuse the entry here.
    map.ClickBtn(0);
    h_.Step(2);
    EXPECT_TRUE(TextShown("体力值不足"));
    EXPECT_TRUE(GameCurLevelPopup::Instance);

    // Ten is the refill limit. Spending a point from a full count starts the three-minute timer,
    // which is what the check below measures.
    GameCurLevelPopup::CurLevelVITCount.Set(10);
    map.levelInput->SetText("1");
    ASSERT_TRUE(ui_.Tap("SelectCurBtn")) << ui_.last();
    ASSERT_TRUE(ui_.Tap("LevelBtn_1")) << ui_.last();
    EXPECT_EQ(GameCurLevelPopup::CurLevelVITCount.Get(), 9);
    EXPECT_NEAR((GameCurLevelPopup::CurLevelVITTimer() - engine::Clock::Now()).TotalMinutes(), 3.0, 0.02);
    EXPECT_EQ(GameCurLevelPopup::lastSelectLevel.Get(), 0);
    EXPECT_TRUE(GameCurLevelPopup::OpenMap);
    // Waits for the new scene's manager and for the end of loading, since the manager alone could
    // exist while loading is still running.
    ASSERT_TRUE(h_.StepUntil([] { return GameBuySceneManager::Instance && !GameManager::InLoading; }, 15.0));
    EXPECT_FALSE(GameCurLevelPopup::Instance);
}

TEST_F(MarketMapFlow, OneTapOpensOnePopup) {
    ToLot();
    OpenMap();
    ASSERT_TRUE(ui_.Tap("PictorialBtn")) << ui_.last();
    h_.Advance(0.5);
    EXPECT_EQ(PopupCount("GamePictorialPopup"), 1);
    // Closes everything, the map included, so the second half starts in the market scene with no
    // popups left over.
    for (auto* popup : JubDialogManager::Instance->existPopupList) popup->ClosePopup();
    h_.Advance(1.0);

    GameManager::EnterScene(MarketLevelScene);
    ASSERT_TRUE(h_.StepUntil([] { return GameSelectCarManager::Instance && !GameManager::InLoading; }, 15.0));
    h_.Advance(0.5);
    OpenMap();
    // The full path names the map's own button, so the driver cannot pick another AddVITBtn from
    // the scene.
    ASSERT_TRUE(ui_.Tap("GameCurLevelPopup/Content/AddVITBtn")) << ui_.last();
    h_.Advance(0.5);
    EXPECT_EQ(PopupCount("GameCurVITAddPopup"), 1);
}

}  // namespace
