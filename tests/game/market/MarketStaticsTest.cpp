// The market's statics that the whole game uses (purchase counter, time stamp, parameter and wear draws,
// market spaces) and the discount sale's stored record, over the fixture sheets.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Random.h"
#include "engine/storage/Prefs.h"
#include "game/market/CarMarketItem.h"
#include "game/market/CarSale.h"
#include "game/market/GameSelectCarManager.h"
#include "game/messages/MessageItem.h"
#include "game/progression/GameTaskControl.h"
#include "game/state/GameData.h"
#include "tests/game/state/StateTestSupport.h"

namespace {

using state_test::StateApp;

// Each handler notes the total it can see when it is called. Both note 0, so the task and
// achievement are told before the new total is stored; storing first would make them read 1.
TEST(MarketStaticsTest, ThePurchaseCounterCountsTheTaskAndAchievementBeforeItStores) {
    StateApp app;
    app.Start();
    std::vector<std::string> seen;
    GameTaskControl::UpdateAchievementAc.Set([&](GameAchievementType t) {
        seen.push_back("achievement " + std::to_string(static_cast<int>(t)) + " at " +
                       std::to_string(GameSelectCarManager::AllCarSales()));
    });
    GameTaskControl::UpdateDailyTaskAc.Set([&](GameTaskType t) {
        seen.push_back("task " + std::to_string(static_cast<int>(t)) + " at " +
                       std::to_string(GameSelectCarManager::AllCarSales()));
    });
    EXPECT_EQ(GameSelectCarManager::AllCarSales(), 0);
    // The setter takes the new total, not the amount to add, so a purchase reads the old total and
    // passes one more.
    GameSelectCarManager::SetAllCarSales(GameSelectCarManager::AllCarSales() + 1);
    EXPECT_EQ(GameSelectCarManager::AllCarSales(), 1);
    EXPECT_EQ(seen, (std::vector<std::string>{"achievement 4 at 0", "task 0 at 0"}));
}

TEST(MarketStaticsTest, TimeStampsCountUtcSecondsAndDropFractions) {
    StateApp app;
    // The offset must be set before the conversion, which takes it off the local time to reach
    // UTC.
    app.harness().runtime().clock().SetUtcOffsetMinutes(120);
    // 02:00:01.9 local at UTC+2 is 00:00:01.9 UTC.
    const engine::DateTime local(engine::DateTime::UnixEpochTicks + 2 * engine::TimeSpan::TicksPerHour +
                                 19 * engine::TimeSpan::TicksPerSecond / 10);
    // The remaining 1.9 seconds are cut to 1; rounding would give 2.
    EXPECT_EQ(GameSelectCarManager::DateTimeToTimeStamp(local), 1);
}

TEST(MarketStaticsTest, ParameterDrawsStayInTheirRowAndAMissingRowGivesOne) {
    StateApp app;
    GameData& data = app.Start();
    auto row = std::make_shared<CommonConfigGld>();
    row->minValue = 0.8f;
    row->maxValue = 1.2f;
    data.AllCommonParamDic.set(CommonParamType::BuyCarPriceRange, row);
    // Without a row the draw gives 1, which leaves a price unchanged when used as a factor.
    data.AllCommonParamDic.erase(CommonParamType::BidCoefficientRange);
    // A fixed seed makes the 500 draws the same on each run, so the checks on their spread cannot
    // fail by chance.
    engine::Random::Seed(5);
    // Both start beyond the far end of the range, so the first draw replaces them.
    float low = 2, high = 0;
    for (int i = 0; i < 500; ++i) {
        const float v = GameSelectCarManager::CommonParamRange(CommonParamType::BuyCarPriceRange);
        low = std::min(low, v);
        high = std::max(high, v);
    }
    EXPECT_GE(low, 0.8f);
    EXPECT_LE(high, 1.2f);
    // Staying within the row is not enough, as a constant 1.0 would do that too. The draws must
    // also reach the outer 0.05 at each end.
    EXPECT_LT(low, 0.85f);
    EXPECT_GT(high, 1.15f);
    EXPECT_EQ(GameSelectCarManager::CommonParamRange(CommonParamType::BidCoefficientRange), 1.0f);
}

TEST(MarketStaticsTest, WearDrawsFollowTheWeights) {
    StateApp app;
    GameData& data = app.Start();
    const struct {
        std::vector<int> weights;
        std::vector<int> possible;
    } cases[] = {{{0, 5, 5}, {1, 2}}, {{10, 0}, {0}}, {{0, 0}, {0}}, {{}, {0}}};
    engine::Random::Seed(9);
    // With weights 0, 5, 5 index 0 is never drawn while 1 and 2 both are. When all weights are 0,
    // or the table is empty, the answer is still 0, so an index of 0 does not prove that a row
    // exists.
    for (const auto& c : cases) {
        data.AllCarAttritionList.clear();
        for (int w : c.weights) {
            auto row = std::make_shared<CarAttrition>();
            row->weight = w;
            data.AllCarAttritionList.push_back(row);
        }
        std::set<int> drawn;
        for (int i = 0; i < 200; ++i) drawn.insert(GameSelectCarManager::CarAttritionindex());
        // Comparing whole sets catches a forbidden index as well as a possible one that never came
        // up.
        EXPECT_EQ(drawn, std::set<int>(c.possible.begin(), c.possible.end())) << c.weights.size();
    }
}

// The fixture's five spaces: rows 0 and 2 must be bought open.
TEST(MarketStaticsTest, MarketCountTakesOpenFullAndDueSpaces) {
    StateApp app;
    app.Start();
    // Spaces 1, 3 and 4 are full; 0 and 2 are still locked and do not count.
    EXPECT_EQ(GameSelectCarManager::CarNum(), 3);
    GameSelectCarManager::SetCarSpaceState(1, CarSpaceState::Empty);
    CarMarketItem space;
    space.index = 1;
    // An empty space whose refresh lies ahead is left out, so the count drops to 2.
    space.SetTimer(engine::Clock::Now().AddMinutes(10));
    EXPECT_EQ(GameSelectCarManager::CarNum(), 2);
    // 601 seconds is one second past the ten minutes, so space 1 is due and counts again although
    // its stored state is still Empty.
    app.harness().AdvanceClock(601);
    EXPECT_EQ(GameSelectCarManager::CarNum(), 3);
    GameSelectCarManager::SetCarSpaceState(0, CarSpaceState::Full);
    EXPECT_EQ(GameSelectCarManager::CarNum(), 4);

    // Another market level counts its own spaces; an unreadable refresh time counts as due.
    engine::Prefs::SetInt("lastSelectLevelKey", 1);
    // Space 0 was opened for the first level only, so the second level is back at three.
    EXPECT_EQ(GameSelectCarManager::CarNum(), 3);
    GameSelectCarManager::SetCarSpaceState(3, CarSpaceState::Empty);
    // The key ends in the space and then the level index, here space 3 of the level just selected.
    engine::Prefs::SetString("CarMarketItem_RefreshTimer_3_1", "not a date");
    EXPECT_EQ(GameSelectCarManager::CarNum(), 3);
    EXPECT_TRUE(app.harness().log().Contains("CarMarketItem -> Timer"));
}

TEST(MarketStaticsTest, SaleRecordDefaultsAndItsStart) {
    StateApp app;
    app.Start();
    EXPECT_EQ(CarSale::State.Get(), 0);
    EXPECT_EQ(CarSale::discount.Get(), 1.0f);
    EXPECT_EQ(CarSale::BuyCarCount.Get(), 1);
    // The defaults have one car wanted and one bought, so a record that was never started does not
    // look like a sale with purchases still open.
    EXPECT_EQ(CarSale::NowBuyCount.Get(), 1);
    const engine::DateTime yesterday = engine::Clock::Today().AddDays(-1);
    EXPECT_EQ(CarSale::Timer(), yesterday);
    EXPECT_TRUE(engine::Prefs::HasKey("CarSaleTimer")) << "the first read stores it";

    MessageItem message;
    message.CarType = "1001000";
    message.CustomerId = "role_07";
    // Gold becomes the sale's RewardPrice and Popularity its RewardExp, as the checks below show.
    message.RewardDic.set("Gold", 3000);
    message.RewardDic.set("Popularity", 40);
    GameTaskControl::SetSaletTask(message);
    EXPECT_EQ(CarSale::State.Get(), 1);
    EXPECT_EQ(CarSale::CarType.Get(), "1001000");
    EXPECT_EQ(CarSale::CustomerId.Get(), "role_07");
    EXPECT_FLOAT_EQ(CarSale::discount.Get(), 0.7f);
    EXPECT_EQ(CarSale::BuyCarCount.Get(), 3);
    // Starting a sale sets the bought count to 0, replacing the default of 1, which would
    // otherwise count as a purchase already made.
    EXPECT_EQ(CarSale::NowBuyCount.Get(), 0);
    EXPECT_EQ(CarSale::RewardPrice.Get(), 3000);
    EXPECT_EQ(CarSale::RewardExp.Get(), 40);
    // The sale ends ten minutes after its start; the second of tolerance covers time passing
    // between the two clock reads.
    EXPECT_LT(std::abs((CarSale::Timer() - engine::Clock::Now().AddMinutes(10)).TotalSeconds()), 1.0);
    EXPECT_TRUE(CarSale::RunsFor("1001000"));
    // Three of three cars are bought. State and timer are not touched, so RunsFor must look at the
    // count as well.
    CarSale::NowBuyCount.Set(3);
    EXPECT_FALSE(CarSale::RunsFor("1001000")) << "the target is met";
}

}  // namespace
