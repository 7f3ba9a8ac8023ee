// The lot's part of the tutorial played as a new player plays it: the narrator's lines acknowledged with
// a tap, the hand tapped where it points, and what each branch leaves behind (gold, step, scene, sale,
// messages, analytics) checked at its end.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiQuery.h"
#include "game/frame/SceneId.h"
#include "game/lot/FtuePaperPopup.h"
#include "game/lot/GameSellCarListPopup.h"
#include "game/market/GameBuySceneManager.h"
#include "game/market/GameCurViewPopup.h"
#include "game/messages/ComDialogPopup.h"
#include "game/platform/GameKestraEvent.h"
#include "game/progression/GameDialogPopup.h"
#include "game/progression/GameFtueHandPopup.h"
#include "game/state/CurGLD.h"
#include "tests/game/lot/LotTutorialSupport.h"

namespace {

using namespace lot_test;

// Plays the lot's tutorial branches from a stored step: each fixture starts a player at one step,
// and the tests acknowledge the narrator's lines and tap the hand in the order the branch asks
// for. The helpers of LotTutorial wait for each line or hand to be ready, so a missing or extra
// Acknowledge puts the rest of the sequence out of step. Results are read from the shared game
// state (CurFtueStep, gold, ports, messages) and from the events sent in the run.
constexpr const char* kCar = "1001000";

class FreshStart : public LotTutorial {
protected:
    // The odd amount of gold makes the reset visible; starting from 0 the first check would pass
    // without it.
    FreshStart() : LotTutorial(Player{.step = 0, .gold = 1234, .popularity = 0, .before = {}}) {}
};

TEST_F(FreshStart, TheNewspaperAndTheStagesLeadToTheFirstStageWithTheStartCashLessItsDeposit) {
    EnterLot();
    EXPECT_FLOAT_EQ(JubKeys::GetCurrency(JubKeys::GoldKey), 0.0f) << "the gold is set to 0 first";
    ASSERT_TRUE(h_.StepUntil([this] { return ui_.IsTappable(FtuePaperPopup::BgBtn); }, 5.0));
    EXPECT_FALSE(ui_.IsTappable("ToCarMarketBtn")) << "the main UI is hidden under the paper";
    ASSERT_TRUE(ui_.Tap(FtuePaperPopup::BgBtn)) << ui_.last();
    ASSERT_TRUE(h_.StepUntil([] { return engine::FindObjectOfType<FtuePaperPopup>() == nullptr; }, 3.0)) << "the paper goes";
    // The camera's move is given 0.6 s after the paper has gone before its size is checked.
    h_.Advance(0.6);
    EXPECT_NEAR(Lot().m_camera->orthographicSize, 22.0f, 0.01f);

    Acknowledge();
    Acknowledge();
    TapHand(GameDialogPopup::HandBtn);
    ASSERT_TRUE(h_.StepUntil([] { return engine::FindObjectOfType<GameCurViewPopup>() != nullptr; }, 3.0));
    EXPECT_EQ(GameCurViewPopup::lastSelectLevel(), 3) << "the carousel opens on the fourth stage";
    // The carousel starts at index 3 and each line moves it one back: 2, 1, 0. The fourth line
    // finds it on the first stage already, so 0 appears twice.
    std::vector<int> cards;
    for (int line = 0; line < 4; ++line) {
        Acknowledge();
        h_.Advance(0.5);
        cards.push_back(GameCurViewPopup::lastSelectLevel());
    }
    EXPECT_EQ(cards, (std::vector<int>{2, 1, 0, 0})) << "one stage back per line, down to the first";

    const auto first = Stage(0);
    ASSERT_TRUE(first);
    TapHand(GameDialogPopup::HandBtn);
    ASSERT_TRUE(InScene(SceneId::BuyScene));
    EXPECT_EQ(GameData::CurFtueStep.Get(), 10000);
    EXPECT_EQ(GameBuySceneManager::CurLevel, first->index);
    // The branch gives 50000 as start cash and takes a tenth of the stage's price as deposit. A
    // price of 30000, for example, would leave 47000.
    EXPECT_FLOAT_EQ(JubKeys::GetCurrency(JubKeys::GoldKey), 50000.0f - 0.1f * static_cast<float>(first->CurPrice));
    EXPECT_EQ(GuideIds(), (std::vector<int>{0, 1, 2}));
    // Events filters by the names given but keeps the order of sending, so this checks the order
    // and that no event was sent twice.
    EXPECT_EQ(Events({"F_Newspaper_show", "F_Newspaper_ck", "F_Marketing_btn_show_01", "F_Marketing_btn_ck_01",
                      "F_Marketing_Jieda_show", "F_Marketing_Jieda_ck"}),
              (std::vector<std::string>{"F_Newspaper_show", "F_Newspaper_ck", "F_Marketing_btn_show_01",
                                        "F_Marketing_btn_ck_01", "F_Marketing_Jieda_show", "F_Marketing_Jieda_ck"}));
    // The scene change must leave touch input switched on, or the buy scene could not be played.
    ASSERT_TRUE(GameManager::Instance->CurEventSystem);
    EXPECT_TRUE(GameManager::Instance->CurEventSystem->enabled());
}

class FirstSale : public LotTutorial {
protected:
    FirstSale() : LotTutorial(Player{.step = 30000, .gold = 0, .popularity = 0, .before = {}}) {}
};

TEST_F(FirstSale, TheParkedCarWaitsTenYearsThenSellsAtOnceWithoutAVideoAndTheFirstMessageComes) {
    EnterLot();
    auto car = OwnCar(kCar);
    Acknowledge();
    TapHand(GameDialogPopup::HandBtn);
    ASSERT_TRUE(WaitPopup("GameSellCarListPopup"));
    EXPECT_FALSE(ui_.IsTappable("SellCar_" + std::to_string(car->BuyCarNum) + "/SelectBtn"))
        << "the list is tapped through the hand";
    TapHand(GameFtueHandPopup::TipBtn);
    // The pointers are compared: the slot must hold the very car object the test created.
    ASSERT_TRUE(h_.StepUntil([&] { return GameData::Instance().SaveData->AllSellCarDic.get("0") == car; }, 3.0));
    // Ten years are a little over 3650 days; 9.9 times 365 is 3613.5, which leaves room for the
    // time that passes in the test.
    EXPECT_GT((Port(0).Timer() - engine::Clock::Now()).TotalDays(), 365.0 * 9.9);
    // Five seconds let the car reach its port, the moment at which a normal sale time could
    // replace the long one.
    h_.Advance(5);
    EXPECT_GT((Port(0).Timer() - engine::Clock::Now()).TotalDays(), 365.0 * 9.9) << "not restarted on arrival";
    EXPECT_EQ(GameData::CurFtueStep.Get(), 30001);

    // The next branch follows at once: sell now, paid without a video.
    const float gold = JubKeys::GetCurrency(JubKeys::GoldKey);
    const int videos = GameData::NowGetMoneyCount.Get();
    Acknowledge();
    TapHand(GameDialogPopup::HandBtn);
    ASSERT_TRUE(WaitPopup("GameCarSellTipsPopup"));
    TapHand(GameFtueHandPopup::TipBtn);
    ASSERT_TRUE(h_.StepUntil([this] { return Port(0).State() == CarSellPort::Empty; }, 5.0));
    // The margin of one gold allows for rounding of the price. It is a lower bound, so a higher
    // payment passes as well.
    EXPECT_GT(JubKeys::GetCurrency(JubKeys::GoldKey), gold + static_cast<float>(GameData::Instance().CarReallyPrice(*car)) - 1);
    EXPECT_EQ(GameData::NowGetMoneyCount.Get(), videos - 1);
    Acknowledge();
    ASSERT_TRUE(h_.StepUntil([] { return GameData::CurFtueStep.Get() == 30002; }, 5.0));

    // The first customer message replaces whatever the phone held.
    ASSERT_TRUE(h_.StepUntil([] { return engine::FindObjectOfType<GameDialogPopup>() != nullptr; }, 5.0));
    const auto& messages = GameData::Instance().MessageItemList;
    // Exactly one message must be left; the check is fatal because front() needs an element.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.front()->DialogGroup, "S_Old_Jatta");
    Acknowledge();
    TapHand(GameDialogPopup::HandBtn);
    ASSERT_TRUE(h_.StepUntil([] { return static_cast<bool>(ComDialogPopup::Instance); }, 3.0)) << "the phone opens";
    Acknowledge();
    Acknowledge();
    TapHand(GameDialogPopup::HandBtn);
    ASSERT_TRUE(h_.StepUntil([] { return ComDialogPopup::Instance && ComDialogPopup::Instance->DialogOpen(); }, 5.0))
        << "the chat of the message opens";
    EXPECT_FALSE(Lot().m_InFtue);
    EXPECT_EQ(GameData::CurFtueStep.Get(), 30002) << "the chat's reward writes the next step";
    // Three branches ran in one start of the game, so their ids stand in a single list, one for
    // each.
    EXPECT_EQ(GuideIds(), (std::vector<int>{30000, 30001, 30002}));
}

TEST_F(FirstSale, AnEmptySellListEndsTheBranchAndLeavesTheLotPlayable) {
    EnterLot();
    // No car is owned here, so the list the hand leads to has no row to point at. The capture
    // starts after the entry and holds just what this branch logs.
    engine::LogCapture log;
    Acknowledge();
    TapHand(GameDialogPopup::HandBtn);
    ASSERT_TRUE(WaitPopup("GameSellCarListPopup"));
    ASSERT_TRUE(h_.StepUntil([this] { return !Lot().m_InFtue; }, 3.0));
    EXPECT_TRUE(log.Contains("卖车列表里没有车"));
    EXPECT_TRUE(GameManager::Instance->CurEventSystem->enabled());
    EXPECT_FALSE(engine::FindObjectOfType<GameFtueHandPopup>()) << "no hand points at nothing";
    // The close button can be tapped, so no hand is blocking the screen. The step stays at 30000,
    // which leaves the branch to be played again at the next start.
    ASSERT_TRUE(ui_.Tap("CloseBtn")) << ui_.last();
    EXPECT_EQ(GameData::CurFtueStep.Get(), 30000);
}

class SecondPurchase : public LotTutorial {
protected:
    SecondPurchase() : LotTutorial(Player{.step = 40000, .gold = 20000, .popularity = 0, .before = {}}) {}
};

TEST_F(SecondPurchase, TheDailyRewardComesFirstThenTheSecondStageIsBoughtForItsDeposit) {
    // Passing false leaves today's login reward untaken, so its popup opens over the lot and the
    // tutorial has to wait behind it.
    EnterLot(false);
    ASSERT_TRUE(WaitPopup("GameDailyReWardPopup"));
    h_.Advance(2);
    EXPECT_FALSE(Narrator()) << "the assistant waits for the reward";
    ASSERT_TRUE(ui_.Tap("CloseBtn")) << ui_.last();
    ASSERT_TRUE(h_.StepUntil([this] { return Narrator() != nullptr; }, 5.0));
    EXPECT_EQ(GuideIds(), (std::vector<int>{40000}));

    Acknowledge();
    TapHand(GameDialogPopup::HandBtn);
    TapHand(GameFtueHandPopup::TipBtn);
    EXPECT_TRUE(h_.StepUntil([] { return GameCurViewPopup::lastSelectLevel() == 1; }, 3.0)) << "the second stage is selected";
    // Gold is read after the reward popup is closed and before the purchase, so whatever the
    // reward did to it does not enter the check of the deposit.
    const float gold = JubKeys::GetCurrency(JubKeys::GoldKey);
    const auto second = Stage(1);
    ASSERT_TRUE(second);
    Acknowledge();
    TapHand(GameDialogPopup::HandBtn);
    ASSERT_TRUE(InScene(SceneId::BuyScene));
    EXPECT_EQ(GameData::CurFtueStep.Get(), 50000);
    EXPECT_EQ(GameBuySceneManager::CurLevel, second->index);
    EXPECT_FLOAT_EQ(JubKeys::GetCurrency(JubKeys::GoldKey), gold - 0.1f * static_cast<float>(second->CurPrice));
}

class ShowroomIntro : public LotTutorial {
protected:
    ShowroomIntro() : LotTutorial(Player{.step = 88000, .gold = 0, .popularity = 0, .before = {}}) {}
};

TEST_F(ShowroomIntro, TheShowroomButtonIsShownPointedAtAndLeadsToTheShowroom) {
    EnterLot();
    Acknowledge();
    ASSERT_TRUE(h_.StepUntil([this] { return ui_.IsTappable(GameDialogPopup::HandBtn); }, 5.0));
    // This has to be checked before the hand is tapped, because the tap leaves the lot.
    EXPECT_TRUE(GameManager::Instance->Btn_CarRefit->activeInHierarchy());
    TapHand(GameDialogPopup::HandBtn);
    ASSERT_TRUE(h_.StepUntil([] { return GameData::CurFtueStep.Get() == 89000; }, 3.0));
    EXPECT_EQ(GameManager::CurSceneIndex, static_cast<int>(SceneId::CarsPort));
    EXPECT_EQ(GuideIds(), (std::vector<int>{88000}));
}

class AfterTheTutorial : public LotTutorial {
protected:
    AfterTheTutorial() : LotTutorial(Player{.step = 100000, .gold = 0, .popularity = 0, .before = {}}) {}
};

TEST_F(AfterTheTutorial, NoTutorialAndTheDailyRewardIsQueuedOncePerRun) {
    EnterLot(false);
    ASSERT_TRUE(WaitPopup("GameDailyReWardPopup"));
    EXPECT_FALSE(Narrator());
    EXPECT_FALSE(engine::FindObjectOfType<FtuePaperPopup>());
    ASSERT_TRUE(ui_.Tap("CloseBtn")) << ui_.last();
    // The popup must be gone before the lot is entered again, or the check after that could find
    // the first one.
    ASSERT_TRUE(h_.StepUntil([this] { return !PopupOpen("GameDailyReWardPopup"); }, 3.0));
    // Back on the lot in the same run with the reward still not taken: it does not come again.
    GameManager::EnterScene(SceneId::CarsSell);
    ASSERT_TRUE(InScene(SceneId::CarsSell));
    h_.Advance(3);
    EXPECT_FALSE(PopupOpen("GameDailyReWardPopup"));
    // An empty queue rules out a reward that is still waiting its turn and would open later.
    EXPECT_TRUE(GameCarsSellManager::m_PopQue.empty());
    EXPECT_TRUE(GuideIds().empty());
}

// A kill inside a branch keeps the stored step; the next start plays the same branch from its beginning.
class Replay : public LotTutorial {
protected:
    Replay() : LotTutorial(Player{.step = 0, .gold = 0, .popularity = 0, .before = {}}) {}
};

TEST_F(Replay, AKillInsideABranchPlaysTheBranchAgain) {
    struct Case {
        int step;
        int guide;
    };
    for (const Case c : {Case{0, 0}, Case{30000, 30000}, Case{40000, 40000}, Case{70001, 70001}}) {
        SCOPED_TRACE(c.step);
        // The set-up function in LotFlow reads player_ through this and holds no copy, so the new
        // step applies when it runs for the next boot.
        player_.step = c.step;
        h_.Restart();
        EnterLot();
        // Step 0 begins with the newspaper and the other steps with a narrator, so either counts
        // as the branch having begun.
        ASSERT_TRUE(h_.StepUntil([this] { return Narrator() || engine::FindObjectOfType<FtuePaperPopup>() != nullptr; }, 5.0));
        // Where there is a narrator, one line is tapped on so that the restart falls inside the
        // branch; the newspaper is left open.
        if (Narrator()) Acknowledge();
        h_.Advance(1);
        EXPECT_EQ(GameData::CurFtueStep.Get(), c.step) << "nothing written before the branch ends";
        h_.Restart();
        EnterLot();
        ASSERT_TRUE(h_.StepUntil([this] { return Narrator() || engine::FindObjectOfType<FtuePaperPopup>() != nullptr; }, 5.0));
        const auto ids = GuideIds();
        ASSERT_FALSE(ids.empty());
        // The first id of the new run shows which branch began: a restart at 70001 must begin with
        // guide 70001 again.
        EXPECT_EQ(ids.front(), c.guide);
        EXPECT_EQ(GameData::CurFtueStep.Get(), c.step);
    }
}

}  // namespace
