// Stored values of the game state and the popularity migration of InitGame.

#include <climits>
#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "engine/storage/Prefs.h"
#include "game/frame/framework/JubKeys.h"
#include "game/frame/GameManager.h"
#include "game/state/GameData.h"
#include "tests/game/state/StateTestSupport.h"

namespace {

using engine::Prefs;
using state_test::StateApp;

// Drives the static GameData and Prefs state through a StateApp built first in each test, and
// checks both the typed getters and the raw stored keys. Start runs InitGame, so values that only
// need a running game are set after it. The migration tests instead write the old version,
// recorded level and popularity between building the app and calling Start, because InitGame is
// what converts them. Restart repeats InitGame on the same data folder, which shows what survives
// a kill.
TEST(StoredValuesTest, FreshInstallDefaults) {
    StateApp app;
    app.Start();
    EXPECT_TRUE(GameData::EnableShake.Get());
    EXPECT_TRUE(GameData::EnableBgMusic.Get());
    EXPECT_TRUE(GameData::EnableEffectMusic.Get());
    EXPECT_EQ(GameData::CurDay.Get(), -1);
    EXPECT_EQ(GameData::NowSellRVCount.Get(), 50);
    EXPECT_EQ(GameData::NowGetMoneyCount.Get(), 15);
    EXPECT_EQ(GameData::CurLevel.Get(), 1);
    EXPECT_EQ(GameData::PlayerName.Get(), "路边老板");
    EXPECT_EQ(GameData::AbtestValue.Get(), "a");
    EXPECT_EQ(GameData::VersionCode.Get(), "0.0.1");
    EXPECT_EQ(GameData::ABTestGroup(), 0);
    EXPECT_FALSE(GameData::Instance().IsBenifitOn());
    EXPECT_FALSE(GameData::Instance().IsSpeedUpOn());
    EXPECT_EQ(GameData::Instance().OfflineTime(), engine::DateTime::MinValue());

    GameData::EnableShake.Set(false);
    EXPECT_EQ(Prefs::GetInt("EnableShake"), 0);
    GameData::EnableShake.Set(true);
    EXPECT_EQ(Prefs::GetInt("EnableShake"), 1);
}

TEST(StoredValuesTest, SessionsAndInstallTimeAcrossRestarts) {
    StateApp app;
    app.Start();
    // Kept as text before the clock moves an hour, so an install time rewritten by the second
    // start would differ from it.
    const std::string installed = Prefs::GetString(GameData::InstallTimeTimeKey);
    app.harness().AdvanceClock(3600);
    app.Restart();
    EXPECT_EQ(GameData::SessionNum.Get(), 2);
    EXPECT_EQ(Prefs::GetString(GameData::InstallTimeTimeKey), installed);
    EXPECT_EQ(GameData::InstallTime().ToString(), installed);

    // A count at the end of its range stays there instead of overflowing.
    GameData::SessionNum.Set(INT_MAX);
    // InitGame counts a session on each start, so this restart tries to go one past INT_MAX.
    app.Restart();
    EXPECT_EQ(GameData::SessionNum.Get(), INT_MAX);
    GameData::SessionNum.Set(INT_MIN);
    GameData::SessionNum.Add(-1);
    EXPECT_EQ(GameData::SessionNum.Get(), INT_MIN);
}

TEST(StoredValuesTest, LimitsAndDerivedValues) {
    StateApp app;
    GameData& data = app.Start();
    // The fixture has barn rows 1 and 3: two levels.
    struct Case {
        int set, stored;
    };
    // Levels are clamped to 1..2 by the number of barn rows, not by their ids: 9 becomes 2
    // although the last row has id 3, and 0 and -4 become 1.
    for (const Case c : {Case{0, 1}, Case{2, 2}, Case{9, 2}, Case{-4, 1}}) {
        GameData::CarBarnLevel.Set(c.set);
        EXPECT_EQ(GameData::CarBarnLevel.Get(), c.stored) << c.set;
    }
    GameData::CarBarnLevel.Set(1);
    EXPECT_EQ(data.CarBarnCount(), 4);

    GameData::CurLevel.Set(5);
    EXPECT_EQ(GameData::CurLevel.Get(), 1) << "the tuning asset allows level 1 only";

    // The tutorial counts as finished from step 80000 on; 79999 is the last value below the limit.
    GameData::CurFtueStep.Set(79999);
    EXPECT_FALSE(GameData::FtueFinished());
    GameData::CurFtueStep.Set(80000);
    EXPECT_TRUE(GameData::FtueFinished());

    GameData::SetMultipleBenifitTimer(3);
    EXPECT_TRUE(Prefs::HasKey("MultipleBenifitTimerKey"));
    EXPECT_TRUE(data.IsBenifitOn());
    // Speed-up needs both a running timer and a multiplier: the timer alone leaves it off, and
    // setting the value to 2 turns it on.
    GameData::MultipleSpeedUpTimer.Set(1);
    EXPECT_FALSE(data.IsSpeedUpOn());
    GameData::MultipleSpeedUpValue.Set(2);
    EXPECT_TRUE(data.IsSpeedUpOn());

    GameData::AddRepairCarNume("1001000");
    GameData::AddRepairCarNume("1001000");
    EXPECT_EQ(Prefs::GetInt("RepairedCarAmount_1001000"), 2);
    GameData::SetPartAmount("30005", 3);
    EXPECT_EQ(GameData::GetPartAmount("30005"), 3);
    EXPECT_EQ(Prefs::GetInt("CarPartAmount_30005"), 3);
}

TEST(StoredValuesTest, SellCountsAndTheFirstSaleStory) {
    StateApp app;
    app.Start();
    GameData::AddSellCarNum("1023000");
    EXPECT_EQ(GameData::GetSellCarNum("1023000"), 1);
    EXPECT_EQ(GameData::CarSellCount.Get(), 1);
    EXPECT_EQ(GameManager::NeedAddMessages(), std::vector<std::string>{"S_Man_cancer"});
    // The queue is emptied so that the later check sees only what the next two sales add.
    GameManager::SetNeedAddMessages({});
    GameData::AddSellCarNum("1023000");
    GameData::AddSellCarNum("1001000");
    EXPECT_TRUE(GameManager::NeedAddMessages().empty()) << "only the first sale of that type";
    // The total runs across types: two sales of 1023000 and one of 1001000 give 3.
    EXPECT_EQ(GameData::CarSellCount.Get(), 3);
}

TEST(StoredValuesTest, DatesAndTheAbTestHook) {
    StateApp app;
    GameData& data = app.Start();
    app.harness().SetClock(engine::DateTime(2026, 3, 10, 15, 30, 0));
    // The first read stores yesterday's midnight.
    EXPECT_EQ(GameData::SellCarRVTimer(), engine::DateTime(2026, 3, 9));
    EXPECT_EQ(Prefs::GetString("SellCarRVTimer"), "03/09/2026 00:00:00");
    // Now it is March 11, whose yesterday would be March 10; the result stays March 9 because the
    // stored date is used once it exists.
    app.harness().AdvanceClock(86400);
    EXPECT_EQ(GameData::SellCarRVTimer(), engine::DateTime(2026, 3, 9));

    data.SetOfflineTime(engine::DateTime(2026, 3, 10, 12, 0, 0));
    EXPECT_EQ(Prefs::GetString("OfflineTimeSaveKey_1"), "03/10/2026 12:00:00");
    // A text that no longer parses gives the value read last.
    Prefs::SetString("OfflineTimeSaveKey_1", "not a date");
    // This test reads nothing between the set and the broken text, so setting a time must also
    // keep it in memory for this fallback.
    EXPECT_EQ(data.OfflineTime(), engine::DateTime(2026, 3, 10, 12, 0, 0));
    data.SetDailyLoginTime(engine::DateTime(2026, 3, 11));
    EXPECT_EQ(data.DailyLoginTime(), engine::DateTime(2026, 3, 11));

    GameData::SetAbtestRes(true, "c", engine::json::Json::object({{"k", "v"}}));
    EXPECT_EQ(Prefs::GetInt("GameABTestGroupKey"), 0);
    EXPECT_EQ(GameData::AbtestValue.Get(), "c");
    EXPECT_TRUE(app.harness().log().Contains(R"(KestraSDK SetAbtestRes = True  c  0  {"k":"v"})"));
    // A failed result leaves the earlier value "c" in place and ignores the "b" passed with it.
    GameData::SetAbtestRes(false, "b", engine::json::Json::object());
    EXPECT_EQ(GameData::AbtestValue.Get(), "c");
}

// The popularity migration of the app versions 0.5.8 to 0.6.2.
struct MigrationCase {
    const char* name;
    const char* storedVersion;  // null: first start
    const char* runningVersion;
    int recordedLevel;
    float popularity;
    float expected;
};

class PopularityMigrationTest : public ::testing::TestWithParam<MigrationCase> {};

TEST_P(PopularityMigrationTest, Remaps) {
    const MigrationCase& c = GetParam();
    engine::RuntimeOptions options;
    // The harness takes its options at construction, so the version has to be set before the app
    // is built.
    options.device.version = c.runningVersion;
    StateApp app("sheets", options);
    // A null stored version leaves the key absent, as on a first start. These three values must be
    // written before Start, since InitGame reads them.
    if (c.storedVersion) Prefs::SetString("GameVersionKey", c.storedVersion);
    Prefs::SetInt("GamePopCurLevelKey", c.recordedLevel);
    JubKeys::SetCurrency(JubKeys::PopKey, c.popularity);
    app.Start();
    // With popularity 1494 and recorded level 2, the old share is (1494 - 460) / 1034 = 1, a full
    // level, so the result is 460 + 540 - 1 = 999. Popularity 700 is still level 2 in the new
    // table and stays as it is.
    EXPECT_FLOAT_EQ(JubKeys::GetCurrency(JubKeys::PopKey), c.expected);
    // The running version is stored in every case, including those where popularity is left alone.
    EXPECT_EQ(GameData::GameVersion.Get(), c.runningVersion);
    EXPECT_TRUE(app.harness().log().Contains(std::string("-------------------------------") +
                                             (c.storedVersion ? c.storedVersion : "") + "  +++  " +
                                             c.runningVersion));
}

// Fixture levels: 1 from 0, 2 from 460 (delta 540), 3 from 1000. Old table: 2 from 460, 3 from 1494.
INSTANTIATE_TEST_SUITE_P(
    Cases, PopularityMigrationTest,
    ::testing::Values(
        // Recorded level 2 of the old curve, popularity 2000 (level 3 now): a full level, one short.
        MigrationCase{"full level", "0.5.7", "0.6.0", 2, 2000, 460 + 540 - 1},
        // 1200 is 740/1034 of the old level 2, the same share of the new one.
        MigrationCase{"part of a level", "0.5.7", "0.6.2", 2, 1200, 460 + 740.0f / 1034.0f * 540},
        MigrationCase{"first start of a migrated version", nullptr, "0.5.8", 2, 1494, 999},
        MigrationCase{"same version", "0.6.0", "0.6.0", 2, 2000, 2000},
        MigrationCase{"other version", "0.5.7", "0.6.3", 2, 2000, 2000},
        MigrationCase{"recorded level 1", "0.5.7", "0.6.0", 1, 2000, 2000},
        MigrationCase{"recorded level 11", "0.5.7", "0.6.0", 11, 2000, 2000},
        MigrationCase{"level unchanged", "0.5.7", "0.6.0", 2, 700, 700}),
    [](const ::testing::TestParamInfo<MigrationCase>& info) {
        std::string name = info.param.name;
        // GoogleTest accepts only letters, digits and underscores here, so "part of a level"
        // becomes "part_of_a_level". Names must stay distinct after this replacement.
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

// Below the recorded level's old start the fraction is negative and the result lies below the level.
TEST(StoredValuesTest, MigrationBelowTheOldStart) {
    engine::RuntimeOptions options;
    options.device.version = "0.6.1";
    StateApp app("sheets", options);
    // The stored version is itself inside the migrated range; moving from 0.6.0 to 0.6.1 still
    // converts.
    Prefs::SetString("GameVersionKey", "0.6.0");
    Prefs::SetInt("GamePopCurLevelKey", 3);
    // Popularity 900 reaches level 2 now; recorded 3 began at 1494 in the old table (next 3312).
    JubKeys::SetCurrency(JubKeys::PopKey, 900);
    app.Start();
    // This is -594 / 1818, about -0.327.
    const float f = (900.0f - 1494.0f) / (3312.0f - 1494.0f);
    // New level 3 starts at 1000 and also spans 1818, so the result is 1000 - 594 = 406. The share
    // is not raised to zero, which would give 1000.
    EXPECT_FLOAT_EQ(JubKeys::GetCurrency(JubKeys::PopKey), f * 1818 + 1000);
    EXPECT_LT(JubKeys::GetCurrency(JubKeys::PopKey), 1000);
}

}  // namespace
