// The store played from the main UI: tabs, gold packs bought for gems five times a day, the free gem pack
// on its 30-minute countdown and the video packs paying on their last video.

#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/sdk/PublisherSdk.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/frame/framework/JubCurrencyBarControl.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubTipMessage.h"
#include "game/platform/JubAdsBtnRv.h"
#include "game/progression/GameStoreCashItem.h"
#include "game/progression/GameStoreGemItem.h"
#include "game/progression/GameStorePopup.h"
#include "tests/game/progression/ProgressionTestSupport.h"

namespace {

using progression_test::ProgressionGame;

// On the phone, where the videos come from the publisher SDK.
engine::RuntimeOptions Phone() {
    engine::RuntimeOptions o;
    o.device.platform = engine::Platform::Android;
    return o;
}

// The fixture plays each test to the lot first, then works the store through its real buttons.
// GameStorePopup::Instance is the state the helpers share: Pack and PackHeight read it without a
// check, so a test has to call Open before them.
class Store : public ProgressionGame {
protected:
    Store() : ProgressionGame(Phone()) {}
    void SetUp() override { PlayToLot(); }

    // Waits up to 3 seconds for the popup to exist and to accept the back event, then runs two
    // more frames. It uses EXPECT because ASSERT needs a void function, so after a failure it can
    // still return null.
    GameStorePopup* Open(const char* button) {
        EXPECT_TRUE(ui_.Tap(button)) << ui_.last();
        EXPECT_TRUE(h_.StepUntil([] { return GameStorePopup::Instance && GameStorePopup::Instance->handleBackEvent; }, 3.0));
        h_.Step(2);
        return GameStorePopup::Instance.Get();
    }
    void Close() {
        ASSERT_TRUE(ui_.Tap("GameStorePopup/Content/CloseBtn")) << ui_.last();
        // Waiting for the instance to go keeps a following Open from being satisfied by the store
        // that is still closing.
        ASSERT_TRUE(h_.StepUntil([] { return !GameStorePopup::Instance; }, 3.0));
    }
    void TapTab(const char* tab) {
        ASSERT_TRUE(ui_.Tap(tab)) << ui_.last();
        // The packs slide to their tab over time. Reading PackHeight before this wait could catch
        // them midway.
        h_.Advance(0.6);
    }
    // A tap after the buttons' click cool-down.
    bool TapPack(const std::string& path) {
        h_.Advance(0.2);
        // The result is returned, not asserted, because some tests expect the tap to be refused.
        const bool ok = static_cast<bool>(ui_.Tap(path));
        h_.Step(2);
        return ok;
    }
    // Finds a pack by its table index, not by its place in the hierarchy, and gives null when none
    // matches. The pointer belongs to the open popup, so fetch it again after a restart.
    template <class Item>
    Item* Pack(int index) {
        for (auto* item : GameStorePopup::Instance->gameObject()->GetComponentsInChildren<Item>())
            if (item->GldIndex == index) return item;
        return nullptr;
    }
    static std::string CashPath(int i) { return engine::Format("GoldPack_{0}/BuyBtn", i); }
    static std::string RvPath(int i) { return engine::Format("GemPack_{0}/RvBtn", i); }
    float PackHeight() { return GameStorePopup::Instance->PackRoot->anchoredPosition().y; }
};

TEST_F(Store, TheStoreButtonsOpenOnTheirTabAndTheTabsSlideThePacks) {
    ASSERT_TRUE(Open("MainStoreBtn"));
    EXPECT_EQ(GameStorePopup::CurTabIndex, 0);
    EXPECT_FLOAT_EQ(PackHeight(), 0.0f);
    struct Row {
        const char* tab;
        int index;
        float height;
    };
    // The order 2, 1, 0 makes the packs slide both ways, and the first move passes over the middle
    // tab.
    for (const Row& r : {Row{"BtnTabGold", 2, 1590.0f}, Row{"BtnTabGem", 1, 792.0f}, Row{"BtnTabGift", 0, 0.0f}}) {
        TapTab(r.tab);
        EXPECT_EQ(GameStorePopup::CurTabIndex, r.index) << r.tab;
        EXPECT_NEAR(PackHeight(), r.height, 0.5f) << r.tab;
        EXPECT_TRUE(GameStorePopup::Instance->PackScorll->vertical) << "scrolling is back once the move ends";
    }
    Close();

    ASSERT_TRUE(Open("BtnMainStoreGem"));
    EXPECT_EQ(GameStorePopup::CurTabIndex, 1);
    EXPECT_NEAR(PackHeight(), 792.0f, 0.5f);
    GameStorePopup::Show(0);
    EXPECT_EQ(GameStorePopup::CurTabIndex, 1) << "an open store keeps its tab";

    // A second store switches itself off and leaves the open one alone.
    JubDialogManager::CreateNewDialog(GameStorePopup::PrefabPath);
    h_.Step(3);
    EXPECT_EQ(engine::FindObjectsOfType<GameStorePopup>().size(), 1u);
    Close();

    // Index 7 is past the last tab, 2. The second request follows at once and names no tab, and
    // the store must still open on the clamped one.
    GameStorePopup::Show(7);
    GameData::Instance().ShowStorePopup();
    ASSERT_TRUE(h_.StepUntil([] { return GameStorePopup::Instance && GameStorePopup::Instance->handleBackEvent; }, 3.0));
    EXPECT_EQ(GameStorePopup::CurTabIndex, 2) << "clamped to the gold tab";
}

TEST_F(Store, AGoldPackSellsFiveTimesADayForGemsAndRefillsAfterMidnight) {
    // At 25 gems a pack, 120 gems pay for four buys and leave 20, which is too few for a fifth.
    JubKeys::SetCurrency(JubKeys::GemKey, 120);
    Open("BtnMainStoreGem");
    TapTab("BtnTabGold");
    auto* pack = Pack<GameStoreCashItem>(0);
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->RewardTitle->text(), "x10K");
    EXPECT_EQ(pack->PriceText->text(), "25");
    EXPECT_EQ(pack->TipText->text(), "5 purchases left today");

    for (int n = 1; n <= 4; ++n) ASSERT_TRUE(TapPack(CashPath(0))) << ui_.last();
    EXPECT_EQ(Gem(), 20.0f);
    EXPECT_EQ(pack->TipText->text(), "1 purchases left today");

    // Too few gems: the tip and nothing else.
    ASSERT_TRUE(TapPack(CashPath(1))) << ui_.last();
    EXPECT_EQ(Gem(), 20.0f);
    EXPECT_EQ(engine::FindObjectsOfType<JubTipMessage>().size(), 1u);
    // The stored number is the buys left, not the buys made: a refused purchase leaves the second
    // pack at its full 5.
    EXPECT_EQ(engine::Prefs::GetInt("1_storecash_get_1"), 5);

    // The fifth buy takes 100 gems to 75, and five packs of 10,000 make the 50,000 gold checked
    // below.
    JubKeys::SetCurrency(JubKeys::GemKey, 100);
    ASSERT_TRUE(TapPack(CashPath(0))) << ui_.last();
    h_.Advance(2.0);
    EXPECT_EQ(Gold(), 50000.0f);
    EXPECT_EQ(Gem(), 75.0f);
    EXPECT_TRUE(pack->NextDayBtn->activeSelf());
    EXPECT_FALSE(ui_.IsTappable(CashPath(0))) << "the sixth buy of the day is impossible";
    EXPECT_FALSE(TapPack(CashPath(0)));
    EXPECT_EQ(Gem(), 75.0f);

    // The buys left survive a restart; the first refresh after midnight fills the pack again.
    h_.Restart();
    // PlayToLot sets the clock to noon of the same day again, so the stored refill time is still
    // ahead and the sold-out pack stays at 0.
    PlayToLot();
    Open("BtnMainStoreGem");
    TapTab("BtnTabGold");
    EXPECT_EQ(Pack<GameStoreCashItem>(0)->CurCount, 0);
    EXPECT_EQ(Pack<GameStoreCashItem>(1)->CurCount, 5);
    // One second past midnight the refill is due. The store is left open and has to notice this by
    // itself within the 1.2 seconds.
    h_.SetClock(Noon().Date().AddDays(1).AddSeconds(1));
    h_.Advance(1.2);
    EXPECT_EQ(Pack<GameStoreCashItem>(0)->CurCount, 5);
    EXPECT_TRUE(ui_.IsTappable(CashPath(0)));
    // The key holds the next refill, not the last one: after the refill on 11 March it reads
    // midnight of 12 March.
    EXPECT_EQ(engine::Prefs::GetString("1_storecash_time_0"), Noon().Date().AddDays(2).ToString());
}

// Stored counts come from a file a player can edit or a disk can damage: they are read within the
// table's limits. And a pack pays into its bar: with the bar gone nothing is charged.
TEST_F(Store, StoredCountsAreClampedAndAPackWithoutItsBarChargesNothing) {
    // These are written before the store opens. Both refill times lie at the next midnight,
    // because a refill that was due would set the counts to 5 and hide the clamping of 1000 to 5
    // and of -7 to 0.
    engine::Prefs::SetInt("1_storecash_get_0", 1000);
    engine::Prefs::SetString("1_storecash_time_0", engine::Clock::Today().AddDays(1).ToString());
    engine::Prefs::SetInt("1_storecash_get_1", -7);
    engine::Prefs::SetString("1_storecash_time_1", engine::Clock::Today().AddDays(1).ToString());
    JubKeys::SetCurrency(JubKeys::GemKey, 100);
    Open("BtnMainStoreGem");
    TapTab("BtnTabGold");
    EXPECT_EQ(Pack<GameStoreCashItem>(0)->TipText->text(), "5 purchases left today");
    EXPECT_EQ(Pack<GameStoreCashItem>(1)->CurCount, 0);

    // extract takes the gold bar's entry out of the map without destroying it, so the same entry
    // can be put back further down.
    auto held = JubCurrencyBarControl::ExistCurrencyBar.extract(JubKeys::GoldKey);
    ASSERT_FALSE(held.empty());
    engine::LogCapture log;
    ASSERT_TRUE(TapPack(CashPath(0))) << ui_.last();
    EXPECT_EQ(Gem(), 100.0f);
    EXPECT_EQ(Pack<GameStoreCashItem>(0)->CurCount, 5);
    JubCurrencyBarControl::ExistCurrencyBar.insert(std::move(held));

    // The same tap with the bar back goes through, 100 gems to 75 and 5 buys to 4, so the missing
    // bar alone caused the refusal.
    ASSERT_TRUE(TapPack(CashPath(0))) << ui_.last();
    EXPECT_EQ(Gem(), 75.0f);
    EXPECT_EQ(Pack<GameStoreCashItem>(0)->CurCount, 4);
}

TEST_F(Store, TheFreeGemPackPaysTenAndCountsDownThirtyMinutes) {
    // Moves the clock from noon to 10:00 before the store opens, so the countdown has a known
    // start and ends at 10:30.
    h_.SetClock(engine::DateTime(2026, 3, 10, 10, 0, 0));
    Open("BtnMainStoreGem");
    auto* free = Pack<GameStoreGemItem>(0);
    ASSERT_TRUE(free);
    EXPECT_FALSE(free->RvBtn->gameObject()->activeSelf()) << "the free pack needs no video";
    EXPECT_EQ(engine::Prefs::GetInt("1_storegem_get_0"), 1) << "the first display starts full";
    const float before = Gem();
    ASSERT_TRUE(TapPack("GemPack_0/BuyBtn")) << ui_.last();
    h_.Advance(1.1);
    EXPECT_EQ(Gem(), before + 10);
    EXPECT_TRUE(free->NextDayBtn->activeSelf());
    // LastTime is the end of the countdown, not the moment of the last claim: 1800 seconds after
    // 10:00.
    const engine::DateTime end = free->LastTime();
    EXPECT_NEAR((end - engine::DateTime(2026, 3, 10, 10, 0, 0)).TotalSeconds(), 1800.0, 1.0);
    // With 1799 seconds left the label reads 29:59. UpdateUi is called directly so that the text
    // is read at this exact time.
    h_.SetClock(end.AddSeconds(-1799));
    free->UpdateUi();
    EXPECT_EQ(free->NextDayBtnTxt->text(), "29:59");
    // True means the free pack has been taken and is still counting down; it turns false once the
    // pack can be claimed again.
    EXPECT_TRUE(GameStoreGemItem::ShopFreeClick());
    EXPECT_FALSE(TapPack("GemPack_0/BuyBtn")) << "covered while counting down";

    h_.SetClock(engine::DateTime(2026, 3, 10, 10, 30, 1));
    h_.Advance(1.1);
    EXPECT_FALSE(free->NextDayBtn->activeSelf());
    EXPECT_FALSE(GameStoreGemItem::ShopFreeClick());
    ASSERT_TRUE(TapPack("GemPack_0/BuyBtn")) << ui_.last();
    h_.Advance(1.1);
    EXPECT_EQ(Gem(), before + 20);
}

TEST_F(Store, AVideoPackPaysOnItsLastWatchedVideoAndWaitsForTomorrow) {
    Open("BtnMainStoreGem");
    auto* pack = Pack<GameStoreGemItem>(2);
    ASSERT_TRUE(pack);
    // The key counts packs from 1, so index 2 gives 3.
    EXPECT_EQ(pack->RvBtn->RvKey, "Store_Gem_Rv_Btn_3");
    EXPECT_EQ(pack->RvBtn->RvPlace, "钻石_商店钻石80_2次");
    EXPECT_EQ(pack->RvPrgressText->text(), "0/2");
    const float before = Gem();
    // Plays one video to the given outcome. The button may need a moment before it can be tapped,
    // and the 4 seconds afterwards let the video end and report back.
    auto watch = [&](engine::VideoOutcome outcome) {
        // The SDK of the current run: a restart makes a new one.
        engine::PublisherSdk::Get().settings.videoOutcome = outcome;
        ASSERT_TRUE(h_.StepUntil([&] { return ui_.IsTappable(RvPath(2)); }, 5.0));
        ASSERT_TRUE(ui_.Tap(RvPath(2))) << ui_.last();
        h_.Advance(4.0);
    };
    watch(engine::VideoOutcome::Skipped);
    EXPECT_EQ(pack->RvPrgressText->text(), "0/2") << "a closed video counts nothing";
    watch(engine::VideoOutcome::Watched);
    EXPECT_EQ(pack->RvPrgressText->text(), "1/2");
    EXPECT_EQ(engine::Prefs::GetInt("1_storegem_rv_2"), 1);

    // The count carries over a restart.
    h_.Restart();
    PlayToLot();
    Open("BtnMainStoreGem");
    // The old pointer belonged to the popup of the run before the restart.
    pack = Pack<GameStoreGemItem>(2);
    EXPECT_EQ(pack->RvPrgressText->text(), "1/2");
    watch(engine::VideoOutcome::Watched);
    h_.Advance(1.0);
    // The balance was taken before the first video, so 80 is the whole payment for both.
    EXPECT_EQ(Gem(), before + 80);
    EXPECT_EQ(engine::Prefs::GetInt("1_storegem_rv_2"), 0) << "the payment resets the count";
    EXPECT_TRUE(pack->NextDayBtn->activeSelf());
    EXPECT_FALSE(pack->RvBtn->gameObject()->activeSelf());
    EXPECT_EQ(pack->NextDayBtnTxt->text(), "Come back tomorrow");

    // Just past midnight the video button returns and the progress starts again from 0/2.
    h_.SetClock(Noon().Date().AddDays(1).AddSeconds(1));
    h_.Advance(1.2);
    EXPECT_TRUE(pack->RvBtn->gameObject()->activeSelf());
    EXPECT_EQ(pack->RvPrgressText->text(), "0/2");
}

}  // namespace
