// The market level's offers and the map's stamina without the scene, over the fixture sheets: which types
// a level offers, what a restart keeps, each car's own wear values and price, short tables, and the
// stamina refill.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "game/frame/framework/JubKeys.h"
#include "game/market/CarMarketItem.h"
#include "game/market/GameCurLevelPopup.h"
#include "game/market/GameSelectCarManager.h"
#include "game/state/GameData.h"
#include "tests/game/state/StateTestSupport.h"

namespace {

using state_test::StateApp;
using Manager = GameSelectCarManager;

// Builds a market row that carries just an ID and the grades it sells. It is not registered
// anywhere, so the caller still has to put it into AllCarMarketGLDDic under the same id.
std::shared_ptr<CarMarketGLD> Market(int id, std::vector<std::string> grades) {
    auto row = std::make_shared<CarMarketGLD>();
    row->ID = id;
    row->carLevels = std::move(grades);
    return row;
}

// Puts a fresh min/max row in place of the fixture's row for that parameter. Passing the same
// number twice leaves a draw a single possible result, which lets a test expect an exact price.
void SetParam(GameData& data, CommonParamType type, float low, float high) {
    auto row = std::make_shared<CommonConfigGld>();
    row->minValue = low;
    row->maxValue = high;
    data.AllCommonParamDic.set(type, row);
}

TEST(MarketLevelOffersTest, ALevelOffersItsGradesElsePopularityUnlocks) {
    StateApp app;
    GameData& data = app.Start();
    // The fallback list depends on popularity, so the amount is fixed before the cases run; at 500
    // the fixture unlocks the three types in byPopularity.
    JubKeys::SetCurrency(JubKeys::PopKey, 500);
    const std::vector<std::string> byPopularity = {"1001000", "1002000", "1004000"};
    const struct {
        const char* name;
        std::vector<std::string> grades;  // empty: no market row for the level
        std::vector<std::string> expected;
        bool logsMissingRow;
    } cases[] = {
        {"grades with cars", {"D"}, {"1001000"}, false},
        {"grades without configuration", {"Z"}, byPopularity, false},
        {"no market row", {}, byPopularity, true},
    };
    for (const auto& c : cases) {
        // Emptied for each case, so a row set by an earlier case cannot answer for the one that
        // expects none.
        data.AllCarMarketGLDDic.clear();
        if (!c.grades.empty()) data.AllCarMarketGLDDic.set(1, Market(1, c.grades));
        engine::LogCapture log;
        // Grade D yields one car although popularity would unlock three, so matching grades win.
        // Grade Z has a row but no car, and falls back to popularity just as a level without a row
        // does.
        EXPECT_EQ(Manager::CarTypeList(), c.expected) << c.name;
        EXPECT_TRUE(log.Contains("改关卡可以刷车类型的数量：")) << c.name;
        // Comparing with the flag checks both directions: the message must appear without a row,
        // and must stay away when the row exists but its grade matches no car.
        EXPECT_EQ(log.Contains("没有车市 1"), c.logsMissingRow) << c.name;
    }
}

TEST(MarketLevelOffersTest, ARestartKeepsOffersButRenewsLostOrNoLongerOfferedOnes) {
    StateApp app;
    GameData& data = app.Start();
    Manager::SetAllCarSales(3);
    // Spaces 0 and 2 of the fixture table must be bought open; 1, 3 and 4 hold cars.
    auto& offers = Manager::GameCardDatas()[0];
    // Stops the test here if the table has another size, because the lines below index spaces 0 to
    // 4 directly.
    ASSERT_EQ(offers.size(), 5u);
    EXPECT_FALSE(offers[0].carData);
    EXPECT_FALSE(offers[2].carData);
    for (int i : {1, 3, 4}) ASSERT_TRUE(offers[static_cast<size_t>(i)].carData) << i;
    const auto kept = offers[4].carData;
    // Price and type are copied out as plain values before the restart, so the later comparison is
    // against what was offered then and not against an object that could have changed.
    const int keptPrice = kept->BuyPrice;
    const std::string keptType = kept->Type;

    // Space 1's stored type is no longer offered; space 3's entry went missing from the save record.
    CarMarketItem space1;
    // An item with just its index set is enough to reach the stored values of that space. The same
    // object is asked again after the restart and then gives the new key, so the key is read from
    // the store and not kept in the item.
    space1.index = 1;
    space1.SetcarDataKey("9999999");
    // Only the car's entry is removed; the stored state of space 3 is left alone. The record has
    // to be saved afterwards, or the restart would load one that still contains the car.
    data.SaveData->MarketCarDic["0"].erase("3");
    data.SaveCarRecord();

    GameData& again = app.Restart();
    auto& restored = Manager::GameCardDatas()[0];
    ASSERT_EQ(restored.size(), 5u);
    ASSERT_TRUE(restored[4].carData);
    // Space 4 was not tampered with, so it shows the normal case: the same car at the same price
    // after a restart.
    EXPECT_EQ(restored[4].carData->Type, keptType);
    EXPECT_EQ(restored[4].carData->BuyPrice, keptPrice);
    ASSERT_TRUE(restored[1].carData);
    EXPECT_NE(space1.carDataKey(), "9999999") << "a new car took the space";
    ASSERT_TRUE(restored[3].carData) << "a lost entry is made again";
    EXPECT_TRUE(again.SaveData->MarketCarDic["0"]["3"]);
}

TEST(MarketLevelOffersTest, EachCarKeepsItsOwnWearValuesAndIsPricedByTheFactorBeforeTheCut) {
    StateApp app;
    GameData& data = app.Start();
    // With D as the sole grade the offer is 1001000 alone, so both cars have the same known base
    // price.
    data.AllCarMarketGLDDic.set(1, Market(1, {"D"}));
    // One wear row for both cars; the factor 0.85 would cut to 0 if it were cut first.
    data.AllCarAttritionList.resize(1);
    // Both bounds are 0.85, so the price is 10000 * 0.85 = 8500 for each car. Cutting the factor
    // to a whole number before multiplying would give 0.
    SetParam(data, CommonParamType::BuyCarPriceRange, 0.85f, 0.85f);
    SetParam(data, CommonParamType::PropertyRange, -5, 5);
    SetParam(data, CommonParamType::RepairCoefficientRange, 500, 2000);
    SetParam(data, CommonParamType::SellCarPriceRange, 0.9f, 1.1f);
    const std::vector<std::string> types = Manager::CarTypeList();
    CarMarketItem a, b;
    a.index = 1;
    b.index = 3;
    engine::LogCapture log;
    // Both cars come from the same type list and the same single wear row, so any difference
    // between them must come from their own draws.
    ASSERT_TRUE(Manager::GenerateCar(a, false, types));
    ASSERT_TRUE(Manager::GenerateCar(b, false, types));
    EXPECT_EQ(log.Count("缺少关卡或车况利润"), 1) << "priced at the base price, said once";
    ASSERT_TRUE(a.carData->carAttrition && b.carData->carAttrition);
    // These compare pointers, not values: each car must hold its own copy, separate from the other
    // car's and from the table row. With a shared object the second car's draw would overwrite the
    // first one's.
    EXPECT_NE(a.carData->carAttrition, b.carData->carAttrition);
    EXPECT_NE(a.carData->carAttrition, data.AllCarAttritionList[0]);
    EXPECT_EQ(data.AllCarAttritionList[0]->ReallyAttrition, 0) << "the table row is never changed";
    for (const CarMarketItem* item : {&a, &b}) {
        const CarAttrition& wear = *item->carData->carAttrition;
        EXPECT_EQ(item->attritionIndex(), 0);
        EXPECT_EQ(item->ReallyAttrition(), wear.ReallyAttrition);
        // The limits 45 and 55 are 50 with the PropertyRange draw of -5 to 5 added.
        EXPECT_GE(wear.ReallyAttrition, 45);
        EXPECT_LE(wear.ReallyAttrition, 55);
        EXPECT_GE(wear.CarPreparingNum, 500);
        EXPECT_FALSE(wear.SellCarPriceRange.empty());
        // 1001000 sells at 10000 without a condition star.
        EXPECT_EQ(item->BuyCarPrice(), 8500);
        EXPECT_EQ(item->carData->BuyPrice, 8500);
    }
    // Drawn independently, the three values of the two cars differ somewhere.
    EXPECT_TRUE(a.carData->carAttrition->CarPreparingNum != b.carData->carAttrition->CarPreparingNum ||
                a.carData->carAttrition->SellCarPriceRange != b.carData->carAttrition->SellCarPriceRange);
}

TEST(MarketLevelOffersTest, ShortWearTablesAreLoggedAndStillMakeCars) {
    StateApp app;
    GameData& data = app.Start();
    const std::vector<std::string> types = {"1001000"};
    data.AllCarAttritionList.resize(1);
    CarMarketItem reward;
    reward.index = 1;
    engine::LogCapture log;
    // The second argument marks a reward car. It must cope with a table of one row: the choice
    // falls back to index 0, and the short table is logged once.
    ASSERT_TRUE(Manager::GenerateCar(reward, true, types));
    EXPECT_EQ(reward.attritionIndex(), 0) << "a reward car takes the only row";
    EXPECT_EQ(log.Count("性能损耗表只有 1 行"), 1);
    // Now no wear row is left at all. The car is still made, but its carAttrition stays null, so
    // code that reads wear has to allow for that.
    data.AllCarAttritionList.clear();
    CarMarketItem plain;
    plain.index = 3;
    ASSERT_TRUE(Manager::GenerateCar(plain, false, types));
    EXPECT_FALSE(plain.carData->carAttrition) << "without wear rows the car reads as unworn";
    CarMarketItem none;
    // An empty type list leaves nothing to choose from, and here generation does report failure.
    EXPECT_FALSE(Manager::GenerateCar(none, false, {}));
}

TEST(MarketLevelOffersTest, StaminaRefillsAPointEveryThreeMinutesUpToTen) {
    StateApp app;
    app.Start();
    // Taken once, so every case measures its timer and its next refill from the same moment.
    const engine::DateTime now = engine::Clock::Now();
    const struct {
        int stamina;
        double timerMinutes;  // from now
        int expected;
        double nextMinutes;  // from now; below 0: left as it was
    } cases[] = {
        {4, -10, 8, 2},
        {9, -24 * 60, 10, 3 - (24 * 60) % 3},
        {13, -60, 13, -1},
        {5, 1, 5, -1},
    };
    // In the first case the refill was due 10 minutes ago, so points fall at -10, -7, -4 and -1: 4
    // becomes 8 and the next is due in 2 minutes. In the second a day has passed, the count stops
    // at 10, yet the timer still moves on to 3 minutes ahead. A count of 13 is above the limit and
    // is not cut back, and a timer still in the future changes nothing.
    for (const auto& c : cases) {
        GameCurLevelPopup::CurLevelVITCount.Set(c.stamina);
        const engine::DateTime timer = now.AddMinutes(c.timerMinutes);
        GameCurLevelPopup::SetCurLevelVITTimer(timer);
        GameCurLevelPopup::RefreshVIT();
        EXPECT_EQ(GameCurLevelPopup::CurLevelVITCount.Get(), c.expected) << c.stamina;
        const engine::DateTime next = GameCurLevelPopup::CurLevelVITTimer();
        // A timer that should be untouched must match exactly; one that was moved on gets a small
        // tolerance.
        if (c.nextMinutes < 0) EXPECT_EQ(next, timer) << c.stamina;
        else EXPECT_NEAR((next - now).TotalMinutes(), c.nextMinutes, 0.01) << c.stamina;
    }
}

TEST(MarketLevelOffersTest, AnUnreadableStaminaTimeCountsAsYesterdayAndTheUnlockedCountIsClamped) {
    StateApp app;
    app.Start();
    // Written straight into the store, since the normal setter takes a DateTime and could not
    // produce such text.
    engine::Prefs::SetString("CurLevelVITTimer_RefreshTimerKey", "not a date");
    engine::LogCapture log;
    EXPECT_EQ(GameCurLevelPopup::CurLevelVITTimer(), engine::Clock::Today().AddDays(-1));
    EXPECT_EQ(log.Count("体力刷新时间无法解析"), 1);
    // The second read gives the same day while the log count stays at 1, so the first read must
    // have replaced the bad text with a valid time.
    EXPECT_EQ(GameCurLevelPopup::CurLevelVITTimer(), engine::Clock::Today().AddDays(-1));
    EXPECT_EQ(log.Count("体力刷新时间无法解析"), 1) << "stored again, read cleanly";

    EXPECT_EQ(GameCurLevelPopup::GameUnLockCurLevel.Get(), 1);
    // Values outside the range are pulled to its nearest end: 0 reads back as 1, and 20000 as
    // 9999.
    GameCurLevelPopup::GameUnLockCurLevel.Set(0);
    EXPECT_EQ(GameCurLevelPopup::GameUnLockCurLevel.Get(), 1);
    GameCurLevelPopup::GameUnLockCurLevel.Set(20000);
    EXPECT_EQ(GameCurLevelPopup::GameUnLockCurLevel.Get(), 9999);
}

}  // namespace
