// The market-level scene played as a player would, after the tutorial and with nothing bought: offers
// built behind the loading screen and kept across a restart, buying into the repair room, refills while
// the scene runs, changes for stamina and videos, opening spaces, swipes, and the scene's tutorial. The
// car-space table is a small fixture whose first three rows are open spaces.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scenes.h"
#include "engine/sdk/PublisherSdk.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/Harness.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/frame/GameCarScreenImage.h"
#include "game/frame/GameLoadingPopup.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameScenes.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubKeys.h"
#include "game/frame/framework/JubPopupBase.h"
#include "game/lot/GameCarsSellManager.h"
#include "game/market/GameCarSpaceItem.h"
#include "game/market/GameCarSpaceListItem.h"
#include "game/market/GameCurLevelPopup.h"
#include "game/market/GameSelectCarManager.h"
#include "game/progression/GameDialogPopup.h"
#include "game/progression/GameFtueHandPopup.h"
#include "game/repair/GameCarHandler.h"
#include "game/repair/GameRepairRoomManager.h"
#include "game/repair/GameUsedCarItem.h"
#include "game/state/GameData.h"
#include "tests/game/TutorialDone.h"

namespace {

using engine::testing::Harness;
using engine::testing::UiDriver;
using Manager = GameSelectCarManager;

// Plays the market-level scene through a Harness that steps frames and time and a UiDriver that
// taps and drags. Every test begins with ToLot, which passes the loading popup and, unless
// shippedSpaces_ is set, swaps in the fixture spaces before the market scene is entered. Tests
// then settle the scene with SettleSpaces, Select or a timed Advance before reading results.
// Manager's static records, GameData, JubKeys and GameCurLevelPopup hold state that outlives the
// scene object, so they can be set or read from the lot, while S() needs a live Manager::Instance.
struct SpaceRow {
    bool mustBuyOpen;
    int popularity;
    int money;
};
// Three open spaces, then locked ones: free, short of popularity, short of gold.
const std::vector<SpaceRow> kSpaces = {{false, 0, 0}, {false, 0, 0}, {false, 0, 0},
                                       {true, 1, 300}, {true, 5000, 100}, {true, 1, 999999}};

// Without a dialog manager the answer is false rather than a crash, so this can be polled from a
// StepUntil predicate.
bool PopupOpen(const std::string& key) {
    if (!JubDialogManager::Instance) return false;
    for (auto* p : JubDialogManager::Instance->existPopupList)
        if (p->popupKey == key) return true;
    return false;
}

// Counts instead of stopping at the first match, so a test can tell one popup from the same popup
// stacked twice.
int PopupCount(const std::string& key) {
    int n = 0;
    if (JubDialogManager::Instance)
        for (auto* p : JubDialogManager::Instance->existPopupList)
            if (p->popupKey == key) ++n;
    return n;
}

// Matches a fragment, not the whole text, and skips texts on inactive objects, which the search
// may still return.
bool TextShown(const std::string& fragment) {
    for (auto* text : engine::FindObjectsOfType<engine::Text>())
        if (text->gameObject()->activeInHierarchy() && text->text().find(fragment) != std::string::npos) return true;
    return false;
}

class MarketLevelFlow : public ::testing::Test {
protected:
    // TutorialDone runs ahead of GameScenes::Boot so that the scenes come up with the tutorial
    // already behind the player. Tests that want the tutorial lower CurFtueStep again after ToLot.
    MarketLevelFlow()
        : h_({}, [this](engine::Runtime& rt) {
              test_player::TutorialDone();
              if (before_) before_();
              GameScenes::Boot(rt);
          }),
          ui_(h_) {
        // Every video asked for through the SDK counts as watched, so a tap on a video button
        // leads straight to its reward.
        engine::PublisherSdk::Get().SetVideoDecision([] { return engine::VideoOutcome::Watched; });
    }

    // The helpers that use ASSERT macros return void because gtest requires it. A fatal failure
    // leaves only the helper, and the test body goes on with its next line.
    void ToLot() {
        ASSERT_TRUE(h_.StepUntil([this] { return ui_.IsTappable(GameLoadingPopup::StartBtn); }, 20.0));
        ASSERT_TRUE(ui_.Tap(GameLoadingPopup::StartBtn)) << ui_.last();
        ASSERT_TRUE(h_.StepUntil([] { return !GameManager::InLoading && GameCarsSellManager::Instance; }, 10.0));
        if (!shippedSpaces_) UseSpaces();
        h_.Step(2);
    }
    static void UseSpaces() {
        auto& rows = GameData::Instance().AllCarSpaceGldList;
        rows.clear();
        // Seats count from 0 and Index from 1: seat 3 is the row with Index 4, which asks 300 gold
        // and popularity 1. The tests name seats by number, so reordering kSpaces changes what
        // they check.
        for (size_t i = 0; i < kSpaces.size(); ++i) {
            auto row = std::make_shared<CarSpaceGld>();
            row->Index = static_cast<int>(i) + 1;
            row->UnLock = kSpaces[i].mustBuyOpen;
            row->Popularity = kSpaces[i].popularity;
            row->Money = kSpaces[i].money;
            rows.push_back(row);
        }
    }
    void EnterScene() {
        // Lets a load still under way finish before asking for the next scene; one test comes here
        // again after going back to the lot.
        ASSERT_TRUE(h_.StepUntil([] { return !GameManager::InLoading; }, 10.0));
        GameManager::EnterScene(MarketLevelScene);
        ASSERT_TRUE(h_.StepUntil([] { return Manager::Instance && !GameManager::InLoading; }, 15.0));
        h_.Advance(0.3);
    }
    Manager& S() { return *Manager::Instance; }
    // Null means either no holder or a holder without a car, so callers needn't tell them apart.
    // The seat isn't range-checked and must be below the size of GameUsedCarItems.
    std::shared_ptr<CarData> CarIn(int seat) {
        auto& holder = S().GameUsedCarItems[static_cast<size_t>(seat)];
        return holder ? holder->m_SelfCarData : nullptr;
    }
    // Until the spaces the last frames set moving have settled.
    void SettleSpaces() {
        // The scene needs frames to start its animations. Without these two steps the wait below
        // could succeed at once, while AnimatingSpaces is still 0.
        h_.Step(2);
        ASSERT_TRUE(h_.StepUntil([this] { return S().AnimatingSpaces() == 0 && Manager::tCanSwitch; }, 10.0));
        h_.Advance(0.2);
    }
    // Calls the scene directly instead of tapping a row, then lets 2.2 seconds run so that the
    // switch is over before the next input.
    void Select(int seat) {
        S().SelectCarSpace(seat);
        h_.Advance(2.2);
    }
    float Gold() const { return JubKeys::GetCurrency(JubKeys::GoldKey); }
    // Taps the narrator's lines on until it closes.
    void ReadDialog() {
        ASSERT_TRUE(h_.StepUntil([] { return engine::FindObjectOfType<GameDialogPopup>() != nullptr; }, 10.0));
        while (engine::FindObjectOfType<GameDialogPopup>()) {
            // A line can be tapped on only once CurState is 1. The popup may also close during the
            // wait, so its absence ends the wait too and is checked again before the tap.
            ASSERT_TRUE(h_.StepUntil([] {
                auto* d = engine::FindObjectOfType<GameDialogPopup>();
                return !d || d->CurState == 1;
            }, 10.0));
            if (!engine::FindObjectOfType<GameDialogPopup>()) break;
            h_.Advance(0.3);
            ASSERT_TRUE(ui_.Tap(GameDialogPopup::BgBtn)) << ui_.last();
            h_.Advance(0.6);
        }
    }
    void TapHand() {
        ASSERT_TRUE(h_.StepUntil([this] { return ui_.IsTappable(GameFtueHandPopup::TipBtn); }, 10.0));
        ASSERT_TRUE(ui_.Tap(GameFtueHandPopup::TipBtn)) << ui_.last();
        // This wait is not asserted: if the hand is still tappable after 3 seconds, the helper
        // simply returns.
        h_.StepUntil([this] { return !ui_.IsTappable(GameFtueHandPopup::TipBtn); }, 3.0);
    }

    // Members are built in declaration order. before_ must exist before h_, whose boot callback
    // reads it, and h_ before ui_, which is constructed from it.
    std::function<void()> before_;
    bool shippedSpaces_ = false;
    Harness h_;
    UiDriver ui_;
};

TEST_F(MarketLevelFlow, FirstRunOffersWaitForTheirModelsAndSurviveARestart) {
    ToLot();
    GameManager::EnterScene(MarketLevelScene);
    // The loading screen stays up until every car model is built.
    bool early = false;
    ASSERT_TRUE(h_.StepUntil([&] {
        // Runs on each polled frame but looks at the models only once loading is over, so a
        // handler not yet built at that moment sets early. Inactive children are included, so a
        // hidden model counts as well.
        if (Manager::Instance && !GameManager::InLoading)
            for (const auto& holder : S().GameUsedCarItems)
                for (auto* handler : holder->gameObject()->GetComponentsInChildren<GameCarHandler>(true))
                    early = early || !handler->Inited();
        return Manager::Instance && !GameManager::InLoading;
    }, 20.0));
    EXPECT_FALSE(early);
    ASSERT_TRUE(S().SetUpDone());
    ASSERT_EQ(S().GameUsedCarItems.size(), kSpaces.size());
    ASSERT_EQ(S().GameCarSpaceLists.size(), kSpaces.size());

    const char* firstTypes[] = {"1003000", "1001000", "1004000"};
    // Type and price for each seat, kept outside the scene so they can be compared after the
    // restart.
    std::map<int, std::pair<std::string, int>> offered;
    for (int i = 0; i < 3; ++i) {
        auto car = CarIn(i);
        ASSERT_TRUE(car) << i;
        EXPECT_EQ(car->Type, firstTypes[i]);
        ASSERT_TRUE(car->carAttrition);
        offered[i] = {car->Type, car->BuyPrice};
    }
    EXPECT_EQ(CarIn(0)->BuyPrice, 2000);
    EXPECT_EQ(CarIn(1)->BuyPrice, 2000);
    // The third is priced by the factor times the type's price, cut after the product.
    const int base = GameData::Instance().CarReallyPrice(*CarIn(2));
    // The factor lies between 0.8 and 1.2. For a base of 10000 the price may run from 7999 to
    // 12000; the extra 1 at the bottom leaves room for float rounding.
    EXPECT_GE(CarIn(2)->BuyPrice, static_cast<int>(0.8f * static_cast<float>(base)) - 1);
    EXPECT_LE(CarIn(2)->BuyPrice, static_cast<int>(1.2f * static_cast<float>(base)));
    for (int i = 3; i < 6; ++i) EXPECT_FALSE(CarIn(i)) << "a locked space holds no car";

    // ToLot puts the fixture table in place again before the scene is entered, so the seats line
    // up with those recorded above.
    h_.Restart();
    ToLot();
    EnterScene();
    for (const auto& [seat, offer] : offered) {
        ASSERT_TRUE(CarIn(seat));
        EXPECT_EQ(CarIn(seat)->Type, offer.first);
        EXPECT_EQ(CarIn(seat)->BuyPrice, offer.second);
    }
}

TEST_F(MarketLevelFlow, ABoughtCarIsNumberedDrivesOffAndGoesToTheRepairRoom) {
    ToLot();
    EnterScene();
    Select(1);
    auto car = CarIn(1);
    ASSERT_TRUE(car);
    // Taken before the tap, because the purchase writes its own stamp; the check below allows the
    // two to differ by 2.
    const std::int64_t stamp = Manager::DateTimeToTimeStamp(engine::Clock::Now());
    ASSERT_TRUE(ui_.Tap("SelectYesBtn")) << ui_.last();
    // A second press during the purchase buys nothing more.
    S().OnBtnClickEvent("SelectYesBtn");
    EXPECT_EQ(Manager::AllCarSales(), 1);
    EXPECT_EQ(car->BuyCarNum, 1);
    EXPECT_NEAR(static_cast<double>(std::stoll(car->BuyTimeStamp)), static_cast<double>(stamp), 2.0);
    EXPECT_EQ(GameData::CurFtueStep.Get(), test_player::TutorialDoneStep) << "step 1 is written only below it";
    ASSERT_TRUE(GameData::Instance().SaveData->AllCarDic.contains("1"));
    EXPECT_FALSE(GameData::Instance().SaveData->MarketCarDic["0"]["1"]) << "the offer left the market";
    EXPECT_EQ(GameData::CurCar, car);
    EXPECT_EQ(GameRepairRoomManager::CurSceneType, 0);

    // The icon is rendered first, then the car drives off and the space empties for ten minutes.
    ASSERT_TRUE(h_.StepUntil([&] { return GameCarScreenImage::LoadSprite(*car) != nullptr; }, 5.0));
    ASSERT_TRUE(h_.StepUntil([] { return Manager::SpaceState(1) == CarSpaceState::Empty; }, 5.0));
    // Only the index is filled in, so the timer it returns is found by index and not through the
    // scene's own record.
    CarMarketItem record;
    record.index = 1;
    const double minutes = (record.Timer() - engine::Clock::Now()).TotalMinutes();
    // The clock has run since the space emptied, so slightly less than ten minutes remain; 9.8
    // allows 12 seconds for that.
    EXPECT_GT(minutes, 9.8);
    EXPECT_LE(minutes, 10.0);
    ASSERT_TRUE(h_.StepUntil([] { return GameRepairRoomManager::Instance && !GameManager::InLoading; }, 15.0));
    EXPECT_EQ(GameData::CurCar, car);
}

TEST_F(MarketLevelFlow, EmptySpacesRefillOnlyWhileTheSceneRunsAndLeavingGoesToTheLot) {
    ToLot();
    EnterScene();
    // An empty space counts down in its row and on the panel, then receives a car.
    Manager::SetCarSpaceState(2, CarSpaceState::Empty);
    Manager::Record(2)->carData = nullptr;
    // Select uses up 2.2 of the 90 seconds, leaving about 87, which reads as 01:27. The "01:"
    // prefix holds as long as at least 60 seconds remain.
    Manager::Record(2)->SetTimer(engine::Clock::Now().AddSeconds(90));
    Select(2);
    h_.Step(2);
    EXPECT_EQ(S().GameCarSpaceLists[2]->Timertxt->text().substr(0, 3), "01:");
    EXPECT_EQ(S().LockTxt->text().substr(0, 3), "01:");
    // Jumps past the 87 or so seconds left, so the space is due when SettleSpaces steps the next
    // frames.
    h_.AdvanceClock(120);
    SettleSpaces();
    EXPECT_EQ(Manager::SpaceState(2), CarSpaceState::Full);
    ASSERT_TRUE(CarIn(2));

    ASSERT_TRUE(ui_.Tap("BackBtn")) << ui_.last();
    ASSERT_TRUE(h_.StepUntil([] { return GameCarsSellManager::Instance && !GameManager::InLoading; }, 15.0));
    EXPECT_FALSE(GameRepairRoomManager::Instance);
    // Away from the scene a due space waits.
    Manager::SetCarSpaceState(0, CarSpaceState::Empty);
    Manager::Record(0)->carData = nullptr;
    // Already five seconds overdue, so nothing but the absence of the scene can keep the space
    // empty during the next two seconds.
    Manager::Record(0)->SetTimer(engine::Clock::Now().AddSeconds(-5));
    h_.Advance(2.0);
    EXPECT_EQ(Manager::SpaceState(0), CarSpaceState::Empty);
    EnterScene();
    SettleSpaces();
    EXPECT_EQ(Manager::SpaceState(0), CarSpaceState::Full);
}

TEST_F(MarketLevelFlow, EveryFifthChangeBringsARewardCarAndStaminaRunsOutIntoThePopup) {
    ToLot();
    // Ordinary draws never take the first two wear rows.
    auto& wear = GameData::Instance().AllCarAttritionList;
    wear[0]->weight = 0;
    wear[1]->weight = 0;
    EnterScene();
    GameCurLevelPopup::CurLevelVITCount.Set(10);
    const engine::DateTime before = GameCurLevelPopup::CurLevelVITTimer();

    // Stamina and videos count together; the fifth change draws from the first two wear rows.
    const bool byStamina[] = {true, false, true, false, true};
    // Turns 0, 2 and 4 tap the stamina button; the other two report a watched video directly and
    // cost no stamina. From 10 the count goes 9, 9, 8, 8, 7.
    for (int n = 0; n < 5; ++n) {
        if (byStamina[n]) ASSERT_TRUE(ui_.Tap("VitBtn_Change")) << ui_.last();
        else S().OnChangeCarRvResult(true);
        if (n == 0) {
            // Spent from the full 10: the refill clock restarts three minutes ahead.
            const double ahead = (GameCurLevelPopup::CurLevelVITTimer() - engine::Clock::Now()).TotalMinutes();
            // The tolerance is in minutes: 0.02 is 1.2 seconds, enough for the frames around the
            // tap.
            EXPECT_NEAR(ahead, 3.0, 0.02);
            EXPECT_NE(GameCurLevelPopup::CurLevelVITTimer(), before);
        }
        SettleSpaces();
        // Read only after settling, when the new car is in its record. Since rows 0 and 1 have
        // weight 0, an index of 0 or 1 can come only from the reward draw.
        const int wearRow = Manager::Record(0)->attritionIndex();
        if (n < 4) EXPECT_GE(wearRow, 2) << n;
        else EXPECT_LE(wearRow, 1);
    }
    EXPECT_EQ(GameCurLevelPopup::CurLevelVITCount.Get(), 7);
    // The fifth change sets the count back to 0, so the next change starts a new round of five.
    EXPECT_EQ(S().ChangeCarRVCount(), 0);
    EXPECT_TRUE(TextShown("5 "));

    // The count belongs to the space index on every level.
    ASSERT_TRUE(ui_.Tap("VitBtn_Change")) << ui_.last();
    SettleSpaces();
    GameCurLevelPopup::lastSelectLevel.Set(3);
    // The count made on level 0 is read while level 3 is selected and is still 1. The level is
    // then put back for the rest of the test.
    EXPECT_EQ(S().ChangeCarRVCount(), 1);
    GameCurLevelPopup::lastSelectLevel.Set(0);

    // From 11 the refill clock is left alone.
    GameCurLevelPopup::CurLevelVITCount.Set(11);
    const engine::DateTime held = GameCurLevelPopup::CurLevelVITTimer();
    ASSERT_TRUE(ui_.Tap("VitBtn_Change")) << ui_.last();
    SettleSpaces();
    // What counts is the amount before spending: 11 to 10 keeps the timer exactly, while 10 to 9
    // above restarted it.
    EXPECT_EQ(GameCurLevelPopup::CurLevelVITCount.Get(), 10);
    EXPECT_EQ(GameCurLevelPopup::CurLevelVITTimer(), held);

    // None left: the stamina popup instead, where 99 gems buy nothing.
    GameCurLevelPopup::CurLevelVITCount.Set(0);
    // Type and price joined into one string stand for the offer, so a swapped car would show in
    // the comparison below.
    const std::string typeBefore = CarIn(0)->Type + std::to_string(CarIn(0)->BuyPrice);
    ASSERT_TRUE(ui_.Tap("VitBtn_Change")) << ui_.last();
    h_.Advance(0.5);
    EXPECT_EQ(PopupCount("GameCurVITAddPopup"), 1);
    EXPECT_EQ(S().AnimatingSpaces(), 0);
    EXPECT_EQ(CarIn(0)->Type + std::to_string(CarIn(0)->BuyPrice), typeBefore);
    JubKeys::SetCurrency(JubKeys::GemKey, 99);
    ASSERT_TRUE(ui_.Tap("GemAddVITBtn")) << ui_.last();
    h_.Step(2);
    EXPECT_TRUE(TextShown(GameLocalization::Get("txt_tip_notenough_gem")));
    EXPECT_EQ(JubKeys::GetCurrency(JubKeys::GemKey), 99.0f);
    // A video fills up five and closes the popup.
    ASSERT_TRUE(ui_.Tap("RvAddVITBtn")) << ui_.last();
    ASSERT_TRUE(h_.StepUntil([] { return !PopupOpen("GameCurVITAddPopup"); }, 8.0));
    h_.Step(2);
    // The count was 0, so the video's five are all there is. It is read after the popup has closed
    // and two more frames have run.
    EXPECT_EQ(GameCurLevelPopup::CurLevelVITCount.Get(), 5);
    EXPECT_FALSE(S().ClickAddVIT);
}

TEST_F(MarketLevelFlow, LockedSpacesAskGoldThenPopularityAndOpenWithABlinkAndARollIn) {
    ToLot();
    // These amounts sort the locked seats: 3 can be opened (300 gold, popularity 1), 4 lacks
    // popularity (5000) and 5 lacks gold (999999). They are set before entering, so the rows show
    // them without a call to UpdateUIState.
    JubKeys::SetCurrency(JubKeys::GoldKey, 1000);
    JubKeys::SetCurrency(JubKeys::PopKey, 10);
    EnterScene();
    // The row names what is missing: popularity first, then gold, then that it can be opened.
    auto* row = S().GameCarSpaceLists[4].Get();
    EXPECT_EQ(row->LockNumtxt->text(), "≥ 5000");
    // 6000 clears the 5000 that seat 4 asks, so its row moves on to gold, where 50 is short of
    // 100. Changing a currency here is followed by UpdateUIState to redraw the rows.
    JubKeys::SetCurrency(JubKeys::PopKey, 6000);
    JubKeys::SetCurrency(JubKeys::GoldKey, 50);
    S().UpdateUIState();
    EXPECT_EQ(row->LockNumtxt->text(), "≥ 100");
    // Back to the starting amounts; the purchases below count on exactly 1000 gold.
    JubKeys::SetCurrency(JubKeys::GoldKey, 1000);
    JubKeys::SetCurrency(JubKeys::PopKey, 10);
    S().UpdateUIState();
    EXPECT_EQ(S().GameCarSpaceLists[3]->LockNumtxt->text(), GameLocalization::Get("txt_tip_can_unlock"));

    // Seat 5 is short of gold only and seat 4 of popularity only, so each press can meet just one
    // refusal.
    Select(5);
    ASSERT_TRUE(ui_.Tap("LockBtn")) << ui_.last();
    h_.Advance(0.5);
    EXPECT_TRUE(PopupOpen("GameCurrencyNotEnoughPopup")) << "gold short: the top-up offer";
    for (auto* popup : JubDialogManager::Instance->existPopupList) popup->ClosePopup();
    h_.Advance(1.0);

    Select(4);
    ASSERT_TRUE(ui_.Tap("LockBtn")) << ui_.last();
    h_.Step(2);
    EXPECT_TRUE(TextShown(GameLocalization::Get("txt_tip_notenough_popularity")));
    EXPECT_TRUE(Manager::IsLockedSpace(4));
    EXPECT_EQ(Gold(), 1000.0f);

    Select(3);
    auto* marker = S().GameCarSpaceItemList[3].Get();
    ASSERT_TRUE(ui_.Tap("LockBtn")) << ui_.last();
    // A second press while it opens takes nothing more.
    S().OnBtnClickEvent("LockBtn");
    bool blinked = false;
    // Steps one frame at a time, because a blink is seen only on frames where the sign's x scale
    // is exactly 0; a longer Advance could pass over it.
    for (int i = 0; i < 30; ++i) {
        h_.Step(1);
        blinked = blinked || (marker && marker->UnLock && marker->UnLock->transform()->localScale().x == 0.0f);
    }
    EXPECT_TRUE(blinked);
    EXPECT_EQ(Gold(), 1000.0f) << "the gold goes after a second";
    h_.Advance(0.7);
    // 1000 less the 300 of seat 3. The check is repeated after settling, where a second charge
    // would show as 400.
    EXPECT_EQ(Gold(), 700.0f);
    SettleSpaces();
    EXPECT_EQ(Gold(), 700.0f);
    EXPECT_EQ(Manager::SpaceState(3), CarSpaceState::Full);
    ASSERT_TRUE(CarIn(3));
    // The car must come to rest exactly on its place once the roll-in ends, not merely near it.
    EXPECT_EQ(S().GameUsedCarItems[3]->transform()->localPosition(), S().SpacePosition(3));
}

TEST_F(MarketLevelFlow, SwipesAndTheNearestCarMoveTheSelection) {
    ToLot();
    EnterScene();
    Select(1);
    // Each row starts from the seat the last one left. A swipe must exceed 100 units: 100 stays at
    // 1, 101 to the right goes to 0, a second 101 stays there without wrapping round, -101 returns
    // to 1 and -100 changes nothing.
    const struct {
        float dx;
        int expected;
    } swipes[] = {{100.0f, 1}, {101.0f, 0}, {101.0f, 0}, {-101.0f, 1}, {-100.0f, 1}};
    for (const auto& swipe : swipes) {
        // Right of the list of spaces, over the scene itself.
        ui_.Drag({500.0f, 700.0f}, {500.0f + swipe.dx, 700.0f});
        h_.Advance(2.2);
        EXPECT_EQ(Manager::SelectIndex, swipe.expected) << swipe.dx;
        // The left arrow goes away at seat 0, where nothing lies further left; the right one
        // stays, as seats 0 and 1 both have neighbours above them.
        EXPECT_EQ(S().leftBtn->activeSelf(), swipe.expected > 0) << swipe.dx;
        EXPECT_TRUE(S().rightBtn->activeSelf());
    }
    // From space 1, spaces 0 and 2 both hold cars: the lower wins.
    S().CutCarSpace();
    h_.Advance(2.2);
    EXPECT_EQ(Manager::SelectIndex, 0);
    // Starting again from the same seat shows that the tie goes to the lower index every time,
    // whatever was selected before.
    Select(1);
    S().CutCarSpace();
    h_.Advance(2.2);
    EXPECT_EQ(Manager::SelectIndex, 0);
}

TEST_F(MarketLevelFlow, TheTutorialBuysOnTheShippedTableAndOpensTheRepairRoom) {
    // Must be set before ToLot, which reads it to decide whether to replace the table.
    shippedSpaces_ = true;
    ToLot();
    ASSERT_GT(GameData::Instance().AllCarSpaceGldList.size(), kSpaces.size()) << "the shipped table again";
    // Set before the scene is entered, so that it opens with the tutorial at this step.
    GameData::CurFtueStep.Set(30000);
    GameManager::EnterScene(MarketLevelScene);
    ASSERT_TRUE(h_.StepUntil([] { return Manager::Instance && !GameManager::InLoading; }, 20.0));
    // Steps 30000 and 30010 point at spaces the shipped table keeps locked: the purchase is refused and
    // the tutorial goes on.
    for (int step : {30000, 30010}) {
        ReadDialog();
        TapHand();
        // Waits for the step to move on rather than for a sale, since the refused purchase leaves
        // AllCarSales at 0.
        ASSERT_TRUE(h_.StepUntil([step] { return GameData::CurFtueStep.Get() != step; }, 10.0));
        EXPECT_EQ(Manager::AllCarSales(), 0);
        EXPECT_TRUE(GameManager::Instance->CurEventSystem->enabled()) << "input is back once the purchase is over";
    }
    ASSERT_EQ(GameData::CurFtueStep.Get(), 30020);
    // Set to true beforehand so that finding it false at step 40000 proves the tutorial cleared
    // it.
    GameCurLevelPopup::OpenMap = true;
    // Step 30020 takes two rounds of dialog and hand before the tutorial reaches 40000.
    ReadDialog();
    TapHand();
    ReadDialog();
    TapHand();
    ASSERT_TRUE(h_.StepUntil([] { return GameData::CurFtueStep.Get() == 40000; }, 10.0));
    EXPECT_FALSE(GameCurLevelPopup::OpenMap);
    ASSERT_TRUE(h_.StepUntil([] { return GameRepairRoomManager::Instance && !GameManager::InLoading; }, 20.0));
    EXPECT_TRUE(GameManager::Instance->CurEventSystem->enabled());
}

TEST_F(MarketLevelFlow, ATutorialPurchaseThatLeavesTheSceneGivesInputBack) {
    ToLot();
    // Here the fixture table is in use, so the first space is open and the tutorial's purchase
    // goes through instead of being refused.
    GameData::CurFtueStep.Set(30000);
    EnterScene();
    ReadDialog();
    TapHand();
    // The open first space sells its car: the scene drives it off and leaves while input is off.
    ASSERT_TRUE(h_.StepUntil([] { return GameRepairRoomManager::Instance && !GameManager::InLoading; }, 20.0));
    EXPECT_EQ(Manager::AllCarSales(), 1);
    // The tutorial moves one step on, from 30000 to 30010, even though the sale takes the player
    // out of the market scene.
    EXPECT_EQ(GameData::CurFtueStep.Get(), 30010);
    // Checked in the repair room, after the market scene has been left: input must not stay off
    // because the scene that was waiting on the purchase is gone.
    EXPECT_TRUE(GameManager::Instance->CurEventSystem->enabled());
}

}  // namespace
