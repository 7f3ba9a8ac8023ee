// The collection book opened from the main UI: its grade filters, the one-time reward of each unlocked car
// type and the stored states behind them.

#include <string>

#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/GamePictorialItem.h"
#include "game/progression/GamePictorialPopup.h"
#include "tests/game/ChineseDevice.h"
#include "tests/game/progression/ProgressionTestSupport.h"

namespace {

using progression_test::ProgressionGame;

// Fixture that starts each test on the lot and reaches the book through its real button. The
// helpers look items up through the popup's current instance on each call, so they keep working
// after the book is closed and opened again.
class Pictorial : public ProgressionGame {
protected:
    Pictorial() : ProgressionGame(test_language::Chinese(progression_test::Desktop())) {}
    void SetUp() override { PlayToLot(); }

    // Waits for the popup to accept the back key, then steps twice more, since the items are not
    // all made in the opening frame. After a failed wait the result may be null.
    GamePictorialPopup* Open() {
        EXPECT_TRUE(ui_.Tap("PictorialBtn")) << ui_.last();
        EXPECT_TRUE(h_.StepUntil([] { return GamePictorialPopup::Instance && GamePictorialPopup::Instance->handleBackEvent; }, 3.0));
        h_.Step(2);
        return GamePictorialPopup::Instance.Get();
    }
    void Close() {
        // The path names the popup, because other popups also have a button called CloseBtn.
        ASSERT_TRUE(ui_.Tap("GamePictorialPopup/Content/CloseBtn")) << ui_.last();
        ASSERT_TRUE(h_.StepUntil([] { return !GamePictorialPopup::Instance; }, 3.0));
    }
    GamePictorialItem* Item(const std::string& type) {
        for (auto& item : GamePictorialPopup::Instance->GamePictorialItemList)
            if (item && item->SelfCarType == type) return item.Get();
        return nullptr;
    }
    // Filtered items stay in the list and are only switched off, so the active ones are counted
    // and not the size of the list.
    int Shown() {
        int n = 0;
        for (auto& item : GamePictorialPopup::Instance->GamePictorialItemList) n += item->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }
    static std::string GetPath(const std::string& type) { return "GamePictorialItem_" + type + "/GetBtn"; }
    // The tests meet three values: 0 for locked, 1 for unlocked with the reward waiting, and 2 for
    // claimed.
    static int State(const std::string& type) { return GamePictorialPopup::GetPictorialCarState(type); }
};

TEST_F(Pictorial, GradeFamiliesFoldPlusAndDoubleS) {
    struct Row {
        const char* level;
        const char* family;
    };
    // A plus is dropped and anything made of several S becomes S, so "SS+" gives "S". The last row
    // shows that a grade outside the five families comes back as it is.
    for (const Row& r : {Row{"D", "D"}, Row{"C+", "C"}, Row{"B+", "B"}, Row{"A+", "A"}, Row{"S+", "S"}, Row{"SS", "S"},
                         Row{"SS+", "S"}, Row{"SSS", "S"}, Row{"E", "E"}})
        EXPECT_EQ(GamePictorialItem::LevelType(r.level), r.family) << r.level;
}

TEST_F(Pictorial, TheFiltersShowOneFamilyAndEveryCarTypeIsListedOnce) {
    auto* book = Open();
    ASSERT_TRUE(book);
    // Taken from the configuration table and not written as a number, so adding cars does not
    // break the test.
    const int all = static_cast<int>(GameData::Instance().AllCarConfigurationDic.size());
    EXPECT_EQ(static_cast<int>(book->GamePictorialItemList.size()), all);
    EXPECT_EQ(Shown(), all);
    int families = 0;
    for (const char* btn : {"BtnD", "BtnC", "BtnB", "BtnA", "BtnS"}) {
        ASSERT_TRUE(ui_.Tap(btn)) << ui_.last();
        h_.Step(1);
        for (auto& item : book->GamePictorialItemList) {
            // Items of the other families are switched off and skipped; each one still shown must
            // match the tapped button, as "Btn" plus "S" equals "BtnS".
            if (!item->gameObject()->activeSelf()) continue;
            EXPECT_EQ("Btn" + item->LevelType(), btn) << item->SelfCarType;
        }
        // SelectColors[0] marks the chosen button and SelectColors[1] the rest, so Btns[0] must
        // have the second colour while a family is chosen.
        EXPECT_EQ(book->BtnsDic[book->CurFamily()]->color(), book->SelectColors[0]) << btn;
        EXPECT_EQ(book->Btns[0]->color(), book->SelectColors[1]) << btn;
        // The five counts must add up to the whole list, so a car that shows under no family, or
        // under two, makes the sum wrong.
        families += Shown();
    }
    EXPECT_EQ(families, all) << "every shipped grade belongs to one of the five families";
    ASSERT_TRUE(ui_.Tap("BtnAll")) << ui_.last();
    h_.Step(1);
    EXPECT_EQ(Shown(), all);
}

TEST_F(Pictorial, AFilterChosenWhileTheItemsAreStillBeingMadeHoldsForTheLaterOnes) {
    ASSERT_TRUE(ui_.Tap("PictorialBtn")) << ui_.last();
    // Unlike Open, this waits only until the popup exists, to catch it while the list is still
    // incomplete.
    ASSERT_TRUE(h_.StepUntil([] { return GamePictorialPopup::Instance.Get() != nullptr; }, 3.0));
    auto* book = GamePictorialPopup::Instance.Get();
    const size_t all = GameData::Instance().AllCarConfigurationDic.size();
    EXPECT_LT(book->GamePictorialItemList.size(), all) << "the opening frame makes only the first items";
    // Called directly, so the choice is made with no further step in between that could finish the
    // list.
    book->ClickChildBtn("BtnS");
    ASSERT_TRUE(h_.StepUntil([book, all] { return book->GamePictorialItemList.size() == all; }, 1.0));
    int shown = 0;
    for (auto& item : book->GamePictorialItemList) {
        EXPECT_EQ(item->gameObject()->activeSelf(), item->LevelType() == "S") << item->SelfCarType;
        shown += item->gameObject()->activeSelf() ? 1 : 0;
    }
    // Without this the loop would also pass if no car had grade S and nothing at all were shown.
    EXPECT_GT(shown, 0);
}

TEST_F(Pictorial, AnUnlockedCarPaysTenGemsOnceAndTheStatesSurviveARestart) {
    // At market level 1 the grades D and C are unlocked; a B car is not.
    auto* book = Open();
    ASSERT_TRUE(book);
    EXPECT_EQ(State("1001000"), 1) << "opening the book marks every unlocked type as waiting";
    EXPECT_EQ(State("1008000"), 1);
    EXPECT_EQ(State("1002000"), 0);
    EXPECT_EQ(Item("1002000")->stateTxt->text(), "未解锁");
    EXPECT_FALSE(ui_.IsTappable(GetPath("1002000")));
    EXPECT_EQ(Item("1001000")->RewardTxt->text(), "10");

    const float before = Gem();
    ASSERT_TRUE(ui_.Tap(GetPath("1001000"))) << ui_.last();
    h_.Step(2);
    EXPECT_EQ(Gem(), before + 10);
    EXPECT_EQ(State("1001000"), 2);
    EXPECT_EQ(Item("1001000")->stateTxt->text(), "已领取");
    EXPECT_FALSE(ui_.IsTappable(GetPath("1001000"))) << "claiming twice is impossible";
    Close();

    // The popup of the first run is gone after this, so book must not be used again; from here on
    // items are reached through the new instance.
    h_.Restart();
    PlayToLot();
    // A higher market level unlocks B; the claimed type stays claimed.
    engine::Prefs::SetInt(GamePictorialPopup::UnLockCurLevelKey, 2);
    // The level was stored before the book is opened, because opening is what moves newly unlocked
    // types to the waiting state.
    Open();
    EXPECT_EQ(Item("1001000")->stateTxt->text(), "已领取");
    EXPECT_EQ(State("1002000"), 1);
    ASSERT_TRUE(ui_.Tap("BtnB")) << ui_.last();
    h_.Step(1);
    ASSERT_TRUE(ui_.Tap(GetPath("1002000"))) << ui_.last();
    h_.Step(2);
    // Ten gems for each of the two claims; the ten from before the restart are still there.
    EXPECT_EQ(Gem(), before + 20);
    Close();

    // Locked again (the stored level lost): whatever its state, the type reads locked.
    engine::Prefs::SetInt(GamePictorialPopup::UnLockCurLevelKey, 1);
    Open();
    EXPECT_EQ(Item("1002000")->stateTxt->text(), "未解锁");
    // The text follows the lock while the stored state keeps the claim, so the two may disagree.
    EXPECT_EQ(State("1002000"), 2) << "states are never lowered";
}

TEST_F(Pictorial, WithNoMarketLevelThePopularityRowsUnlock) {
    // With the market table empty, the unlocked types come from popularity instead.
    GameData::Instance().AllCarMarketGLDDic.clear();
    EXPECT_EQ(GamePictorialPopup::CarTypeList(), (std::vector<std::string>{"1001000", "1003000", "1007000"}));
    // 460 popularity reaches level 2, which raises the three types to six; 1008000 is one of the
    // new ones.
    JubKeys::SetCurrency(JubKeys::PopKey, 460);
    EXPECT_EQ(GamePictorialPopup::CarTypeList().size(), 6u);
    EXPECT_TRUE(GamePictorialPopup::IsUnlocked("1008000"));
}

}  // namespace
