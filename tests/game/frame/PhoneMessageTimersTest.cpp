// The phone-message timers of the main controller, played on the lot: refills of random dialogs, the
// order and discount messages, and the delivery of queued and scheduled messages.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/storage/Prefs.h"
#include "game/messages/ComDialogPopup.h"
#include "tests/game/lot/LotTestSupport.h"

using namespace lot_test;

namespace {

// The tests write and read the due time straight in the prefs, so this text must stay equal to the
// key the timers use.
constexpr const char* kRefreshTimeKey = "MessageRefreshTime";

// Gives the dialog groups in list order, so comparing the result checks order and number as well
// as content.
std::vector<std::string> Messages() {
    std::vector<std::string> ids;
    for (const auto& m : GameData::Instance().MessageItemList) ids.push_back(m->DialogGroup);
    return ids;
}

// No refill falls due until the test says so.
Player QuietPhone(int step) {
    Player p;
    p.step = step;
    p.before = [](engine::Runtime&) {
        // With the due time a day ahead, no random dialog can slip into the lists that the tests
        // compare exactly.
        engine::Prefs::SetString(kRefreshTimeKey, engine::Clock::Now().AddDays(1).ToString());
    };
    return p;
}

// Starts every test on the lot with an empty phone and a distant refill; a test that wants a
// refill moves the due time back itself.
class PhoneTimers : public LotFlow {
protected:
    PhoneTimers() : LotFlow(QuietPhone(90001)) {}
    void SetUp() override {
        EnterLot();
        // Cleared only after EnterLot, so messages that arrive while the lot starts do not count
        // in the tests.
        GameData::Instance().MessageItemList.clear();
    }
    void SetRefreshTime(engine::DateTime t) { engine::Prefs::SetString(kRefreshTimeKey, t.ToString()); }
    engine::DateTime RefreshTime() {
        return engine::DateTime::Parse(engine::Prefs::GetString(kRefreshTimeKey), {});
    }
};

}  // namespace

TEST_F(PhoneTimers, ThreeOrdinaryMessagesNeedNoRefill) {
    for (const char* id : {"R_Fix_wash", "R_Fix_car", "R_Car_sell"}) ComDialogPopup::AddMessage(id);
    // The time goes through its text form and back, because RefreshTime() also reads it from text.
    // A direct value could keep a finer part that the text drops, and the comparison below would
    // fail.
    const engine::DateTime due = engine::DateTime::Parse(engine::Clock::Now().AddMinutes(-25).ToString(), {});
    SetRefreshTime(due);
    h_.Advance(1.5);
    EXPECT_EQ(Messages().size(), 3u);
    // The due time stays in the past: with three messages waiting, the check neither adds a dialog
    // nor moves the time.
    EXPECT_EQ(RefreshTime(), due);
}

TEST_F(PhoneTimers, AnEmptyPhoneTwentyFiveMinutesBehindGetsThreeAndThirtyMinutes) {
    const engine::DateTime due = engine::DateTime::Parse(engine::Clock::Now().AddMinutes(-25).ToString(), {});
    SetRefreshTime(due);
    h_.Advance(1.5);
    EXPECT_EQ(Messages().size(), 3u);
    // The new time counts from the old due time and not from now: 25 minutes behind plus 30 leaves
    // about five minutes to wait.
    EXPECT_EQ(RefreshTime(), due.AddMinutes(30));
}

TEST_F(PhoneTimers, TheSecondScheduledMessageReplacesTheFirst) {
    GameManager::Instance->AddDelayMessage("S_Cadillac", 10);
    GameManager::Instance->AddDelayMessage("S_911", 20);
    // Thirty is past both delays, so a first message that was still kept would be delivered as
    // well.
    h_.AdvanceClock(30);
    h_.Advance(0.5);
    EXPECT_EQ(Messages(), std::vector<std::string>{"S_911"});
    // Delivery empties the single slot, so the same message is not due again.
    EXPECT_EQ(GameManager::DelayMessageId(), "");
}

TEST_F(PhoneTimers, AMessageQueuedTwiceArrivesOnce) {
    GameManager::AddMessageInQue("S_Crash_4S");
    GameManager::AddMessageInQue("S_Crash_4S");
    h_.Step(2);
    EXPECT_EQ(Messages(), std::vector<std::string>{"S_Crash_4S"});
    EXPECT_TRUE(GameManager::NeedAddMessages().empty());
}

// What the intake makes of the order and discount groups is its own business; the timers ask for them.
TEST_F(PhoneTimers, TheOrderCounterRunsTo720AndTheDiscountCountdownRestartsAfterZero) {
    // One tick takes 719 to 720, which reads as 0 again; the next tick gives 1. Each advance of
    // 1.1 seconds holds one tick.
    GameManager::SetRefreshOrderTime(719);
    JubKeys::SetCurrency(JubKeys::PopKey, 2850);  // level 5
    GameManager::SetRefreshPriceOffTime(-1);
    h_.Advance(1.1);
    EXPECT_EQ(GameManager::RefreshOrderTime(), 0);
    // Only the range of the start value is known, so the value is kept and the next tick is
    // checked against it, exactly one lower.
    const int countdown = GameManager::RefreshPriceOffTime();
    EXPECT_GE(countdown, 899) << "the default only starts the countdown";
    EXPECT_LE(countdown, 1200);
    h_.Advance(1.1);
    EXPECT_EQ(GameManager::RefreshOrderTime(), 1);
    EXPECT_EQ(GameManager::RefreshPriceOffTime(), countdown - 1);

    // The tick that brings 1 down to 0 also picks the new start value, so 0 is not seen from
    // outside.
    GameManager::SetRefreshPriceOffTime(1);
    h_.Advance(1.1);
    EXPECT_GE(GameManager::RefreshPriceOffTime(), 899);

    // Level 3 or below: the discount countdown stands still.
    JubKeys::SetCurrency(JubKeys::PopKey, 1060);
    // Two ticks fit into the 2.1 seconds below, so a running countdown would end at held - 2.
    const int held = GameManager::RefreshPriceOffTime();
    h_.Advance(2.1);
    EXPECT_EQ(GameManager::RefreshPriceOffTime(), held);
}

TEST_F(PhoneTimers, BeforeTheShowroomRefillsSkipRefitDialogsAndTheSecondSaleButMoveOn) {
    GameData::CurFtueStep.Set(85000);
    struct Case {
        int cursor;
        const char* id;
        int next;
    };
    // The cyclic list: ... 5 R_Modify_car (refit), 6 R_Car_sell, 7 R_Fix_wash, 8 R_Car_sell2, 9 Q_Car_Ad ...
    const Case cases[] = {{5, "R_Car_sell", 7}, {8, "Q_Car_Ad", 10}, {99, "R_Fix_wash", 1}};
    for (const auto& c : cases) {
        // From 5 the search passes the refit dialog, returns entry 6 and leaves the cursor at 7.
        // From 8 it passes the second sale, returns entry 9 and leaves 10. A cursor of 99 ends on
        // the first entry: R_Fix_wash is also entry 7, but the next cursor of 1 shows that entry 0
        // was taken.
        GameData::CurRandomDialogIndex.Set(c.cursor);
        EXPECT_EQ(GameManager::GetRefreshDialog(), c.id) << c.cursor;
        EXPECT_EQ(GameData::CurRandomDialogIndex.Get(), c.next) << c.cursor;
    }
    GameData::CurFtueStep.Set(90001);
    GameData::CurRandomDialogIndex.Set(5);
    EXPECT_EQ(GameManager::GetRefreshDialog(), "R_Modify_car") << "refit dialogs once the showroom is open";
    GameData::CurFtueStep.Set(85000);
    // Both entries are refused at step 85000, so a cyclic search without an end after one round
    // would hang here.
    GameData::Instance().RandomDialogList = {"R_Modify_car", "R_Car_sell2"};
    EXPECT_EQ(GameManager::GetRefreshDialog(), "") << "the search ends when nothing is acceptable";
}

TEST_F(PhoneTimers, AnUnknownDialogIsDroppedAndTheTimersGoOn) {
    ComDialogPopup::AddMessage("NoSuchGroup");
    // The list is checked without a step in between, as AddMessage accepts or drops a message at
    // once.
    EXPECT_TRUE(Messages().empty());
    ComDialogPopup::AddMessage("S_Cadillac");
    EXPECT_EQ(Messages(), std::vector<std::string>{"S_Cadillac"});
    EXPECT_TRUE(GameManager::AddNewMessage);
}
