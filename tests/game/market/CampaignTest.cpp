// The ways into the buy scene, played over the shipped data: the stage carousel with its cards, locks,
// badges and pictures, the stage list, and the discount sale's popup and main-UI button.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/sdk/PublisherSdk.h"
#include "engine/testing/Harness.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Text.h"
#include "game/frame/GameLoadingPopup.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameScenes.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubKeys.h"
#include "game/frame/framework/JubPopupBase.h"
#include "game/market/CarSale.h"
#include "game/market/GameBuySceneManager.h"
#include "game/market/GameCarSalePopup.h"
#include "game/market/GameCurIndexParentItem.h"
#include "game/market/GameCurItem.h"
#include "game/market/GameCurListItem.h"
#include "game/market/GameCurListPopup.h"
#include "game/market/GameCurViewItem.h"
#include "game/market/GameCurViewPopup.h"
#include "game/messages/MessageItem.h"
#include "game/platform/GameKestraEvent.h"
#include "game/platform/JubAdsBtnRv.h"
#include "game/progression/GameTaskControl.h"
#include "game/state/GameData.h"
#include "tests/game/ChineseDevice.h"

namespace {

using engine::testing::Harness;
using engine::testing::UiDriver;

// Looks through the manager's list of existing popups by exact key. Before the manager exists the
// answer is simply no.
bool PopupOpen(const std::string& key) {
    if (!JubDialogManager::Instance) return false;
    for (auto* p : JubDialogManager::Instance->existPopupList)
        if (p->popupKey == key) return true;
    return false;
}

// Each test begins on the lot with the tutorial step at 90001, 100000 gold and popularity level 2.
// Many tests change rows of the stage data and do so before opening a popup, so that its cards are
// built from the changed values.
class Campaign : public ::testing::Test {
protected:
    // EXPECT is used throughout because gtest's ASSERT macros return from the function and cannot
    // be used in a constructor.
    Campaign() : h_(test_language::Chinese(), [](engine::Runtime& rt) { GameScenes::Boot(rt); }), ui_(h_) {
        engine::PublisherSdk::Get().SetVideoDecision([] { return engine::VideoOutcome::Watched; });
        EXPECT_TRUE(h_.StepUntil([this] { return ui_.IsTappable(GameLoadingPopup::StartBtn); }, 20.0));
        // Stored before the start button is tapped, since leaving the loading screen is what
        // routes the player by this step.
        GameData::CurFtueStep.Set(90001);
        // Today's login reward taken, so the calendar does not open over the lot.
        GameData::Instance().SetDailyLoginTime(engine::Clock::Today());
        EXPECT_TRUE(ui_.Tap(GameLoadingPopup::StartBtn));
        EXPECT_TRUE(h_.StepUntil([] { return !GameManager::InLoading; }, 10.0));
        // Popularity level 2 (460 and up): chapters 1 and 2 are open.
        JubKeys::SetCurrency(JubKeys::PopKey, 500);
        // Set after loading. Later checks such as 100000 - 1234 count from this amount.
        JubKeys::SetCurrency(JubKeys::GoldKey, 100000);
    }
    // Works from the lot, where the button is. Returns null if the popup did not open, and the
    // pointer is good only until that popup closes, so tests call this again after ClosePopup().
    GameCurViewPopup* OpenCarousel() {
        EXPECT_TRUE(ui_.Tap("RecycleCarBtn")) << ui_.last();
        h_.Advance(1.0);
        return engine::FindObjectOfType<GameCurViewPopup>();
    }
    // Takes the stage number, which starts at 1, while the vector starts at 0: Card(popup, 7)
    // reads element 6.
    GameCurViewItem* Card(GameCurViewPopup* popup, int index) {
        return popup->gameCurViewItems[static_cast<size_t>(index - 1)].Get();
    }
    float Gold() const { return JubKeys::GetCurrency(JubKeys::GoldKey); }

    Harness h_;
    UiDriver ui_;
};

TEST_F(Campaign, ChaptersOpenWithThePopularityLevel) {
    auto* popup = OpenCarousel();
    ASSERT_TRUE(popup);
    ASSERT_GE(popup->curIndexParentItems.size(), 3u);
    EXPECT_TRUE(popup->curIndexParentItems[0]->CanUnLock());
    EXPECT_TRUE(popup->curIndexParentItems[1]->CanUnLock());
    // The parent items are the chapters. Level 2 opens the first two, so element 2 is the first
    // closed one and its label names level 3.
    EXPECT_FALSE(popup->curIndexParentItems[2]->CanUnLock());
    EXPECT_EQ(popup->curIndexParentItems[2]->LockLevelTxt->text(), "3级解锁");
    EXPECT_TRUE(Card(popup, 6)->CanUnLock());
    // Cards 6 and 7 lie on either side of the border between the second and third chapters.
    EXPECT_FALSE(Card(popup, 7)->CanUnLock());
    EXPECT_EQ(popup->gameCurViewItems.size(), GameData::Instance().AllCurGLDOder.size() + 1) << "and coming soon";

    // A closed chapter's card takes nothing.
    GameCurViewPopup::SetlastSelectLevel(6);
    // lastSelectLevel counts from 0, so the 6 stored just before selects card 7. InitUI then lays
    // the strip out around it.
    popup->InitUI(0);
    h_.Advance(0.1);
    Card(popup, 7)->GotoCur();
    // Longer than the 1.4 s that an accepted press waits before changing the scene, so a wrongly
    // accepted one would show in the checks below.
    h_.Advance(1.6);
    EXPECT_EQ(Gold(), 100000.0f);
    EXPECT_EQ(GameManager::CurSceneIndex, static_cast<int>(SceneId::CarsSell));
}

TEST_F(Campaign, TheGoButtonChecksTheWholePriceAndTakesATenthOnce) {
    GameData::Instance().AllCurGLDOder.get(1)->CurPrice = 20000;
    // One short of the price but far above the deposit of 2000. A check of the deposit alone would
    // let this press through.
    JubKeys::SetCurrency(JubKeys::GoldKey, 19999);
    auto* popup = OpenCarousel();
    ASSERT_TRUE(popup && popup->CurrentCard());
    EXPECT_EQ(popup->CurrentCard()->SelfCur->index, 1) << "the first open new stage";
    EXPECT_EQ(popup->CurrentCard()->EarnPriceTxt->text(), "定金2,000");
    ASSERT_TRUE(ui_.Tap("GoBtn")) << ui_.last();
    h_.Advance(0.5);
    EXPECT_TRUE(PopupOpen("GameCurrencyNotEnoughPopup"));
    EXPECT_EQ(Gold(), 19999.0f);
    for (auto* p : JubDialogManager::Instance->existPopupList)
        if (p->popupKey == "GameCurrencyNotEnoughPopup") p->ClosePopup();
    h_.Advance(0.5);

    JubKeys::SetCurrency(JubKeys::GoldKey, 20000);
    // Remembers the log's length so that the search further down sees only events sent from here
    // on.
    const size_t sent = GameKestraEvent::Sent().size();
    ASSERT_TRUE(ui_.Tap("GoBtn")) << ui_.last();
    // The second press goes straight to the card, so it is the card's own guard that is tested and
    // not whether the button still takes taps.
    popup->CurrentCard()->GotoCur();
    h_.Advance(1.0);
    // 20000 less one tenth of the price, 2000. A second deposit would leave 16000.
    EXPECT_EQ(Gold(), 18000.0f) << "one deposit for two presses";
    EXPECT_EQ(GameManager::CurSceneIndex, static_cast<int>(SceneId::CarsSell)) << "the scene waits 1.4 s";
    ASSERT_TRUE(h_.StepUntil([] { return GameBuySceneManager::Instance && !GameManager::InLoading; }, 10.0));
    EXPECT_EQ(GameBuySceneManager::CurLevel, 1);
    bool entered = false;
    // Label and result must be found in the same event; a matching label with another result does
    // not count.
    for (size_t i = sent; i < GameKestraEvent::Sent().size(); ++i)
        entered = entered || (GameKestraEvent::Sent()[i].label == "kestra_game_gamemap" &&
                              GameKestraEvent::Sent()[i].json.find("\"gameresult\":0") != std::string::npos);
    EXPECT_TRUE(entered);
    h_.Advance(0.1);
    EXPECT_FALSE(GameCurViewItem::IsNew(1)) << "the buy scene marks its stage as seen";
}

TEST_F(Campaign, TheDefaultStartSkipsSeenStagesAndKeepsTheSelectionWhenAllWereSeen) {
    GameCurViewItem::SetNew(1, false);
    GameCurViewItem::SetNew(2, false);
    auto* popup = OpenCarousel();
    // Stages 1 and 2 are marked as seen, so the first new one is stage 3, at position 2 counted
    // from 0.
    EXPECT_EQ(GameCurViewPopup::lastSelectLevel(), 2);
    popup->ClosePopup();
    h_.Advance(1.0);
    // With no new stage left there is nothing to prefer, and the stored selection has to survive
    // the opening.
    for (const auto& [index, row] : GameData::Instance().AllCurGLDOder) GameCurViewItem::SetNew(row->index, false);
    GameCurViewPopup::SetlastSelectLevel(4);
    popup = OpenCarousel();
    EXPECT_EQ(GameCurViewPopup::lastSelectLevel(), 4);
    // Position 4 is stage 5: the stored selection counts from 0 and the stage index from 1.
    EXPECT_EQ(popup->CurrentCard()->SelfCur->index, 5);
}

TEST_F(Campaign, TheStripMovesACardAtATimeAndOnlyCardsNearTheCentreHoldPictures) {
    auto* popup = OpenCarousel();
    const std::string title = popup->TitleTxt->text();
    EXPECT_EQ(title, "第 1 章 - 新手起步");
    // Holds the rule in both directions: a card inside the band must have its picture and one
    // outside must not. It is valid only while the strip rests, because it also demands that the
    // current card sits exactly at 0.
    auto checkPictures = [popup] {
        for (auto& card : popup->gameCurViewItems)
            EXPECT_EQ(card->HasPicture(), std::abs(card->StripWorldX()) < GameCurViewItem::IconBand)
                << card->StripWorldX();
        EXPECT_EQ(std::abs(popup->CurrentCard()->StripWorldX()), 0.0f);
        EXPECT_TRUE(popup->CurrentCard()->HasPicture());
    };
    checkPictures();
    int far = 0;
    for (auto& card : popup->gameCurViewItems) far += card->HasPicture() ? 0 : 1;
    // More than 20 cards without a picture show that pictures really are left out, which the band
    // check alone would not prove if all cards lay inside the band.
    EXPECT_GT(far, 20);

    ASSERT_TRUE(ui_.Tap("RightBtn"));
    popup->SelectIndex(1);  // ignored: the strip is moving
    h_.Advance(0.5);
    // One step from position 0. Had the call during the move counted too, this would be 2.
    EXPECT_EQ(GameCurViewPopup::lastSelectLevel(), 1);
    checkPictures();
    // 1 - 5 gives -4, which is held at the first position, 0.
    popup->SelectIndex(-5);
    EXPECT_EQ(GameCurViewPopup::lastSelectLevel(), 0) << "clamped, no move";

    // The coming-soon card: no information, its own picture, the title stays.
    GameCurViewPopup::SetlastSelectLevel(static_cast<int>(popup->gameCurViewItems.size()) - 2);
    popup->SelectIndex(1);
    h_.Advance(0.5);
    GameCurViewItem* soon = popup->CurrentCard();
    ASSERT_TRUE(soon);
    // The last card stands for no stage, so its stage pointer is null. Code that goes through all
    // the cards has to allow for that.
    EXPECT_EQ(soon->SelfCur, nullptr);
    EXPECT_FALSE(soon->CurMsg->activeSelf());
    EXPECT_TRUE(soon->HasPicture());
    EXPECT_EQ(popup->TitleTxt->text(), title) << "the title stays";
    // Already at the last position, so another step right is held there: with 30 cards the
    // selection stays at 29.
    popup->SelectIndex(1);
    EXPECT_EQ(GameCurViewPopup::lastSelectLevel(), static_cast<int>(popup->gameCurViewItems.size()) - 1);
}

TEST_F(Campaign, BadgesShowTheSaleAndTheVideoUnlockIsKeptWithItsStory) {
    MessageItem message;
    message.CarType = "1003000";
    GameTaskControl::SetSaletTask(message);
    // Changes stage 3's row before the carousel opens. This lock asks for a video, apart from the
    // chapter's lock by popularity.
    GameData::Instance().AllCurGLDOder.get(3)->LockType = 1;
    GameData::Instance().AllCurGLDOder.get(3)->CarTypeID = "1002000";
    auto* popup = OpenCarousel();
    GameCurViewItem* sale = Card(popup, 2);
    // The badge is the text's parent object and is switched as a whole, so its own active flag is
    // read and not that of the text.
    EXPECT_TRUE(sale->SaleText->transform()->parent()->gameObject()->activeSelf());
    // The badge gives the tenths of the price still to be paid: 7 stands for the factor 0.7 used
    // for the sale price.
    EXPECT_EQ(sale->SaleText->text(), "7");
    EXPECT_FALSE(Card(popup, 1)->SaleText->transform()->parent()->gameObject()->activeSelf());

    GameCurViewItem* locked = Card(popup, 3);
    EXPECT_FALSE(locked->BtnState[0]->activeSelf());
    EXPECT_TRUE(locked->BtnRv->gameObject()->activeSelf());
    // The video's outcome is handed in directly. A failed one must leave the stage locked, so it
    // is tried before the successful one.
    locked->OnRvResult(false);
    EXPECT_FALSE(GameCurViewItem::IsUnLock(3));
    locked->OnRvResult(true);
    h_.Advance(0.6);
    EXPECT_TRUE(GameCurViewItem::IsUnLock(3));
    EXPECT_TRUE(locked->BtnState[0]->activeSelf());
    // Queued, or already delivered to the phone by the lot.
    const auto queued = GameManager::NeedAddMessages();
    const auto& phone = GameData::Instance().MessageItemList;
    // A queued message leaves the queue when the lot delivers it, and that may already have
    // happened during the wait, so either place counts.
    EXPECT_TRUE(std::find(queued.begin(), queued.end(), "S_Beatles") != queued.end() ||
                std::any_of(phone.begin(), phone.end(), [](const auto& m) { return m->DialogGroup == "S_Beatles"; }));
    // The key carries the stage number, which keeps one stage's video unlock apart from another's.
    EXPECT_EQ(locked->BtnRv->RvKey, "curUnLock_3");

    // Once the sale's target is met the badge is gone.
    CarSale::NowBuyCount.Set(3);
    popup->ClosePopup();
    h_.Advance(1.0);
    // The popup is closed and opened again so that the badge is decided anew with the purchase
    // count of 3.
    popup = OpenCarousel();
    EXPECT_FALSE(Card(popup, 2)->SaleText->transform()->parent()->gameObject()->activeSelf());
}

TEST_F(Campaign, TheStageListEntersAStageForARoundedDepositOnce) {
    GameData& data = GameData::Instance();
    // A tenth is 1234.5, chosen so that the rounding shows: the gold check below expects 1234 to
    // be taken.
    data.AllCurGLDOder.get(1)->CurPrice = 12345;
    data.AllCurGLDOder.get(1)->CurName = "老款 家轿 车";
    data.AllCurGLDOder.get(2)->LockType = 1;
    ASSERT_TRUE(ui_.Tap("MapBtn"));
    h_.Advance(1.0);
    auto* list = engine::FindObjectOfType<GameCurListPopup>();
    ASSERT_TRUE(list);
    ASSERT_GE(list->GameCurListItems.size(), 3u);
    // Element 2 is the third chapter, closed at popularity level 2.
    GameCurListItem* closed = list->GameCurListItems[2].Get();
    EXPECT_TRUE(closed->IsLocked());
    closed->ClickChildBtn("ShowBdInfo");
    EXPECT_FALSE(closed->IsExpanded()) << "a closed chapter does not expand";

    GameCurListItem* first = list->GameCurListItems[0].Get();
    first->ClickChildBtn("ShowBdInfo");
    h_.Advance(0.5);
    EXPECT_TRUE(first->IsExpanded());
    // The stage entries are collected after the chapter has been expanded and its half second has
    // passed, so they are there to be found.
    auto stages = first->gameObject()->GetComponentsInChildren<GameCurItem>();
    ASSERT_EQ(stages.size(), 3u);
    // The plain spaces in the name come out as no-break spaces, written here as their UTF-8 bytes
    // C2 A0, which keeps the name from wrapping at them.
    EXPECT_EQ(stages[0]->NameTxt->text(), "老款\xC2\xA0家轿\xC2\xA0车");
    EXPECT_EQ(stages[0]->CurTxt->text(), "#1");

    stages[0]->GotoCur();
    // A second press before the scene changes must take nothing: two deposits would leave 97532
    // instead of 98766.
    stages[0]->GotoCur();
    EXPECT_EQ(Gold(), 100000.0f - 1234.0f);
    ASSERT_TRUE(h_.StepUntil([] { return GameBuySceneManager::Instance && !GameManager::InLoading; }, 10.0));
    EXPECT_EQ(GameBuySceneManager::CurLevel, 1);
    EXPECT_FALSE(PopupOpen("GameCurListPopup"));
}

TEST_F(Campaign, TheSalePopupShowsProgressAndPaysItsRewardOnce) {
    MessageItem message;
    message.CarType = "1003000";
    message.RewardDic.set("Gold", 3000);
    message.RewardDic.set("Popularity", 40);
    GameTaskControl::SetSaletTask(message);
    // One short of the target of 3, so the sale is still running and the popup must offer the way
    // to the stage, not the reward.
    CarSale::NowBuyCount.Set(2);
    h_.Advance(0.1);
    EXPECT_TRUE(ui_.IsTappable("SaleBtn"));
    EXPECT_EQ(ui_.TextOf("SaleCountTxt"), "2/3");
    // 245.5 seconds. The extra half second lets the single step that follows pass without the
    // label dropping from 04:05 to 04:04.
    CarSale::SetTimer(engine::Clock::Now().AddSeconds(4 * 60 + 5.5));
    h_.Step();
    EXPECT_EQ(ui_.TextOf("SaleTimerTxt"), "04:05");

    ASSERT_TRUE(ui_.Tap("SaleBtn"));
    h_.Advance(1.0);
    auto* popup = engine::FindObjectOfType<GameCarSalePopup>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->ProgressText->text(), "2/3");
    EXPECT_TRUE(popup->BtnState[0]->activeSelf());
    EXPECT_FALSE(popup->BtnState[1]->activeSelf());
    // A second or more has run since the timer was set, so only the minutes are compared.
    EXPECT_EQ(popup->OderTimerTxt->text().substr(0, 3), "04:");
    EXPECT_EQ(popup->CarOldPriceTxt->text(), "原价： 1.20万");
    // The sale price is 0.7 of the full 12000, that is 8400, formatted by the same function the
    // game uses for amounts.
    EXPECT_EQ(popup->CarPriceTxt->text(), JubKeys::GetStringStr(0.7f * 12000));

    // The go button opens the carousel at the sale's stage.
    ASSERT_TRUE(ui_.Tap("GoCurBtn"));
    h_.Advance(1.0);
    auto* carousel = engine::FindObjectOfType<GameCurViewPopup>();
    ASSERT_TRUE(carousel);
    EXPECT_EQ(carousel->CurrentCard()->SelfCur->CarTypeID, "1003000");
    carousel->ClosePopup();
    h_.Advance(1.0);

    CarSale::NowBuyCount.Set(3);
    h_.Step();
    // Once the count reaches the target the button shows the finished text in place of the
    // remaining time.
    EXPECT_EQ(ui_.TextOf("SaleTimerTxt"), "已完成");
    EXPECT_EQ(ui_.TextOf("SaleCountTxt"), "3/3");
    ASSERT_TRUE(ui_.Tap("SaleBtn"));
    h_.Advance(1.0);
    // The earlier popup is gone, so the old pointer must not be used and the new one is looked up.
    popup = engine::FindObjectOfType<GameCarSalePopup>();
    ASSERT_TRUE(popup);
    // The two states exclude each other: element 0 is shown while the sale runs, element 1 once
    // the target is met.
    EXPECT_FALSE(popup->BtnState[0]->activeSelf());
    EXPECT_TRUE(popup->BtnState[1]->activeSelf());
    const float gold = Gold();
    popup->GetReward(1);
    // The second claim comes before any frame has run, so the popup must refuse it at once and not
    // rely on having closed.
    popup->GetReward(2);
    h_.Advance(1.5);
    EXPECT_FLOAT_EQ(Gold(), gold + 3000);
    // Taking the reward ends the sale: its state returns to 0, and with it the main UI's button
    // disappears.
    EXPECT_EQ(CarSale::State.Get(), 0);
    EXPECT_FALSE(PopupOpen("GameCarSalePopup"));
    EXPECT_FALSE(ui_.IsTappable("SaleBtn"));
}

// Expiry is acted on by the lot and not by the clock alone, so the test lets the sale run out
// inside the buy scene and then goes back.
TEST_F(Campaign, AnExpiredSaleEndsOnlyOnTheLot) {
    MessageItem message;
    message.CarType = "1001000";
    GameTaskControl::SetSaletTask(message);
    GameBuySceneManager::CurLevel = 1;
    GameManager::EnterScene(SceneId::BuyScene);
    ASSERT_TRUE(h_.StepUntil([] { return GameBuySceneManager::Instance && !GameManager::InLoading; }, 10.0));
    // Eleven minutes take the clock past the sale's end. The half second after it gives the buy
    // scene frames in which it could wrongly end the sale.
    h_.AdvanceClock(11 * 60);
    h_.Advance(0.5);
    EXPECT_EQ(CarSale::State.Get(), 1) << "a visit under way may still finish the sale";
    GameManager::EnterScene(SceneId::CarsSell);
    ASSERT_TRUE(h_.StepUntil([] { return !GameManager::InLoading; }, 10.0));
    // The lot needs a moment after loading to notice the expired sale and reset its state.
    h_.Advance(0.1);
    EXPECT_EQ(CarSale::State.Get(), 0);
}

}  // namespace
