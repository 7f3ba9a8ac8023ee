// The device clock moved back and forward around the login calendar and the offline earnings: never a
// negative, repeated or unbounded reward.

#include "engine/ui/Text.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/progression/GameDailyReWardPopup.h"
#include "game/progression/GameOfflinePopup.h"
#include "tests/game/progression/ProgressionTestSupport.h"

namespace {

using progression_test::ProgressionGame;

class ClockGame : public ProgressionGame {
protected:
    void SetUp() override { PlayToLot(99999, false); }
    bool DailyOpen() {
        // The instance exists before the popup is ready, so the wait also covers handleBackEvent;
        // the tap in Claim relies on that.
        return h_.StepUntil([] { return GameDailyReWardPopup::Instance && GameDailyReWardPopup::Instance->handleBackEvent; }, 3.0);
    }
    // Opens the calendar if the lot has not, claims for free and waits for it to close.
    void Claim() {
        if (!GameDailyReWardPopup::Instance) JubDialogManager::CreateNewDialog(GameDailyReWardPopup::PrefabPath);
        // A failed ASSERT leaves only this helper, not the calling test, which carries on with its
        // next line.
        ASSERT_TRUE(DailyOpen());
        ASSERT_TRUE(ui_.Tap(GameDailyReWardPopup::GetBtn)) << ui_.last();
        ASSERT_TRUE(h_.StepUntil([] { return !GameDailyReWardPopup::Instance; }, 6.0));
    }
    bool OfflineOpen() { return GameOfflinePopup::Instance.Get() != nullptr; }
    void TakeOffline() {
        // Waits for the button as well as the popup, and after the tap waits for the close, so
        // callers can read the gold straight afterwards.
        ASSERT_TRUE(h_.StepUntil([this] { return OfflineOpen() && ui_.IsTappable(GameOfflinePopup::GetBtn); }, 3.0));
        ASSERT_TRUE(ui_.Tap(GameOfflinePopup::GetBtn)) << ui_.last();
        ASSERT_TRUE(h_.StepUntil([this] { return !OfflineOpen(); }, 4.0));
    }
};

TEST_F(ClockGame, TheCalendarPaysOnceADayWhicheverWayTheClockMoves) {
    // Each clockSeconds is relative to the step before. Counted from the start, the six steps
    // stand at day 0, -1, 0, +1, 0 and +1, and curDay is the calendar day expected after each
    // claim.
    struct Step {
        double clockSeconds;
        int curDay;
    };
    // claim; -1 day: refused; +1 day (today again): refused; +1 day: claim; -1 day, +1 day: refused.
    const Step steps[] = {{0, 1}, {-86400, 1}, {86400, 1}, {86400, 2}, {-86400, 2}, {86400, 2}};
    float gold = Gold();
    int paid = 0;
    const size_t cars = GameData::Instance().SaveData->AllCarDic.size();
    for (const Step& s : steps) {
        h_.AdvanceClock(s.clockSeconds);
        Claim();
        h_.Advance(1.0);
        // A claim pays only if it raises CurDay above the last value seen. Step one goes from 0 to
        // 1 and pays, step two stays at 1 and is refused, step four reaches 2 and pays.
        const bool pays = GameData::CurDay.Get() > paid;
        paid = GameData::CurDay.Get();
        EXPECT_EQ(GameData::CurDay.Get(), s.curDay) << s.clockSeconds;
        if (!pays) {
            EXPECT_EQ(Gold(), gold) << "a refused claim pays nothing";
        }
        gold = Gold();
    }
    EXPECT_EQ(Gem(), 10.0f) << "day 2's gems once";
    EXPECT_EQ(GameData::Instance().SaveData->AllCarDic.size(), cars + 1) << "day 2's car once";
}

TEST_F(ClockGame, TheLeavingTimeNeverMovesBackAndTheTimeAwayIsBounded) {
    Claim();
    h_.Away(10);
    const engine::DateTime left = GameData::Instance().OfflineTime();
    // Away and back a day earlier: nothing, and the leaving time stays.
    h_.Pause();
    // The clock is changed while the game is paused, so the resume is the first to see the earlier
    // time.
    h_.SetClock(left.AddDays(-1));
    h_.Resume();
    h_.Step(3);
    EXPECT_FALSE(OfflineOpen());
    // This is what keeps the next reward small. Had the leaving time moved back a day, the return
    // below would look like more than a day away and pay the two-hour maximum of 1800 instead of
    // 10 * 15 = 150.
    EXPECT_EQ(GameData::Instance().OfflineTime(), left);
    // Then ten minutes after the real leaving time: ten minutes, once.
    h_.Pause();
    h_.SetClock(left.AddMinutes(10));
    h_.Resume();
    const float gold = Gold();
    TakeOffline();
    EXPECT_EQ(Gold(), gold + 150);
    // Thirty seconds is too short to open the popup by itself. It would open only if the ten
    // minutes already paid were counted again.
    h_.Away(30);
    h_.Step(3);
    EXPECT_FALSE(OfflineOpen()) << "the second return pays nothing";
    // A year away: two hours.
    const float before = Gold();
    // The year is cut to 120 minutes, so at 15 gold a minute the payment is 1800.
    h_.Away(365.0 * 86400);
    ASSERT_TRUE(h_.StepUntil([this] { return OfflineOpen(); }, 2.0));
    EXPECT_EQ(GameOfflinePopup::Instance->TimerTxt->text(), "02:00:00");
    TakeOffline();
    EXPECT_EQ(Gold(), before + 120 * 15);
}

TEST_F(ClockGame, OfflineAmountsAndTimers) {
    Claim();
    struct Row {
        double seconds;
        bool opens;
        const char* timer;
        int minutes;
    };
    // The first row stops one second short of five minutes and opens nothing. In the second the
    // timer shows the 40 seconds but only the 37 full minutes pay, 555 gold. The last two give the
    // same result because time away stops counting at two hours.
    const Row rows[] = {{4 * 60 + 59, false, "", 0}, {37 * 60 + 40, true, "00:37:40", 37}, {120 * 60, true, "02:00:00", 120},
                        {3 * 3600, true, "02:00:00", 120}};
    for (const Row& r : rows) {
        h_.Away(r.seconds);
        h_.Step(3);
        ASSERT_EQ(OfflineOpen(), r.opens) << r.seconds;
        if (!r.opens) {
            // Too short an absence still renews the leaving time, so several short ones do not add
            // up to a reward. The one-second margin allows for the frames stepped since the
            // return.
            EXPECT_GE(GameData::Instance().OfflineTime(), engine::Clock::Now().AddSeconds(-1)) << "the leaving time is renewed";
            continue;
        }
        ASSERT_TRUE(h_.StepUntil([this] { return ui_.IsTappable(GameOfflinePopup::GetBtn); }, 3.0));
        auto* popup = GameOfflinePopup::Instance.Get();
        EXPECT_EQ(popup->TimerTxt->text(), r.timer);
        EXPECT_EQ(popup->OfflineReward, 15 * r.minutes);
        // The video price is twice the plain reward, for example 1110 against 555 for 37 minutes.
        EXPECT_EQ(popup->RVPriceTxt->text(), JubKeys::GetStringStr(30 * r.minutes));
        const float gold = Gold();
        // Taken twice: paid once.
        popup->GetReward(1);
        popup->GetReward(1);
        // The popup has to be gone before the next row, whose first check is whether a new one
        // opens.
        ASSERT_TRUE(h_.StepUntil([this] { return !OfflineOpen(); }, 4.0));
        EXPECT_EQ(Gold(), gold + static_cast<float>(15 * r.minutes));
    }
}

TEST_F(ClockGame, ClosingTheOfflinePopupByBackForfeitsIt) {
    Claim();
    h_.Away(3600);
    ASSERT_TRUE(h_.StepUntil([this] { return OfflineOpen() && ui_.IsTappable(GameOfflinePopup::GetBtn); }, 3.0));
    const float gold = Gold();
    ui_.Back();
    ASSERT_TRUE(h_.StepUntil([this] { return !OfflineOpen(); }, 3.0));
    // A short second absence shows that the forfeited hour is not carried over; if it were still
    // owed, the popup would open again.
    h_.Away(10);
    h_.Step(3);
    EXPECT_FALSE(OfflineOpen());
    EXPECT_EQ(Gold(), gold);
}

}  // namespace
