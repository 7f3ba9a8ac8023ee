// The cheat panel as a tester uses it: opened at start or by the debug button, each cheat through its
// button, the statistics it shows and the scene jump into the repair room.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/devtools/GameDebugSceneEnter.h"
#include "game/devtools/GameStartPopItem.h"
#include "game/devtools/GameStartPopup.h"
#include "game/devtools/JubCrashButton.h"
#include "game/devtools/JubResetButton.h"
#include "game/frame/GameEvents.h"
#include "game/market/GameBuySceneManager.h"
#include "game/messages/ComDialogPopup.h"
#include "game/repair/GameRepairRoomManager.h"
#include "game/state/CarData.h"
#include "game/state/OpeData.h"
#include "tests/game/devtools/DevtoolsTestSupport.h"

namespace devtools_test {
namespace {

// Drives the cheat panel through its own fields and buttons in a running game, then checks the
// stored values, the panel's texts and the scene that follows. The fixtures differ in how the game
// comes up: one boots at tutorial step 0 with debug on and meets the panel before the start
// button, one enters the lot and opens the panel in SetUp, and one boots with debug off. Filling a
// field changes nothing by itself; the tap on the matching button applies it, so Type comes before
// Tap. Steps within a test build on each other's results, so their order matters.
class CheatPanelAtStart : public DevtoolsFlow {
protected:
    CheatPanelAtStart() : DevtoolsFlow(Tester{.debug = true, .step = 0, .gold = 0, .before = {}}) {}
};

TEST_F(CheatPanelAtStart, HoldsTheStartAndTheBackKeyWithTheToggleEndsTheTutorial) {
    ASSERT_TRUE(WaitShown());
    // No gameplay scene yet: the scene jump is not offered and the start waits for the panel.
    EXPECT_FALSE(Panel()->DebugRoot->activeSelf());
    // Five seconds with the panel left open give the start ample time to move on if it did not
    // wait.
    h_.Advance(5.0);
    EXPECT_LE(GameManager::LastSceneIndex, 0);
    EXPECT_FALSE(Panel()->FtueToggle->isOn());

    // The toggle is off at step 0, so this tap turns it on. The step is read only after the panel
    // has gone, when closing by the back key has done its work.
    ASSERT_TRUE(ui_.Tap("FtueToggle")) << ui_.last();
    ui_.Back();
    ASSERT_TRUE(h_.StepUntil([this] { return Panel() == nullptr; }, 3.0));
    EXPECT_EQ(GameData::CurFtueStep.Get(), GameStartPopup::FinishedFtueStep);
    // The tutorial is over, so the start goes to the lot.
    EnterLot();
    EXPECT_EQ(GameManager::CurSceneIndex, static_cast<int>(SceneId::CarsSell));
}

// Uses the default Tester: debug on, step 100000 and no gold. The exact gold total expected after
// the cheats relies on that zero start.
class CheatPanelOnTheLot : public DevtoolsFlow {
protected:
    void SetUp() override {
        EnterLot();
        OpenPanel();
    }
    std::string Line(const char* text) {
        return Panel() ? engine::UiQuery::LabelOf(engine::UiQuery::Find(text)) : "";
    }
};

TEST_F(CheatPanelOnTheLot, GoldAddedTwiceCountsAsCheatAndNotAsPlay) {
    EXPECT_TRUE(Panel()->DebugRoot->activeSelf());
    // The earned total is not set by the fixture, so it is compared with its value before the
    // cheat, while the gold itself can be compared with a plain number.
    const float earnedBefore = JubKeys::GetCurrency(JubKeys::GetAllEarnCurrencyKey("Gold"));
    Type("AddGoldText", "500");
    Tap("AddCoin");
    // Tap waits out the button's cool-down, so the second tap counts as well: 2 x 500 = 1000.
    Tap("AddCoin");
    // Text that is no number must add nothing; AddGemSum is expected to be 0 after this tap.
    Type("AddPopularityText", "not a number");
    Tap("AddPopularity");

    EXPECT_FLOAT_EQ(GameStartPopup::AddCoinSum.Get(), 1000.0f);
    EXPECT_FLOAT_EQ(GameStartPopup::AddGemSum.Get(), 0.0f);
    EXPECT_FLOAT_EQ(JubKeys::GetCurrency("Gold"), 1000.0f);
    EXPECT_FLOAT_EQ(JubKeys::GetCurrency(JubKeys::GetAllEarnCurrencyKey("Gold")), earnedBefore + 1000.0f);
    const std::string sum = Panel()->AddSumText->text();
    EXPECT_NE(sum.find("作弊增加的金币：1,000"), std::string::npos) << sum;
    // The cheat raised the earned total by 1000, but the line for gold earned in play must still
    // show the old total. The cheat sum is therefore kept out of it.
    EXPECT_NE(sum.find("游戏增加的金币：" + JubKeys::GetStringStr(earnedBefore)), std::string::npos) << sum;
}

TEST_F(CheatPanelOnTheLot, RefitPartsMoveByTheAmountWithinTheirLimits) {
    const std::string some = GameData::Instance().PartDataAllDic.keys().front();
    GameData::SetPartAmount(some, 3);
    struct Case {
        const char* typed;
        int expected;
    };
    // Each case starts from the amount the previous one left: 3 - 5 = -2 is held at 0, 0 + 7 gives
    // 7, 7 + 2000000 is held at MaxPartAmount, and "x" leaves that amount alone. Reordering the
    // cases changes the expected values.
    for (const Case& c : {Case{"-5", 0}, Case{"7", 7}, Case{"2000000", GameStartPopup::MaxPartAmount},
                          Case{"x", GameStartPopup::MaxPartAmount}}) {
        Type("AddRefitText", c.typed);
        Tap("AddRefit");
        EXPECT_EQ(GameData::GetPartAmount(some), c.expected) << c.typed;
        // One tap applies to the whole part table. The other parts' starting amounts are not set
        // here, so for them only the range is checked.
        for (const std::string& id : GameData::Instance().PartDataAllDic.keys())
            ASSERT_TRUE(GameData::GetPartAmount(id) >= 0 &&
                        GameData::GetPartAmount(id) <= GameStartPopup::MaxPartAmount);
    }
}

TEST_F(CheatPanelOnTheLot, MessagesTutorialStepAndABGroup) {
    // Starting from an empty list means that a later hit for the group can only come from
    // AddMessage.
    Tap("CleanMessage");
    EXPECT_TRUE(GameData::Instance().MessageItemList.empty());
    const std::string group = GameData::Instance().DialogGroupDic.keys().front();
    auto has = [&group] {
        for (const auto& m : GameData::Instance().MessageItemList)
            if (m && m->DialogGroup == group) return true;
        return false;
    };
    Type("AddDialogText", group);
    Tap("AddMessage");
    EXPECT_TRUE(has());
    EXPECT_EQ(GameStartPopup::LastAddMessage.Get(), group);
    Type("RmDialogText", group);
    Tap("RmMessage");
    EXPECT_FALSE(has());
    EXPECT_EQ(GameStartPopup::LastRmMessage.Get(), group);

    Type("ChangeFtueText", "89200");
    Tap("ChangeFtue");
    EXPECT_EQ(GameData::CurFtueStep.Get(), 89200);
    // A step that cannot be read as a number is stored as 0; the 89200 from before is not kept.
    Type("ChangeFtueText", "later");
    Tap("ChangeFtue");
    EXPECT_EQ(GameData::CurFtueStep.Get(), 0);

    const std::string before = GameData::AbtestValue.Get();
    // Capitals are refused. The letter typed is never the current group's, so a wrongly accepted
    // one would show: with "c" stored, "D" is typed and "c" must stay, then "d" is accepted.
    Type("AbtestText", before == "c" ? "D" : "C");
    Tap("AbtestChange");
    EXPECT_EQ(GameData::AbtestValue.Get(), before);
    Type("AbtestText", before == "c" ? "d" : "c");
    Tap("AbtestChange");
    EXPECT_EQ(GameData::AbtestValue.Get(), before == "c" ? "d" : "c");

    // The stored texts come back the next time the panel opens.
    Tap("OkBtn");
    // The old panel must be gone before a new one opens, or the texts read below could be those
    // still standing in the old fields.
    ASSERT_TRUE(h_.StepUntil([this] { return Panel() == nullptr; }, 3.0));
    OpenPanel();
    EXPECT_EQ(ui_.TextOf("AddDialogText/Text"), group);
    EXPECT_EQ(ui_.TextOf("RmDialogText/Text"), group);
}

TEST_F(CheatPanelOnTheLot, ClearingTheTotalsShowsZero) {
    // Two different totals show that each button clears its own: after the first tap the earned
    // total is 0 and the cost is still 99.
    JubKeys::SetCurrency(JubKeys::GetAllEarnCurrencyKey("Gold"), 1234);
    JubKeys::SetCurrency(JubKeys::GetAllCostCurrencyKey("Gold"), 99);
    Tap("ClearEarnBtn");
    EXPECT_FLOAT_EQ(JubKeys::GetCurrency(JubKeys::GetAllEarnCurrencyKey("Gold")), 0.0f);
    EXPECT_FLOAT_EQ(JubKeys::GetCurrency(JubKeys::GetAllCostCurrencyKey("Gold")), 99.0f);
    EXPECT_EQ(Panel()->TotalEarnText->text(), "0 \n 0");
    Tap("ClearCostBtn");
    EXPECT_FLOAT_EQ(JubKeys::GetCurrency(JubKeys::GetAllCostCurrencyKey("Gold")), 0.0f);
    EXPECT_EQ(Panel()->TotalCostText->text(), "0 \n 0");
}

TEST_F(CheatPanelOnTheLot, JumpWithAnElectricCarDropsTheEngineBayToggle) {
    // Takes the first car in the table whose CarType is 1. The check after it stops the test if
    // the table has none.
    const std::string electric = [] {
        for (const auto& [type, config] : GameData::Instance().AllCarConfigurationDic)
            if (config && config->CarType == 1) return type;
        return std::string();
    }();
    ASSERT_FALSE(electric.empty());
    Type("CarIdText", electric);
    Tap("OpeToggle0");  // wash and rinse
    Tap("OpeToggle5");  // engine oil, in the engine bay
    Tap("GoRepairBtn");

    // Both toggles were switched on by the taps; going to the repair room with this car switched
    // off number 5 and kept number 0.
    EXPECT_FALSE(GameStartPopup::GetCarOpeToggleEnable(5));
    EXPECT_TRUE(GameStartPopup::GetCarOpeToggleEnable(0));
    EXPECT_EQ(GameStartPopup::LastGoCarId.Get(), electric);
    ASSERT_TRUE(GameData::CurCar);
    EXPECT_EQ(GameData::CurCar->Type, electric);
    EXPECT_EQ(GameData::CurCar->BuyPrice, GameData::Instance().CarReallyPrice(electric));
    // One remaining toggle gives two operations, since number 0 covers both wash and rinse. Number
    // 5 adds none.
    ASSERT_EQ(GameData::CurCar->AllOpeList.size(), 2u);
    for (const auto& ope : GameData::CurCar->AllOpeList) EXPECT_FALSE(OpeData::IsInNacelle(ope->Type));
    // Every popup closes and the repair room loads with the car.
    ASSERT_TRUE(
        h_.StepUntil([] { return !GameManager::InLoading && GameRepairRoomManager::Instance; }, 15.0));
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(GameRepairRoomManager::CurSceneType, 0);
}

TEST_F(CheatPanelOnTheLot, AnUnknownCarIsLoggedAndGoesNowhere) {
    Type("CarIdText", "no-such-car");
    Tap("GoRefitBtn");
    EXPECT_TRUE(h_.log().Contains("车不存在[no-such-car]"));
    // A scene jump would have started within this second. The panel must still be open, and the
    // unknown id must not be kept as the last car.
    h_.Advance(1.0);
    EXPECT_FALSE(GameManager::InLoading);
    EXPECT_NE(Panel(), nullptr);
    EXPECT_EQ(GameStartPopup::LastGoCarId.Get(), "");
}

TEST_F(CheatPanelOnTheLot, CarGradeGoesToTheBuySceneOnlyWhileItListens) {
    Type("CarSpaceTxt", "1");
    Type("ChangeCarSpaceTxt", "4");
    Tap("CarSpace1");  // no buy scene: nothing listens, nothing happens
    std::vector<std::pair<int, int>> raised;
    // The address of owner is the key under which the listener is added and later removed.
    const int owner = 0;
    GameBuySceneManager::SetCarStarAc.Add(
        &owner, [&raised](int index, int grade) { raised.emplace_back(index, grade); });
    Tap("CarSpace1");
    Type("CarSpaceTxt", "x");
    Tap("CarSpace1");
    // The event is static and the listener holds a reference to the local vector, so it has to be
    // removed before the test returns.
    GameBuySceneManager::SetCarStarAc.Remove(&owner);
    // The first tap had no listener and left no entry. The second gives {1, 4}; for the third, "x"
    // is read as index 0 while the grade field still holds 4, giving {0, 4}.
    EXPECT_EQ(raised, (std::vector<std::pair<int, int>>{{1, 4}, {0, 4}}));
}

TEST_F(CheatPanelOnTheLot, AddAllMessagesTakesTheTableGroups) {
    Tap("CleanMessage");
    Tap("AddAllMessage");
    std::vector<std::string> added;
    // How many groups are added is left open: there must be at least one, and each must exist in
    // the dialog table.
    for (const auto& m : GameData::Instance().MessageItemList)
        if (m) added.push_back(m->DialogGroup);
    EXPECT_FALSE(added.empty());
    for (const std::string& group : added)
        EXPECT_TRUE(GameData::Instance().DialogGroupDic.contains(group)) << group;
}

TEST_F(CheatPanelOnTheLot, ALevelItemRaisesItsOwnObject) {
    engine::GameObject* clicked = nullptr;
    const int owner = 0;
    // The item stands alone, without a panel, and its click handler is called directly. The event
    // must carry that very object, which the pointer comparison checks.
    GameEvents::ClickLevelItem.Add(&owner, [&clicked](engine::GameObject* go) { clicked = go; });
    auto* item = engine::GameObject::Create("LevelItem")->AddComponent<GameStartPopItem>();
    item->OnButtonClick();
    GameEvents::ClickLevelItem.Remove(&owner);
    EXPECT_EQ(clicked, item->gameObject());
}

// Step 0 and no gold, as in the fixture for the panel at start, so the debug switch alone makes
// the difference.
class WithoutDebugSwitch : public DevtoolsFlow {
protected:
    WithoutDebugSwitch() : DevtoolsFlow(Tester{.debug = false, .step = 0, .gold = 0, .before = {}}) {}
};

TEST_F(WithoutDebugSwitch, NoPanelAtStartAndTheDebugButtonsHide) {
    ASSERT_TRUE(h_.StepUntil([this] { return ui_.IsTappable(GameLoadingPopup::StartBtn); }, 20.0));
    EXPECT_EQ(Panel(), nullptr);
    // The second argument includes inactive objects; without it the hidden button could not be
    // found and checked.
    const auto debugBtns = engine::UiQuery::FindAll("DebugBtn", true);
    ASSERT_EQ(debugBtns.size(), 1u);
    EXPECT_FALSE(debugBtns[0]->activeInHierarchy());
    // Opened all the same, the panel keeps its debug buttons hidden.
    JubDialogManager::CreateNewDialog(GameStartPopup::PrefabPath);
    ASSERT_TRUE(WaitShown());
    EXPECT_FALSE(engine::FindObjectOfType<JubResetButton>(true)->gameObject()->activeSelf());
    EXPECT_FALSE(engine::FindObjectOfType<JubCrashButton>(true)->gameObject()->activeSelf());
    for (auto* enter : engine::FindObjectsOfType<GameDebugSceneEnter>(true))
        EXPECT_FALSE(enter->gameObject()->activeSelf()) << enter->gameObject()->name();
    // Only the debug buttons depend on the switch; the gold cheat stays usable.
    EXPECT_TRUE(engine::UiQuery::Find("AddCoin")->activeInHierarchy());
}

}  // namespace
}  // namespace devtools_test
