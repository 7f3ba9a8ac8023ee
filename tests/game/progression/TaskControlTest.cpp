// Daily tasks and achievements through the lot's task button and the controller's progress events.

#include <algorithm>

#include "engine/storage/Prefs.h"
#include "engine/ui/EventSystem.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/platform/GameKestraEvent.h"
#include "game/progression/GameAchievementItem.h"
#include "game/platform/JubAnalysisManager.h"
#include "game/progression/GameCurPopularityLevel.h"
#include "game/progression/GameDialogPopup.h"
#include "game/progression/GameFtueHandPopup.h"
#include "game/progression/GameTaskControl.h"
#include "game/progression/GameTaskDailyGroupItem.h"
#include "game/progression/GameTaskItem.h"
#include "game/progression/GameTaskSystemPopup.h"
#include "tests/game/progression/ProgressionTestSupport.h"
#include "tests/game/ChineseDevice.h"

namespace {

using progression_test::ProgressionGame;

// Progress events and stored states are fed to the task controller, and the tests then read back
// its states, the task screen and the balances. A task's state is 0 while it runs, 1 when its
// reward can be claimed and 2 once claimed; the daily bonus uses the same numbers. The controller
// compares the date with its stored day when an event is counted or the screen opens, so moving
// the clock alone resets nothing. The fixture runs on a Chinese device, which the narrator's
// expected line depends on.
class TaskControl : public ProgressionGame {
protected:
    TaskControl() : ProgressionGame(test_language::Chinese(progression_test::Desktop())) {}
    void SetUp() override { PlayToLot(); }
    // Looks a row up by its Id and returns a reference into the game's own table. A missing row
    // throws, which fails the test at once.
    const GameTaskGLD& Task(int id) {
        for (const auto& r : GameData::Instance().AllGameTaskList)
            if (r->Id == id) return *r;
        throw std::runtime_error("no task row");
    }
    // Sends the events one at a time, so a task passes through each count on the way to its goal.
    void Count(GameTaskType type, int times = 1) {
        for (int i = 0; i < times; ++i) GameTaskControl::CountTask(type);
    }
    // The popup exists before its rows do, so the wait also asks for a filled list. After a
    // timeout the result can be null, which is why callers assert it.
    GameTaskSystemPopup* OpenScreen() {
        EXPECT_TRUE(ui_.Tap("TaskBtn")) << ui_.last();
        EXPECT_TRUE(h_.StepUntil([] { return GameTaskSystemPopup::Instance && !GameTaskSystemPopup::Instance->TaskItemList.empty(); }, 3.0));
        h_.Advance(0.6);
        return GameTaskSystemPopup::Instance.Get();
    }
    void CloseScreen() {
        ASSERT_TRUE(ui_.Tap(GameTaskSystemPopup::CloseBtn)) << ui_.last();
        ASSERT_TRUE(h_.StepUntil([] { return !GameTaskSystemPopup::Instance; }, 3.0));
    }
    // Skips list entries whose item is gone and returns null when no row has the id.
    GameTaskItem* ItemOf(GameTaskSystemPopup* popup, int id) {
        for (auto& item : popup->TaskItemList)
            if (item && item->SelfTaskGld->Id == id) return item.Get();
        return nullptr;
    }
    // A missing controller also reads as no dot, so a false result means more when the dot was
    // seen lit before.
    bool RedDot() { return GameTaskControl::Instance && GameTaskControl::Instance->RedPoint->activeSelf(); }
};

TEST_F(TaskControl, FirstStartResetsAndTheClockTableNeverResetsTwice) {
    EXPECT_EQ(engine::Prefs::GetString(GameTaskControl::CurDialyTimeStrSaveKey), Noon().Date().ToString());
    EXPECT_EQ(GameData::NowSellRVCount.Get(), 50);
    EXPECT_EQ(GameData::NowGetMoneyCount.Get(), 15);

    Count(GameTaskType::OpenBoxCount);
    EXPECT_EQ(GameTaskControl::TaskState(Task(5)), 1);
    // Values unlike the fresh 50 and 15, and a claimed task, make a reset easy to tell from a day
    // that was left alone.
    GameData::NowSellRVCount.Set(3);
    GameData::NowGetMoneyCount.Set(2);
    GameTaskControl::SetTaskState(Task(5), 2);

    struct Row {
        double seconds;
        int state;
        int count;
        int sellLimit;
    };
    // Back a day and forward again: no reset; then tomorrow: one reset.
    const Row rows[] = {{-86400, 2, 1, 3}, {86400, 2, 1, 3}, {86400, 0, 1, 50}};
    // From 10 March the clock goes to the 9th, back to the 10th and on to the 11th. Only the 11th
    // is later than the stored day, so only the last row resets.
    for (const Row& r : rows) {
        h_.AdvanceClock(r.seconds);
        Count(GameTaskType::OpenBoxCount);
        // The table gives the state right after a reset. The event just counted has already taken
        // a reset task from 0 to 1, since one box completes it.
        EXPECT_EQ(GameTaskControl::TaskState(Task(5)), r.state == 0 ? 1 : r.state) << r.seconds;
        EXPECT_EQ(GameData::NowSellRVCount.Get(), r.sellLimit);
    }
    // A count of 1 also proves the order: the reset comes first and the event is counted after it.
    // The other way round would leave 0.
    EXPECT_EQ(GameTaskControl::GetDailyTaskCount(GameTaskType::OpenBoxCount), 1) << "counted once since the reset";
    EXPECT_EQ(GameData::NowGetMoneyCount.Get(), 15);
    EXPECT_EQ(GameTaskControl::DailyTaskGroupState.Get(), 0);
}

TEST_F(TaskControl, ADayChangeResetsAtTheNextOpeningNotAtMidnight) {
    Count(GameTaskType::BuyCarCount, 3);
    EXPECT_EQ(GameTaskControl::TaskState(Task(1)), 1);
    // Only the date moves here and a few frames run. No event is counted, so the finished task
    // keeps its state until the screen opens.
    h_.AdvanceClock(86400);
    h_.Step(3);
    EXPECT_EQ(GameTaskControl::TaskState(Task(1)), 1) << "nothing resets while nothing counts";
    auto* popup = OpenScreen();
    ASSERT_TRUE(popup);
    EXPECT_EQ(GameTaskControl::TaskState(Task(1)), 0);
    EXPECT_EQ(GameTaskControl::GetDailyTaskCount(GameTaskType::BuyCarCount), 0);
}

TEST_F(TaskControl, StoringOneOrTwoSendsTheTaskEvent) {
    // Counts by label, since other events go into the same list, and the test compares against the
    // number sent before it began.
    auto count = [] {
        const auto& sent = GameKestraEvent::Sent();
        return std::count_if(sent.begin(), sent.end(), [](const auto& e) { return e.label == GameTaskControl::TaskEvent; });
    };
    const auto before = count();
    // States 0 and 3 are stored without an event; only 1 and 2 send one.
    GameTaskControl::SetTaskState(Task(3), 0);
    GameTaskControl::SetTaskState(Task(3), 3);
    EXPECT_EQ(count(), before);
    GameTaskControl::SetTaskState(Task(3), 1);
    GameTaskControl::SetTaskState(Task(3), 2);
    ASSERT_EQ(count(), before + 2);
    const std::string last = GameKestraEvent::Sent().back().json;
    EXPECT_NE(last.find("\"tasktype\":\"\\u6BCF\\u65E5\\u4EFB\\u52A1\""), std::string::npos) << last;
    EXPECT_NE(last.find("\"taskid\":\"3\""), std::string::npos) << last;
    // The result sent is one less than the state: this last event belongs to state 2 and carries
    // 1.
    EXPECT_NE(last.find("\"taskresult\":1"), std::string::npos) << last;
}

TEST_F(TaskControl, TheScreenOrdersClaimsPaysAndKeepsTheRedDotUntilClosed) {
    Count(GameTaskType::OpenBoxCount);
    Count(GameTaskType::RefitCarCount);
    // Task 7 is stored as claimed, so it must drop to the end of the list although later rows
    // otherwise come first.
    GameTaskControl::SetTaskState(Task(7), 2);
    GameTaskControl::SetDailyTaskNum(GameTaskType::ClickEarningCount, 2);
    EXPECT_TRUE(RedDot());
    auto* popup = OpenScreen();
    ASSERT_TRUE(popup);
    std::vector<int> order;
    for (auto* item : popup->ShownTaskItems()) order.push_back(item->SelfTaskGld->Id);
    // Claimable (later rows first), running (later rows first), claimed.
    EXPECT_EQ(order, (std::vector<int>{6, 5, 4, 3, 2, 1, 7}));

    const float gold = Gold(), pop = Pop();
    GameTaskItem* box = ItemOf(popup, 5);
    ASSERT_TRUE(box);
    // The click goes straight to this row's handler, because the rows share one button name and a
    // tap by name could reach another row.
    box->ClickBtn(GameTaskItem::GetBtn);
    h_.Advance(1.0);
    EXPECT_EQ(Gold(), gold + 2000);
    EXPECT_EQ(Pop(), pop + 80);
    EXPECT_EQ(GameTaskControl::TaskState(Task(5)), 2);
    ItemOf(popup, 6)->ClickBtn(GameTaskItem::GetBtn);
    // Both claimable tasks are now paid, yet the dot stays lit while the screen is open.
    EXPECT_TRUE(RedDot()) << "the dot waits for the screen to close";
    CloseScreen();
    EXPECT_FALSE(RedDot());
}

TEST_F(TaskControl, TheBonusShowsAllDoneAndPaysLevelTimes5000) {
    // Past the task tutorial, which two sales would start.
    engine::Prefs::SetInt(GameTaskControl::FtueTaskKey, 1);
    // Count and state are set together so that each row looks like a task really finished and
    // claimed.
    for (const auto& r : GameData::Instance().AllGameTaskList) {
        GameTaskControl::SetDailyTaskNum(r->Type, r->NeedCount);
        GameTaskControl::SetTaskState(*r, 2);
    }
    auto* popup = OpenScreen();
    ASSERT_TRUE(popup && popup->groupItem);
    EXPECT_EQ(popup->groupItem->ProgrossTxt->text(), "7/7");
    EXPECT_EQ(GameTaskControl::DailyTaskGroupState.Get(), 1);
    const float gold = Gold();
    ASSERT_TRUE(ui_.Tap(GameTaskDailyGroupItem::GetBtn)) << ui_.last();
    h_.Advance(1.0);
    EXPECT_EQ(GameTaskControl::DailyTaskGroupState.Get(), 2);
    // The bonus grows with the car popularity level: level 1 pays 5,000 and level 3 pays 15,000.
    EXPECT_EQ(Gold(), gold + 5000.0f * static_cast<float>(GameCurPopularityLevel::CarPopularityLevel()));
}

TEST_F(TaskControl, AchievementStepsReachedAreListedFirst) {
    // 60 videos pass the steps at 5, 20 and 50 but not the one at 100.
    GameTaskControl::SetAchievementNum(GameAchievementType::RVAllCount, 60);
    auto* popup = OpenScreen();
    ASSERT_TRUE(popup);
    ASSERT_TRUE(ui_.Tap("TabBtn_1")) << ui_.last();
    h_.Step(3);
    auto items = popup->ShownAchievementItems();
    ASSERT_GE(items.size(), 4u);
    std::vector<int> needs;
    for (size_t i = 0; i < 3; ++i) needs.push_back(items[i]->SelfGld->NeedCount);
    EXPECT_EQ(needs, (std::vector<int>{5, 20, 50})) << "the reached steps of the line come first";
    // The step at 100 is searched for by type and need, since the test does not fix its place in
    // the list.
    auto hundred = std::find_if(items.begin(), items.end(), [](auto* it) {
        return it->SelfGld->Type == GameAchievementType::RVAllCount && it->SelfGld->NeedCount == 100;
    });
    ASSERT_NE(hundred, items.end());
    EXPECT_EQ((*hundred)->State(), 0);
    // The progress shown stops at the step's own goal: 60 videos read as 50 of 50.
    EXPECT_TRUE(TextShown("50 / 50"));
    const float gem = Gem();
    items[0]->ClickBtn(GameAchievementItem::GetBtn);
    h_.Advance(1.0);
    EXPECT_EQ(Gem(), gem + static_cast<float>(items[0]->SelfGld->RewardNum));
    EXPECT_EQ(items[0]->State(), 2);
}

TEST_F(TaskControl, TheSecondSaleOfTheFirstDayLeadsToTheFirstClaim) {
    // The rest relies on this number: the first sale must leave the tutorial off and the second
    // must start it.
    EXPECT_EQ(Task(2).NeedCount, 2);
    Count(GameTaskType::SellCarCount);
    EXPECT_FALSE(GameTaskControl::Instance->InFtue());
    Count(GameTaskType::SellCarCount);
    EXPECT_TRUE(GameTaskControl::Instance->InFtue());

    // The hand on the task button; the screen opens only once it is tapped.
    ASSERT_TRUE(h_.StepUntil([this] { return ui_.IsTappable(GameFtueHandPopup::TipBtn); }, 3.0));
    h_.Advance(0.5);
    auto* hand = engine::FindObjectOfType<GameFtueHandPopup>();
    ASSERT_TRUE(hand && hand->TargetUi);
    EXPECT_EQ(hand->TargetUi->name(), "TaskBtn");
    EXPECT_FALSE(GameTaskSystemPopup::Instance);
    // The tutorial is not marked as done while the hand only points at the button; the mark is
    // stored by the time the screen is open.
    EXPECT_FALSE(engine::Prefs::HasKey(GameTaskControl::FtueTaskKey));
    ASSERT_TRUE(ui_.Tap(GameFtueHandPopup::TipBtn)) << ui_.last();
    ASSERT_TRUE(h_.StepUntil([] { return GameTaskSystemPopup::Instance.Get() != nullptr; }, 3.0));
    EXPECT_TRUE(engine::Prefs::HasKey(GameTaskControl::FtueTaskKey));

    // The narrator's line, then its hand on the second task's claim button.
    ASSERT_TRUE(h_.StepUntil([] {
        auto* d = engine::FindObjectOfType<GameDialogPopup>();
        return d && d->CurState == 1;
    }, 5.0));
    EXPECT_EQ(engine::FindObjectOfType<GameDialogPopup>()->VisibleLine(), "忙完啦？快来领奖励吧！");
    ASSERT_TRUE(ui_.Tap(GameDialogPopup::BgBtn)) << ui_.last();
    ASSERT_TRUE(h_.StepUntil([this] { return ui_.IsTappable(GameDialogPopup::HandBtn); }, 3.0));
    GameTaskItem* item = ItemOf(GameTaskSystemPopup::Instance.Get(), 2);
    ASSERT_TRUE(item);
    EXPECT_LT(glm::distance(ui_.CenterOf(GameDialogPopup::HandBtn), ui_.CenterOf(GameTaskItem::GetBtn)), 140.0f);
    // Both balances are read before the hand is tapped, because the claim then follows without
    // further input.
    const float gold = Gold();
    const float pop = Pop();
    ASSERT_TRUE(ui_.Tap(GameDialogPopup::HandBtn)) << ui_.last();

    // The claim is made for the player, the screen held a moment and closed.
    ASSERT_TRUE(h_.StepUntil([] { return GameTaskControl::TaskState(*GameData::Instance().AllGameTaskList[1]) == 2; }, 3.0));
    ASSERT_TRUE(h_.StepUntil([] { return !GameTaskSystemPopup::Instance; }, 5.0));
    h_.Advance(1.0);
    EXPECT_EQ(Gold(), gold + static_cast<float>(Task(2).RewardGemNum));
    EXPECT_EQ(Pop(), pop + static_cast<float>(Task(2).RewardPopNum));
    for (const char* e : {"F_Dailytasks_popup_show", "F_Dailytasks_reward_ck", "F_Dailytasks_reward_close"})
        EXPECT_TRUE(std::any_of(JubAnalysisManager::Sent().begin(), JubAnalysisManager::Sent().end(),
                                [e](const auto& sent) { return sent.key == e; }))
            << e;
    // Input has to be on again after the screen was held, otherwise the player could tap nothing
    // on the lot.
    EXPECT_TRUE(GameManager::Instance->CurEventSystem->enabled());

    // Once stored, the tutorial never comes again.
    Count(GameTaskType::SellCarCount);
    h_.Advance(1.0);
    EXPECT_FALSE(engine::FindObjectOfType<GameFtueHandPopup>());
}

}  // namespace
