// New cars (operations from their combination, damage variants, colour, factory parts) and the price
// rules, over the fixture sheets.

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "game/frame/framework/JubKeys.h"
#include "game/state/GameData.h"
#include "tests/game/state/StateTestSupport.h"

namespace {

using state_test::StateApp;

// Keeps the list's order, so comparing the result checks the sequence of the work as well as its
// content.
std::vector<OpeType> TypesOf(const CarData& car) {
    std::vector<OpeType> types;
    for (const auto& ope : car.AllOpeList) types.push_back(ope->Type);
    return types;
}

// Makes a car without adding it to the owned ones. With randomOpes false it gets parts and a
// colour but no repair work.
std::shared_ptr<CarData> NewCar(const std::string& type, bool randomOpes = true) {
    auto car = std::make_shared<CarData>();
    car->Type = type;
    car->Init(randomOpes);
    return car;
}

// Level 1 of the fixture draws only combination 10001: groups 0 and 3.
TEST(CarGenerationTest, OperationsOfTheCombinationShareOneDamageSpot) {
    StateApp app;
    app.Start();
    // A fixed seed makes the draws repeatable. The checks below still name ranges, not the exact
    // values this seed gives.
    engine::Random::Seed(7);
    const auto car = NewCar("1001000");
    EXPECT_EQ(TypesOf(*car),
              (std::vector<OpeType>{OpeType::Bubble, OpeType::Water, OpeType::Rust, OpeType::Scratch}));
    const auto& rust = car->AllOpeList[2];
    const auto& scratch = car->AllOpeList[3];
    // Rust and scratch agree in both variant and position, so the two jobs are done at the same
    // spot on the car.
    EXPECT_EQ(rust->Index, scratch->Index);
    EXPECT_GE(rust->Index, 1);
    EXPECT_LE(rust->Index, 5);
    ASSERT_EQ(rust->PosList.size(), 1u);
    EXPECT_EQ(rust->PosList, scratch->PosList);
    EXPECT_LE(rust->PosList[0], 2);
    EXPECT_GE(car->AllOpeList[1]->Index, 1) << "the dirt variant comes from the tuning list";
    // The log line carries the position drawn, which ties the logged value to the one stored in
    // the car.
    EXPECT_TRUE(app.harness().log().Contains("铁锈随机: 1001000 0 " + std::to_string(rust->PosList[0])));
    EXPECT_FALSE(car->IsClear());
    // The car is clear once all its operations are finished; right after creation none is.
    for (auto& ope : car->AllOpeList) ope->IsFinished = true;
    EXPECT_TRUE(car->IsClear());
}

TEST(CarGenerationTest, ElectricCarsGetNoEngineBayWorkNorExhaust) {
    StateApp app;
    GameData& data = app.Start();
    // Level 3 draws combination 10003: the wash, the six engine-bay groups and ignition.
    JubKeys::SetCurrency(JubKeys::PopKey, 1494);
    // Stops here if the popularity did not reach level 3, since another level would draw another
    // combination and make the lists below meaningless.
    ASSERT_EQ(GameData::LevelGld()->Level, 3);

    const auto electric = NewCar("1002000");
    // Of the nine groups the six for the engine bay fall away, leaving the two of the wash and
    // ignition. The fuel car below keeps all nine.
    EXPECT_EQ(TypesOf(*electric), (std::vector<OpeType>{OpeType::Bubble, OpeType::Water, OpeType::Ignition}));
    EXPECT_EQ(electric->CurPartDic.keys(), (std::vector<std::string>{"3", "5", "6"}));
    // True without any work done: an electric car has no engine-bay operation that could be
    // unfinished.
    EXPECT_TRUE(electric->IsNacelleClear());

    const auto fuel = NewCar("1001000");
    EXPECT_EQ(TypesOf(*fuel).size(), 9u);
    EXPECT_FALSE(fuel->IsNacelleClear());
    EXPECT_FALSE(fuel->IsBodyClear());
    // The fuel car has groups 9 and 7 on top of the electric car's three. The keys are compared in
    // the map's own order, which is not numeric.
    EXPECT_EQ(fuel->CurPartDic.keys(), (std::vector<std::string>{"3", "5", "9", "7", "6"}));
    // A car without rust, scratches or dents draws no rust and logs nothing about it.
    EXPECT_FALSE(app.harness().log().Contains("铁锈随机"));

    // An unknown combination gives an empty list, not a failure.
    EXPECT_TRUE(data.GetOpeListById("no such id", 0).empty());
    EXPECT_EQ(data.GetOpeListById("10003", 1).size(), 3u);
}

TEST(CarGenerationTest, FactoryPartsAndColour) {
    StateApp app;
    app.Start();
    const auto car = NewCar("1001000", false);
    EXPECT_TRUE(car->AllOpeList.empty());
    // One copy per part, shared by the factory and fitted maps, with its scores cleared.
    const auto wheel = car->CurPartDic.get("6");
    ASSERT_TRUE(wheel);
    // Compares pointers: both maps hold the same object, so a change to the part through one shows
    // in the other.
    EXPECT_EQ(wheel, car->DefaultPartDic.get("6"));
    EXPECT_EQ(wheel->Id, "60001");
    // The fallback of -1 tells a cleared score from a missing one: 0 means the entry is there and
    // was reset.
    EXPECT_EQ(wheel->AllScoreDic.get("ControlScore", -1), 0);
    EXPECT_EQ(GameData::Instance().PartDataAllDic.get("60001")->AllScoreDic.get("ControlScore"), 3)
        << "the table's part is untouched";
    // Wheel hubs and engines keep their order, other parts get -1.
    EXPECT_EQ(wheel->Order, 0);
    EXPECT_EQ(car->CurPartDic.get("3")->Order, -1);
    EXPECT_EQ(car->CurPartDic.get("7")->Order, 0);

    std::set<int> colours;
    // Sixty cars are enough to see all three colours. If they are drawn evenly, the chance of
    // missing one is about 3 x (2/3)^60, under one in ten billion.
    for (int i = 0; i < 60; ++i) colours.insert(NewCar("1001000", false)->ColorIndex);
    EXPECT_EQ(colours, (std::set<int>{1, 2, 3}));
    CarData::StaticColor = 2;
    // With StaticColor set, the colour is no longer drawn: five cars in a row get 2.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(NewCar("1001000", false)->ColorIndex, 2);
}

TEST(CarGenerationTest, UnknownCarTypeStillGivesACar) {
    StateApp app;
    app.Start();
    const auto car = NewCar("9999999");
    // A type without a configuration row falls back to colour 1 and a short list of parts, and the
    // miss is logged, so the caller still has a car to work with.
    EXPECT_EQ(car->ColorIndex, 1);
    EXPECT_EQ(car->CurPartDic.keys(), (std::vector<std::string>{"3", "5", "9"}));
    EXPECT_TRUE(app.harness().log().Contains("未找到车型配置9999999"));
}

TEST(CarGenerationTest, PricesAndReductions) {
    StateApp app;
    GameData& data = app.Start();

    EXPECT_EQ(data.CarReallyPrice("1002000"), 1999) << "the fraction is dropped";
    CarData car;
    car.Type = "1004000";
    car.CarStar = std::make_shared<CarStar>();
    // The grade counts through the chapter's factor: 10000 x 0.85 = 8500. Grade 3 below brings the
    // full price.
    car.CarStar->Star = 2;
    // Priced 10000, its stage is in chapter 2, where grade 2 makes 85 %.
    EXPECT_EQ(data.CarReallyPrice(car), 8500);
    car.CarStar->Star = 3;
    EXPECT_EQ(data.CarReallyPrice(car), 10000);
    // A fixed sell price takes the place of the computed one: 5000 instead of 10000.
    car.StaticSellPrice = 5000;
    EXPECT_EQ(data.CarReallyPrice(car), 5000);

    // Without a grade the base price stands, with an error line.
    CarData noGrade;
    noGrade.Type = "1001000";
    EXPECT_EQ(data.CarReallyPrice(noGrade), 10000);

    EXPECT_FLOAT_EQ(data.GetPriceDownByOpeType(OpeType::Bubble), 100);
    EXPECT_FLOAT_EQ(data.GetPriceDownByOpeType(OpeType::AddElectricity), 300);
    EXPECT_FLOAT_EQ(data.GetPriceDownByOpeType(OpeType::ChangeWheel), 0);
    // An operation without a row takes nothing off the price, the same answer as for the wheel
    // change above.
    EXPECT_FLOAT_EQ(data.GetPriceDownByOpeType(OpeType::Rust), 0) << "no row in the fixture";

    CarData rental;
    rental.Type = "1001000";
    rental.carAttrition = std::make_shared<CarAttrition>();
    rental.carAttrition->attrition = 50;
    // Changes the configuration the rent is worked out from, so it has to come before
    // GetRentPrice. An unworn car at 36000 rents for 100, as the next test shows; at 50 percent
    // that halves to 50.
    data.AllCarConfigurationDic.get("1001000")->Price = 36000;
    EXPECT_EQ(rental.GetRentPrice(), 50);
}

TEST(CarGenerationTest, CarWithoutWearRecordReadsAsUnworn) {
    StateApp app;
    app.Start();
    auto& data = GameData::Instance();
    data.AllCarConfigurationDic.get("1001000")->Price = 36000;

    CarData car;
    car.Type = "1001000";
    car.CarStar = std::make_shared<CarStar>();
    car.CarStar->Years = 7;
    car.CarStar->Km = 42000;
    // Without a wear record the car counts as whole: 100 percent, a factor of 1 and the full rent.
    // Age and distance then come from its CarStar.
    EXPECT_EQ(car.AttritionPercent(), 100);
    EXPECT_EQ(car.ConditionPercent(), 100);
    EXPECT_EQ(car.AgeYears(), 7);
    EXPECT_EQ(car.Mileage(), 42000);
    EXPECT_FLOAT_EQ(car.SellPriceFactor(), 1.0f);
    EXPECT_EQ(car.GetRentPrice(), 100);

    car.carAttrition = std::make_shared<CarAttrition>();
    car.carAttrition->attrition = 50;
    car.carAttrition->ReallyAttrition = 55;
    car.carAttrition->years = 3;
    car.carAttrition->mileage = 9000;
    car.carAttrition->SellCarPriceRange = "1.15";
    // The condition is read from ReallyAttrition, 55, and not from attrition, 50.
    EXPECT_EQ(car.ConditionPercent(), 55);
    // Once there is a wear record it goes before CarStar: 3 years and 9000 instead of 7 and 42000.
    EXPECT_EQ(car.AgeYears(), 3);
    EXPECT_EQ(car.Mileage(), 9000);
    EXPECT_FLOAT_EQ(car.SellPriceFactor(), 1.15f);
    // The factor is stored as text and has to be a number from end to end. An empty text, a word,
    // a number with a letter after it and "nan" all fall back to 1, so a bad record cannot spoil
    // the price.
    for (const char* bad : {"", "abc", "1.2x", "nan"}) {
        car.carAttrition->SellCarPriceRange = bad;
        EXPECT_FLOAT_EQ(car.SellPriceFactor(), 1.0f) << bad;
    }

    CarData noStar;
    noStar.Type = "1001000";
    // With neither a wear record nor a CarStar, age and distance read as 0.
    EXPECT_EQ(noStar.AgeYears(), 0);
    EXPECT_EQ(noStar.Mileage(), 0);
}

TEST(CarGenerationTest, PopularityLevelRow) {
    StateApp app;
    app.Start();
    struct Case {
        float popularity;
        int level;
    };
    // Values on both sides of each threshold. 460 itself is already level 2, 999.5 is not rounded
    // up to level 3, and a popularity far past the last row stays at that row.
    for (const Case& c :
         {Case{0, 1}, Case{459, 1}, Case{460, 2}, Case{999.5f, 2}, Case{1000, 3}, Case{1e6f, 3}}) {
        JubKeys::SetCurrency(JubKeys::PopKey, c.popularity);
        ASSERT_TRUE(GameData::LevelGld());
        EXPECT_EQ(GameData::LevelGld()->Level, c.level) << c.popularity;
    }
}

TEST(CarGenerationTest, RecordHelpers) {
    PartData wheel;
    wheel.Type = PartType::WheelHub;
    wheel.Group = 6;
    wheel.Id = "60001";
    PartData cover;
    cover.Type = PartType::Cover;
    cover.Group = 1;
    cover.Id = "10002";
    // The order follows from the part's id: 60001 gives 0 and 10002 gives 1. An Order of -1 on the
    // cover does not change that.
    EXPECT_EQ(wheel.OrderInt(), 0);
    EXPECT_EQ(cover.OrderInt(), 1);
    cover.Order = -1;
    EXPECT_EQ(cover.OrderInt(), 1);
    EXPECT_EQ(wheel.GetIcon(), "_refit_item/ico_Wheel_60001");
    PartData tyre;
    tyre.Type = PartType::WheelTyre;
    tyre.Order = 7;
    // Here the icon is named after Order, padded to three digits: 7 becomes 007.
    EXPECT_EQ(tyre.GetIcon(), "_refit_item/ico_Tires-007");
    EXPECT_EQ(tyre.GetNameKey(), "txt_name_ope_type_WheelTyre");

    CarData car;
    car.Type = "1022000";
    EXPECT_TRUE(car.RearEngine());
    EXPECT_FALSE(CarData::SuperSportCar("1022000"));
    EXPECT_TRUE(CarData::SuperSportCar("1033000"));
    // The wheel's model path has no car type in it, while the cover's lies in the folder of the
    // car, under the part's own id.
    EXPECT_EQ(car.GetModelPrefab(wheel), "_Refit/Refit_6_000");
    EXPECT_EQ(car.GetModelPrefab(cover), "_Refit/1022000/Refit_10002");
    EXPECT_EQ(car.NameKey(), "txt_name_car_1022000");

    OpeData rust;
    rust.Type = OpeType::Rust;
    EXPECT_EQ(rust.GetNameKey(), "txt_name_ope_type_Rust");
    EXPECT_EQ(rust.GetIcon(true), "_RepairIcon/ico_Rust_L");
    EXPECT_EQ(rust.GetIcon(false), "_RepairIcon/ico_Rust_s");
    EXPECT_TRUE(OpeData::IsInNacelle(OpeType::AntiFreeze));
    // Ignition does not count as engine-bay work, which is why the electric car above keeps it.
    EXPECT_FALSE(OpeData::IsInNacelle(OpeType::Ignition));

    auto turbo = std::make_shared<PartData>();
    turbo->AllScoreDic.set("TopspeedScore", 4);
    car.CurPartDic.set("8", turbo);
    // A copy of the wheel, which has no such score, so it adds nothing to the turbo's 4.
    car.CurPartDic.set("6", std::make_shared<PartData>(wheel));
    EXPECT_EQ(car.GetAddScoreByType("TopspeedScore"), 4);
    PartDic preview;
    // A map passed in replaces the fitted parts altogether and is not added to them: an empty
    // preview scores 0, not 4.
    EXPECT_EQ(car.GetAddScoreByType("TopspeedScore", &preview), 0);
}

}  // namespace
