// The small refit popups: the race reservation and the part-for-video offer.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubTipMessage.h"
#include "game/platform/JubAdsBtnRv.h"
#include "game/platform/JubAnalysisManager.h"
#include "game/repair/GameRefitBuyPopup.h"
#include "game/repair/GameRefitRacePopup.h"
#include "tests/game/repair/RefitTestSupport.h"

namespace {

using refit_test::RefitApp;

// Counts the analytics events sent under one key, so a test can tell a single report from a
// repeated one.
int Sent(const std::string& key) {
    const auto& events = JubAnalysisManager::Sent();
    return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const auto& e) { return e.key == key; }));
}

// The second tap must not store or report again, yet the player still gets an answer to it.
TEST(RefitPopupsTest, ReservingTheRaceTwiceStoresOnceAndTipsBothTimes) {
    RefitApp app;
    ASSERT_TRUE(app.PlayToLot());
    // This test never enters the repair room, so the popup templates are registered by hand before
    // one is created from its path.
    GameRefitUiControl::RegisterTemplates();
    auto* popup = JubDialogManager::CreatePopup<GameRefitRacePopup>(GameRefitRacePopup::PrefabPath);
    ASSERT_NE(popup, nullptr);
    app.h().Advance(0.5);
    EXPECT_EQ(popup->BtnTxt->text(), "Book the race");
    // Two taps 0.2 seconds apart leave state 1 and one event but two tips, which are both still
    // alive when they are counted.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(app.ui().Tap(GameRefitRacePopup::RaceBtn)) << app.ui().last();
        app.h().Advance(0.2);
    }
    EXPECT_EQ(GameRefitRacePopup::RefitRaceState(), 1);
    EXPECT_EQ(Sent("Custom_game_preoder_tap"), 1);
    EXPECT_EQ(engine::FindObjectsOfType<JubTipMessage>().size(), 2u);
    // The popup is closed and a new one created, so the booked text and the gray button can only
    // come from the stored state, not from the old instance.
    popup->ClosePopup();
    app.h().Advance(1.0);
    auto* again = JubDialogManager::CreatePopup<GameRefitRacePopup>(GameRefitRacePopup::PrefabPath);
    app.h().Advance(0.5);
    EXPECT_EQ(again->BtnTxt->text(), "Booked");
    EXPECT_EQ(again->BtnImage->material, again->UIGray);
}

// The reward callback is called directly, so no video runs and both answers can be given in turn.
TEST(RefitPopupsTest, AWatchedVideoAddsOneUnitOfThePart) {
    RefitApp app;
    ASSERT_TRUE(app.PlayToLot());
    GameRefitUiControl::RegisterTemplates();
    auto* popup = JubDialogManager::CreatePopup<GameRefitBuyPopup>(GameRefitBuyPopup::PrefabPath);
    ASSERT_NE(popup, nullptr);
    // The part is set before the popup gets its first frames.
    popup->SelfData = GameData::Instance().PartDataAllDic.get("10003");
    int answered = 0;
    // The address of the counter serves as the listener's key, and the handler stores the value it
    // receives, so the final 1 is the popup's answer itself.
    popup->BuyResultAc.Add(&answered, [&answered](int v) { answered = v; });
    app.h().Advance(0.5);
    ASSERT_TRUE(popup->RvBtn);
    EXPECT_EQ(popup->RvBtn->RvKey, GameRefitBuyPopup::RvKey);
    // An unrewarded video adds nothing. The amount of 0 is also the baseline that makes the later
    // 1 exactly one added unit.
    popup->RvBtn->OnRewardAc(false);
    EXPECT_EQ(GameData::GetPartAmount("10003"), 0);
    popup->RvBtn->OnRewardAc(true);
    EXPECT_EQ(GameData::GetPartAmount("10003"), 1);
    EXPECT_EQ(answered, 1);
}

}  // namespace
