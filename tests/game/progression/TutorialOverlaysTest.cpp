// The tutorial's narrator and its hand, tip and drag overlays, as a tutorial routine drives them.

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "game/frame/GameLocalization.h"
#include "game/progression/GameDialogPopup.h"
#include "game/progression/GameFtueDragPopup.h"
#include "game/progression/GameFtueHandPopup.h"
#include "tests/game/lot/LotTestSupport.h"

using namespace lot_test;

namespace {

// Each test creates an overlay over the lot, moves time on, taps or drags, and reads the overlay's
// state. The narrator's CurState is 0 while a line is being written, 1 when it is complete and 2
// while it is held at its wait line. SetUp enters the lot and closes the popups found there, so
// that the taps reach the overlay under test. An engine::Ref turns empty once its popup is
// destroyed, which is how the tests see a close.
class Overlays : public LotFlow {
protected:
    void SetUp() override {
        EnterLot();
        h_.Advance(1);
        // Closes from the back of the list and gives each popup half a second to go before asking
        // again.
        while (JubDialogManager::hasPopup()) {
            JubDialogManager::Instance->existPopupList.back()->ClosePopup();
            h_.Advance(0.5);
        }
    }

    // The lines move into a shared vector that the popup works through. DialogContents shrinks as
    // lines are left behind, from 2 to 1 after the first of two.
    GameDialogPopup* Narrator(std::vector<std::string> lines) {
        auto* d = JubDialogManager::CreatePopup<GameDialogPopup>(GameDialogPopup::PrefabPath);
        d->SetConfig("role_1000100", "FTUE_test", std::make_shared<std::vector<std::string>>(std::move(lines)), false);
        return d;
    }
    void TapBg() {
        ASSERT_TRUE(ui_.Tap(GameDialogPopup::BgBtn)) << ui_.last();
    }
};

}  // namespace

TEST_F(Overlays, ATapWhileWritingShowsTheLineAndTheNextTapMovesOn) {
    engine::Ref<GameDialogPopup> d(Narrator({"第一句话很长很长很长", "第二句"}));
    h_.Advance(0.3);
    ASSERT_EQ(d->CurState, 0);
    // size() counts bytes, not characters: the full line is 10 characters of three UTF-8 bytes
    // each, 30 in all.
    EXPECT_LT(d->VisibleLine().size(), std::string("第一句话很长很长很长").size());
    TapBg();
    h_.Advance(0.05);
    EXPECT_EQ(d->CurState, 1);
    EXPECT_EQ(d->VisibleLine(), "第一句话很长很长很长");
    h_.Advance(0.2);  // past the button's click cool-down
    TapBg();
    h_.Advance(0.3);
    // CurDialog counts from 1, so 2 is the second line, while one line remains in the list.
    EXPECT_EQ(d->CurDialog, 2);
    EXPECT_EQ(d->DialogContents->size(), 1u);
    h_.Advance(1);
    TapBg();
    EXPECT_TRUE(h_.StepUntil([&] { return !d; }, 2.0)) << "closes after its last line";
}

TEST_F(Overlays, TheNarratorHoldsAtItsWaitLineUntilReleased) {
    engine::Ref<GameDialogPopup> d(Narrator({"一", "二"}));
    d->WaitDialog = 1;
    h_.Advance(0.5);
    TapBg();
    h_.Advance(0.5);
    TapBg();
    h_.Advance(0.5);
    EXPECT_EQ(d->CurState, 2);
    EXPECT_EQ(d->DialogContents->size(), 2u) << "held: the line stays";
    // Releasing needs no further tap: the narrator leaves the held line by itself.
    d->WaitDialog = -1;
    h_.Advance(0.2);
    EXPECT_EQ(d->DialogContents->size(), 1u);
    EXPECT_EQ(d->CurDialog, 2);
}

TEST_F(Overlays, TheCarNameReplacesEveryMark) {
    engine::Ref<GameDialogPopup> d(Narrator({"XXX真不错，XXX！"}));
    // Set before any time passes, so the name is known when the line is first written.
    d->CarId = "1001000";
    h_.Advance(2.0);
    const std::string name = GameLocalization::Get(GameData::Instance().AllCarConfigurationDic.get("1001000")->NameKey());
    EXPECT_EQ(d->VisibleLine(), name + "真不错，" + name + "！");
    EXPECT_EQ(d->CurState, 1) << "written out in full";
}

TEST_F(Overlays, TheHandTipShrinksItsSpotlightAndWaitsForTheHand) {
    engine::Ref<GameDialogPopup> d(Narrator({"看这里"}));
    d->WaitDialog = 1;
    h_.Advance(0.5);
    TapBg();
    h_.Advance(0.2);
    TapBg();
    h_.Step(2);
    // The routine runs until the hand is tapped. Its spotlight rests at the given 150 and is back
    // at 0 when the routine ends.
    auto tip = engine::StartRoutine(d.Get(), d->ShowHandTip({0, 0, 0}, {60, 0, 0}, 150));
    h_.Advance(0.35);
    EXPECT_FLOAT_EQ(d->SpotMat->GetFloat("_Radius"), 150.0f);
    ASSERT_TRUE(ui_.Tap(GameDialogPopup::HandBtn)) << ui_.last();
    h_.Step(2);
    EXPECT_FALSE(tip.IsRunning());
    EXPECT_FLOAT_EQ(d->SpotMat->GetFloat("_Radius"), 0.0f);
}

TEST_F(Overlays, TheHandPopupsSpotlightStopsAtItsRadiusOrJustUnder115) {
    struct Case {
        float radius;
        float low, high;
    };
    // After two seconds a radius of 200 may be anywhere from 170 to 200, while a request for 100
    // ends at 114, larger than asked.
    const Case cases[] = {{200, 170, 200}, {100, 114, 114}};
    for (const auto& c : cases) {
        auto* hand = JubDialogManager::CreatePopup<GameFtueHandPopup>(GameFtueHandPopup::PrefabPath);
        hand->SetConfig(nullptr, {60, 0, 0}, c.radius);
        engine::Ref<GameFtueHandPopup> ref(hand);
        h_.Advance(2);
        EXPECT_GE(ref->Radius(), c.low) << c.radius;
        EXPECT_LE(ref->Radius(), c.high) << c.radius;
        ASSERT_TRUE(ui_.Tap(GameFtueHandPopup::TipBtn)) << ui_.last();
        // The popup must be gone before the next case creates its own.
        ASSERT_TRUE(h_.StepUntil([&] { return !ref; }, 2.0));
    }
}

TEST_F(Overlays, AHandPopupNeedingTwoTapsClosesAfterTheSecondEvenIfEarly) {
    auto* hand = JubDialogManager::CreatePopup<GameFtueHandPopup>(GameFtueHandPopup::PrefabPath);
    hand->MaxTipCount = 2;
    engine::Ref<GameFtueHandPopup> ref(hand);
    h_.Step(2);
    // Both clicks go straight to the handler, with no cool-down between them, and arrive before
    // the popup can close. The second must be remembered, since no further click follows.
    hand->ClickChildBtn(GameFtueHandPopup::TipBtn);
    hand->ClickChildBtn(GameFtueHandPopup::TipBtn);
    h_.Step(2);
    EXPECT_TRUE(ref) << "not before it accepts a close";
    EXPECT_TRUE(h_.StepUntil([&] { return !ref; }, 1.0));
}

TEST_F(Overlays, TheDragPopupClosesAfterALongEnoughDrag) {
    auto* drag = JubDialogManager::CreatePopup<GameFtueDragPopup>(GameFtueDragPopup::PrefabPath);
    engine::Ref<GameFtueDragPopup> ref(drag);
    h_.Advance(0.5);
    // A sideways drag of 150 is too short and the popup stays; the one of 250 below closes it.
    ui_.Drag({300, 600}, {450, 600}, 0.3f);
    h_.Step(2);
    EXPECT_TRUE(ref);
    EXPECT_TRUE(drag->HandRoot->gameObject()->activeSelf()) << "the hand sweeps again";
    ui_.Drag({300, 600}, {550, 600}, 0.3f);
    EXPECT_TRUE(h_.StepUntil([&] { return !ref; }, 1.0));
}
