// The buy scene's draws: star rows, mileage and age, over the fixture sheets.

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "game/market/GameBuySceneManager.h"
#include "game/state/GameData.h"
#include "tests/game/state/StateTestSupport.h"

namespace {

using state_test::StateApp;

// Pins what the static draws of GameBuySceneManager return. The first test needs no app: it hands
// CarKm and CarYears rows built by Range. The other two start a StateApp before touching GameData
// and seed the random generator before drawing, then assert bounds and sets of seen values, not
// one exact sequence. The last test edits the shared star table in place, so its steps build on
// one another and can't be reordered.
CarStar Range(std::vector<int> km, std::vector<int> years = {}) {
    CarStar s;
    s.KmRange = std::move(km);
    s.YearsRange = std::move(years);
    return s;
}

TEST(CarGenerationDrawsTest, MileageReadsInRoundFigures) {
    // Equal bounds leave the draw a single value, so only the rounding is tested. It cuts
    // downwards: 57 to tens gives 50, 999 to hundreds gives 900, 45678 to thousands gives 45000.
    const struct {
        int km;
        int shown;
    } cases[] = {{57, 50}, {100, 100}, {999, 900}, {1000, 1000}, {45678, 45000}, {12345, 12000}};
    for (const auto& c : cases) EXPECT_EQ(GameBuySceneManager::CarKm(Range({c.km, c.km})), c.shown) << c.km;
    EXPECT_EQ(GameBuySceneManager::CarKm(Range({50000})), 0) << "one bound only";
    EXPECT_EQ(GameBuySceneManager::CarYears(Range({}, {3})), 0);
    EXPECT_EQ(GameBuySceneManager::CarYears(Range({}, {4, 4})), 4);
}

TEST(CarGenerationDrawsTest, EveryCarOwnsItsStarCopy) {
    StateApp app;
    GameData& data = app.Start();
    engine::Random::Seed(3);
    auto a = GameBuySceneManager::GetRandomCarStar(2);
    auto b = GameBuySceneManager::GetRandomCarStar(2);
    ASSERT_NE(a, b);
    EXPECT_EQ(a->Star, 2);
    // More than five distinct pairs in 20 draws shows that mileage and age are rolled on each
    // call, not once per star.
    std::set<std::pair<int, int>> rolls;
    for (int i = 0; i < 20; ++i) {
        auto s = GameBuySceneManager::GetRandomCarStar(2);
        rolls.insert({s->Km, s->Years});
        EXPECT_GE(s->Km, 20000);
        EXPECT_LE(s->Km, 60000);
        EXPECT_GE(s->Years, 2);
        EXPECT_LE(s->Years, 5);
    }
    EXPECT_GT(rolls.size(), 5u);
    EXPECT_EQ(data.AllCarStarGldDic.get(2)->Km, 0) << "the table row is never written";
    a->Km = 1;
    EXPECT_NE(b->Km, 1);

    // A row the table lacks gives an empty record and a log line.
    auto missing = GameBuySceneManager::GetRandomCarStar(9);
    EXPECT_EQ(missing->Star, 9);
    EXPECT_EQ(missing->Km, 0);
    EXPECT_TRUE(app.harness().log().Contains("车况星级 9 不存在"));
}

TEST(CarGenerationDrawsTest, WeightedStarFollowsTheStageTypeAndHoldsBackFiveStars) {
    StateApp app;
    GameData& data = app.Start();
    GameBuySceneManager::CurLevel = 1;
    engine::Random::Seed(11);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(GameBuySceneManager::CarStarKey());
    // Set equality checks both ways: no other star may turn up, and each of the three must turn up
    // within 200 draws.
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
    EXPECT_TRUE(app.harness().log().Contains("当前车 1001000 的随机的权重"));

    // A five-star row with all the weight: 4 up to step 90000, 5 after.
    auto five = std::make_shared<CarStar>(*data.AllCarStarGldDic.get(3));
    five->Star = 5;
    for (auto& [type, w] : five->levelWeightDic) w = 0;
    five->levelWeightDic.set("1001000", 1000000);
    // The old rows are zeroed before row 5 goes in; after the insert this loop would wipe its
    // weight too.
    for (auto& [star, row] : data.AllCarStarGldDic) row->levelWeightDic.set("1001000", 0);
    data.AllCarStarGldDic.set(5, five);
    GameData::CurFtueStep.Set(90000);
    EXPECT_EQ(GameBuySceneManager::CarStarKey(), 4);
    GameData::CurFtueStep.Set(90001);
    EXPECT_EQ(GameBuySceneManager::CarStarKey(), 5);

    // A type without weights draws nothing.
    for (auto& [star, row] : data.AllCarStarGldDic) row->levelWeightDic.erase("1001000");
    EXPECT_EQ(GameBuySceneManager::CarStarKey(), 0);
}

}  // namespace
