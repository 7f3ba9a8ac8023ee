// The shipped configuration sheets under resources/: they load without a warning beyond the per-sheet
// load line, and everything the code names or one sheet refers to in another is there.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/testing/Harness.h"
#include "game/frame/framework/JubKeys.h"
#include "game/state/GameConfig.h"
#include "game/state/GameData.h"
#include "game/state/GameStateReport.h"
#include "game/showroom/RentSlotData.h"

namespace {

// Car type ids the game's code names.
const char* const kNamedCarTypes[] = {"1001000", "1002000", "1003000", "1004000", "1005000", "1007000",
                                      "1008000", "1009000", "1010000", "1011000", "1012000", "1013000",
                                      "1017000", "1018000", "1019000", "1020000", "1021000", "1022000",
                                      "1023000", "1024000", "1025000", "1026000", "1027000", "1028000",
                                      "1029000", "1030000", "1031000", "1032000", "1033000"};

// Keys of OpeGldDic. LevelsCombinationsAndParts looks each one up, so dropping or renaming a row
// in the combination sheet shows there, even when no level refers to it.
const char* const kNamedCombinations[] = {"10001", "10004", "10006", "10008", "10009", "10011",
                                          "10013", "10021", "10023", "10027", "10032", "10036",
                                          "10037", "10038", "10040", "10041"};

// Keys of PartDataAllDic, checked apart from the parts that cars and levels refer to.
const char* const kNamedParts[] = {"30000", "50000", "90000", "40014", "30005", "30007"};

// One dialog group to look up in DialogGroupDic, with the exact Tag it must carry. With a null tag
// the group must still exist and its first line must still be found; only the comparison of the
// tag is left out.
struct NamedGroup {
    const char* id;
    const char* tag;  // null: any kind
};
// The tags must match the sheet's text character for character, square brackets included. The
// order of the rows has no effect.
const NamedGroup kNamedGroups[] = {
    {"R_Fix_wash", "[整备]"},
    {"R_Fix_crash", "[整备]"},
    {"S_Wash_wuling2", "[整备]"},
    {"S_Wash_wuling", "[整备]"},
    {"S_Old_Jatta", "[整备]"},
    {"S_Fat", "[整备]"},
    {"S_86", "[整备]"},
    {"S_Cadillac", "[整备]"},
    {"S_Audi_A6", "[整备]"},
    {"S_Crash_4S", "[整备]"},
    {"S_Wuling_VS_AE86", "[整备]"},
    {"S_Qiumingshan_god", "[整备]"},
    {"S_Civic_Wash", "[整备]"},
    {"S_Fix_Jesko", "[整备]"},
    {"S_Mini", "[整备]"},
    {"S_Shadow", "[整备]"},
    {"S_Fat_Fix_brz86", "[整备]"},
    {"S_Fix_M4", "[整备]"},
    {"S_R8", "[整备]"},
    {"S_Old_Jatta2", "[改装]"},
    {"S_GTR", "[改装]"},
    {"S_Modify_86", "[改装]"},
    {"S_911", "[改装]"},
    {"R_Modify_car", "[改装]"},
    {"S_TuoHai_AE86", "[买车]"},
    {"S_Golf_R", "[买车]"},
    {"S_C63_gift", "[买车]"},
    {"S_Dont_chat", "[买车]"},
    {"R_Car_sell2", "[买车]"},
    {"S_Beatles", "[找车]"},
    {"S_Mustang", "[找车]"},
    {"S_Huge_Fit", "[找车]"},
    {"S_TuoHai_Civic", "[找车]"},
    {"S_458", "[找车]"},
    {"S_Benz_S680", "[找车]"},
    {"S_Supra_Gaoqiao", "[找车]"},
    {"S_Q-A_Corolla", "[找车]"},
    {"S_G63", "[找车]"},
    {"R_Car_sell", "[找车]"},
    {"R_Car_order2", "[卖车]"},
    {"S_date_supra", "[问答]"},
    {"S_M4", "[问答]"},
    {"S_Huracan", "[问答]"},
    {"Q_mouheqi", "[问答]"},
    {"R_Car_Discount", "[行情]"},
    {"S_Man_cancer", nullptr},
    {"S_xiatian_01", nullptr},
    {"R_Car_order", nullptr},
};

// Lines the code looks up by id.
const char* const kNamedLines[] = {
    "S_Beatles_4_1",      "S_Beatles_4_2",      "S_R8_1_3",           "S_Benz_S680_1_4",
    "S_Benz_S680_1_7",    "S_Benz_S680_1_10",   "S_911_1_9",          "S_911_1_14",
    "S_911_1_10",         "S_911_1_11",         "S_911_1_17",         "S_Modify_86_2_8",
    "R_Modify_car_1_1",   "S_911_1_22",         "S_Mini_1_22",        "S_TuoHai_Civic_3_2",
    "R_Car_order_2_1",    "S_Huge_Fit_3_2",     "S_Huracan_1_6",      "S_Dont_chat_2_1",
    "S_R8_1_13",          "S_Beatles_6_5",      "R_Car_sell2_3_4",    "S_Golf_R_3_2",
    "R_Car_sell2_5_1",    "S_Beatles_6_4",      "R_Car_order2_3_2",   "S_Mustang_5_1",
    "R_Car_order_4_1",    "R_Car_Discount_2_3", "R_Car_Discount_1_4", "S_TuoHai_AE86_3_5",
    "S_TuoHai_AE86_3_4",  "R_Modify_car_1_12",  "R_Car_Discount_2_5", "R_Car_Discount_2_6",
    "R_Car_Discount_3_1", "S_GTR_3_3",          "R_Modify_car_2_1",   "S_86_2_5",
    "S_86_2_4",           "S_Crash_4S_5_2",     "S_Crash_4S_5_1",     "S_Mini_1_23",
    "S_Audi_A6_3_2",      "S_Audi_A6_3_1",      "R_Car_sell_1_2",     "R_Car_sell_2_1",
    "R_Modify_car_1_8",   "S_GTR_2_3",          "S_GTR_2_4",          "Q_Car_Ad_6_4",
};

// Red packets the code pays by line id.
const char* const kRedPackLines[] = {
    "S_Mustang_4_5",
    "S_Supra_Gaoqiao_3_3",
    "S_TuoHai_Civic_4_4",
    "S_Dont_chat_2_4",
    "S_GTR_4_3",
    "S_Audi_A6_4_6",
    "S_86_3_4",
    "S_911_1_24",
    "S_Crash_4S_6_3",
    "S_Mini_1_25",
    "S_Fix_Jesko_3_4",
    "S_Benz_S680_1_20",
    "S_R8_1_10",
    "S_Mustang_5_5",
    "S_Beatles_6_7",
    "R_Car_order_5_1",
    "S_Benz_S680_1_23",
    "S_Beatles_6_6",
    "S_Supra_Gaoqiao_4_2",
    "R_Car_order2_4_1",
    "S_Civic_Wash_3_4",
    "S_Fat_Fix_brz86_2_7",
    "S_Qiumingshan_god_4_2",
    "R_Car_sell2_6_2",
    "S_Golf_R_4_1",
    "R_Car_sell2_5_3",
    "S_TuoHai_AE86_3_7",
    "S_TuoHai_AE86_3_6",
};

// Story messages the level-ups send, levels 2 to 12.
const char* const kLevelStories[] = {"S_xiatian_01", "S_Crash_4S", "S_Cadillac", "S_C63_gift", "S_911",
                                     "S_G63",        "S_458",      "S_Huracan",  "S_Fix_Jesko"};

// Loads the shipped sheets once more for each test, since GoogleTest builds a new fixture object
// per test. The harness is a member, so it is up before SetUp runs and its log also holds the
// lines written while the sheets load. The tests then read the tables through data_, which is
// borrowed from the GameData singleton and not owned here.
class ShippedDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        data_ = &GameData::Instance();
        data_->InitGame();
        // InitGame leaves the daily sheet alone because that one is read on demand. Without this
        // call AllDailyRewardDic would be unset, and the count of load lines would be one short.
        data_->InitDailyRewardGld();
    }
    engine::testing::Harness app_;
    GameData* data_ = nullptr;
};

// Sorts the log lines gathered since the harness started into three heaps: Info lines, which are
// ignored, known lines, which are counted or passed over, and the rest, which fail the test. The
// tuning asset is fetched first so that anything its loading logs is judged as well.
TEST_F(ShippedDataTest, LoadsWithNoWarningButTheLoadLines) {
    // The tuning asset too.
    const GameConfig* config = GameConfig::Instance();
    EXPECT_EQ(config->MaxLevel, 1);
    // Lower bounds rather than exact numbers, so a curve may gain keys in tuning without breaking
    // the test.
    EXPECT_GE(config->DragCamCurve.length(), 2);
    EXPECT_GE(config->ToolRotateCarCurve.length(), 2);
    EXPECT_FALSE(config->ElectricColorCurve.colorKeys().empty());
    std::vector<std::string> unexpected;
    int loadLines = 0;
    for (const auto& line : app_.log().Lines()) {
        if (line.level == engine::LogLevel::Info) continue;
        // Matched by its beginning because the address of the sheet follows the bracket and
        // differs from line to line. These lines are counted, not just skipped, so that a sheet
        // that is no longer read is noticed too.
        if (line.text.starts_with("GLD初始化传入的内容为空，即将尝试Resource.Load地址:[")) {
            ++loadLines;
            continue;
        }
        // Error-level by design: the A/B sheet choice and the version line.
        if (line.text.starts_with("KestraSDK set gld ") ||
            line.text.starts_with("-------------------------------"))
            continue;
        // Collected instead of failing at once, so that one failure can report how many lines
        // there were and quote the first.
        unexpected.push_back(line.text);
    }
    // An exact count: reading one more sheet at start, or one fewer, means changing this number.
    EXPECT_EQ(loadLines, 31) << "every sheet the game reads, the daily-login sheet included";
    // GoogleTest evaluates the streamed message only when the check fails, so front() is not
    // reached while the vector is empty.
    EXPECT_TRUE(unexpected.empty()) << unexpected.size() << " lines, the first: " << unexpected.front();
}

// Starts from each car type and follows its references into the stage, colour, part, condition and
// price tables, then goes back from the stages to the car types. Most checks are EXPECT, so one
// run lists many broken rows; ASSERT stands where the next line dereferences the result.
TEST_F(ShippedDataTest, CarTypesHaveEverythingTheyNeed) {
    const GameData& d = *data_;
    // The sheet may hold more types than the code names; the loop below covers those as well.
    for (const char* type : kNamedCarTypes) EXPECT_TRUE(d.AllCarConfigurationDic.contains(type)) << type;
    const std::set<std::string> grades = {"D", "C", "B", "A", "A+", "S", "S+", "SS", "SS+", "SSS"};
    for (const auto& [type, car] : d.AllCarConfigurationDic) {
        EXPECT_TRUE(grades.count(car->Level)) << type << " grade " << car->Level;
        EXPECT_GT(car->Price, 0) << type;
        EXPECT_TRUE(d.CurCarTypeGldDic.contains(type)) << type << " has no stage";
        // find gives a pointer that is null for a type without colours, hence the test of the
        // pointer before empty().
        const auto* colors = GameData::CarColorDic.find(type);
        EXPECT_TRUE(colors && !colors->empty()) << type << " has no colour";
        const auto wheel = d.PartDataAllDic.get(car->DefaultWheel);
        EXPECT_TRUE(wheel && wheel->Type == PartType::WheelHub) << type << " wheel " << car->DefaultWheel;
        // An empty engine id is allowed and is not looked up. An id that is present must name a
        // part of type Engine; being in the part table is not enough.
        if (!car->DefaultEngine.empty()) {
            const auto engine = d.PartDataAllDic.get(car->DefaultEngine);
            EXPECT_TRUE(engine && engine->Type == PartType::Engine)
                << type << " engine " << car->DefaultEngine;
        }
        for (int star = 1; star <= 5; ++star) {
            const auto grade = d.AllCarStarGldDic.get(star);
            ASSERT_TRUE(grade) << "condition grade " << star;
            // levelWeightDic is keyed by car type id, such as "1001000", despite its name.
            EXPECT_TRUE(grade->levelWeightDic.contains(type)) << type << " has no weight in grade " << star;
        }
        // A car of every type sells for a price in every condition.
        CarData sample;
        sample.Type = type;
        // One CarStar serves all five rounds, and only its Star changes. The other fields of the
        // sample keep their defaults, so the price comes from the type and the condition alone.
        sample.CarStar = std::make_shared<CarStar>();
        for (int star = 1; star <= 5; ++star) {
            sample.CarStar->Star = star;
            EXPECT_GT(d.CarReallyPrice(sample), 0) << type << " star " << star;
        }
    }
    for (int star = 1; star <= 5; ++star) EXPECT_EQ(d.AllCarStarGldDic.get(star)->levelProfitDic.size(), 15u);
    // The repairs of the tutorial need the stages 1, 2 and 4, and their cars three colours.
    for (int stage : {1, 2, 4}) {
        // AllCurGLDOder is keyed by the running number of the loaded stages. A row without a
        // chapter takes no number, so adding or removing a chapter on an early row shifts which
        // car these three stages give.
        const auto row = d.AllCurGLDOder.get(stage);
        ASSERT_TRUE(row) << "stage " << stage;
        EXPECT_TRUE(d.AllCarConfigurationDic.contains(row->CarTypeID)) << "stage " << stage;
    }
    // The three-colour rule is checked for the cars of stages 1 and 2; stage 4 just needs a
    // configured car. The rows themselves were asserted in the loop above, so get(stage) is not
    // null here.
    for (int stage : {1, 2})
        EXPECT_GE(GameData::CarColorDic.find(d.AllCurGLDOder.get(stage)->CarTypeID)->size(), 3u);
    for (const auto& [index, stage] : d.AllCurGLDOder) {
        EXPECT_TRUE(d.AllCarConfigurationDic.contains(stage->CarTypeID)) << "stage " << index;
        EXPECT_GE(stage->CurGroupID, 1);
        EXPECT_LE(stage->CurGroupID, 15);
        // A chapter number has to be in range and also be a key of the level table: a stage of
        // chapter 3 needs a level 3.
        EXPECT_TRUE(d.AllPopularityLvDic.contains(stage->CurGroupID)) << "chapter " << stage->CurGroupID;
    }
}

TEST_F(ShippedDataTest, LevelsCombinationsAndParts) {
    const GameData& d = *data_;
    ASSERT_GE(d.AllCarPopularityLevelGLDList.size(), 12u);
    // Popularity 0 must already belong to the first level, so that a player with none has a level.
    EXPECT_EQ(d.AllCarPopularityLevelGLDList.front()->CarPopularity, 0);
    // Starts below zero so that the first level passes with its threshold of 0. From there the
    // thresholds must rise strictly: after 0 the next must be at least 1, and two equal ones fail.
    int previous = -1;
    for (const auto& level : d.AllCarPopularityLevelGLDList) {
        EXPECT_GT(level->CarPopularity, previous) << "level " << level->Level;
        previous = level->CarPopularity;
        EXPECT_FALSE(level->OpeList.empty()) << "level " << level->Level;
        for (const auto& id : level->OpeList) EXPECT_TRUE(d.OpeGldDic.contains(id)) << "combination " << id;
        // A level may come without a part; an id that is filled in must exist.
        if (!level->RefitType.empty()) {
            EXPECT_TRUE(d.PartDataAllDic.contains(level->RefitType)) << level->RefitType;
        }
        EXPECT_TRUE(d.AllCarOfflineGldDic.contains(level->Level))
            << "offline earnings of level " << level->Level;
    }
    for (const char* id : kNamedCombinations) EXPECT_TRUE(d.OpeGldDic.contains(id)) << id;
    for (const char* id : kNamedParts) EXPECT_TRUE(d.PartDataAllDic.contains(id)) << id;
    for (int group = 1; group <= 11; ++group)
        EXPECT_TRUE(d.PartDataGroupDic.contains(group)) << "part group " << group;

    // Every operation a new car can get has a repair price per grade.
    for (const auto& [group, types] : GameData::OpeGroupDic)
        for (OpeType type : types) {
            // The enum's number is the key of the price table, so the values of OpeType and the
            // ids in the sheet have to change together.
            const auto prices = d.AllCarPreparingTypeGLDDic.get(static_cast<int>(type));
            ASSERT_TRUE(prices) << OpeTypeName(type);
            // One price for each of the ten grades from D to SSS that
            // CarTypesHaveEverythingTheyNeed accepts.
            EXPECT_EQ(prices->CarLevelPirceDic.size(), 10u);
        }

    int sellPorts = 0;
    // The comparison adds 1 for a selling place and 0 for any other kind.
    for (const auto& place : d.AllCarSpaceGldList) sellPorts += place->carSpaceType == CarSpaceType::Sell;
    EXPECT_EQ(sellPorts, 6);
    EXPECT_FALSE(d.AllCarBarnGldDic.empty());
    // The loader puts unknown names on BuyCarPriceRange, so a misspelt name makes no entry of its
    // own. If one of the other names were misspelt, the table would hold 18 entries instead of 19.
    EXPECT_EQ(d.AllCommonParamDic.size(), 19u) << "every parameter once, none unknown";
    for (const auto& lottery : d.AllGameLotteryTypeList)
        EXPECT_TRUE(d.AllGameLotteryWeughtDic.contains(lottery->Id)) << "box " << lottery->Id;
    ASSERT_TRUE(d.AllDailyRewardDic);
    EXPECT_EQ(d.AllDailyRewardDic->size(), 7u);

    const auto report = GameStateReport::Lines();
    // Fixes the first and last lines of the report word for word, so a change in its order or
    // wording shows here. The last line also states that loading the sheets leaves no messages
    // behind.
    EXPECT_EQ(report.front(), "sheet 车辆基础配置: " + std::to_string(d.AllCarConfigurationDic.size()));
    EXPECT_EQ(report.back(), "mesrecf.rec: 0 messages");
}

// Checks the dialog tables in two directions: first that the ids named in the code exist with the
// expected kind, then that each id inside the loaded rows leads to another loaded row.
TEST_F(ShippedDataTest, DialogIdsTheCodeNames) {
    const GameData& d = *data_;
    for (const auto& g : kNamedGroups) {
        const auto group = d.DialogGroupDic.get(g.id);
        ASSERT_TRUE(group) << g.id;
        // Comparing a std::string with a null pointer is undefined, so the guard has to come
        // before the comparison.
        if (g.tag) {
            EXPECT_EQ(group->Tag, g.tag) << g.id;
        }
        EXPECT_TRUE(d.DialogLineDic.contains(group->StartDialog))
            << g.id << " starts at " << group->StartDialog;
    }
    for (const char* story : kLevelStories) EXPECT_TRUE(d.DialogGroupDic.contains(story)) << story;
    for (const char* id : kNamedLines) EXPECT_TRUE(d.DialogLineDic.contains(id)) << id;
    for (const char* id : kRedPackLines) {
        const auto line = d.DialogLineDic.get(id);
        ASSERT_TRUE(line) << id;
        // Existence is not enough here: a line with one of these ids that is no longer a red
        // packet fails too.
        EXPECT_EQ(line->Type, DialogType::RedPack) << id;
    }
    // Jumps land on lines, roles are characters or the stand-ins of the player and the customer.
    const std::set<std::string> standIns = {JubKeys::Role_Main, "character_x", "character_x1"};
    auto isRole = [&](const std::string& role) {
        return standIns.count(role) || d.CustomerDataDic.contains(role);
    };
    for (const auto& [id, line] : d.DialogLineDic) {
        // Content holds the id of the line an option jumps to, while the text shown to the player
        // is in SelectTxt.
        for (const auto& select : line->SelectList)
            EXPECT_TRUE(d.DialogLineDic.contains(select->Content)) << id << " jumps to " << select->Content;
        if (!line->Role.empty()) {
            EXPECT_TRUE(isRole(line->Role)) << id << " role " << line->Role;
        }
        if (!line->RandomTxt.empty()) {
            // Random texts live in their own table and are left out of DialogLineDic, so this id
            // must be looked up here and not among the lines.
            EXPECT_TRUE(d.RandomLineDic.contains(line->RandomTxt)) << id;
        }
    }
    for (const auto& [id, group] : d.DialogGroupDic)
        for (const auto& role : group->CustomerArray) EXPECT_TRUE(isRole(role)) << id << " role " << role;
    EXPECT_TRUE(d.CustomerDataDic.contains("character_008"));
    for (const auto& [id, rewards] : d.DialogRewardDic) EXPECT_TRUE(d.DialogGroupDic.contains(id)) << id;
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(d.RandomDialogList.empty());
    for (const auto& id : d.RandomDialogList) {
        ASSERT_TRUE(d.DialogGroupDic.contains(id)) << id;
        // Story groups must stay out of the random list.
        EXPECT_FALSE(d.DialogGroupDic.get(id)->IsStory) << id;
    }
}

// Generates a car of each type at each level and checks what Init leaves in it. The fixed seed
// makes the random draws repeat from run to run, so a failing pair of type and level can be
// reproduced.
TEST_F(ShippedDataTest, EveryCarTypeCanBeGeneratedAtEveryLevel) {
    engine::Random::Seed(11);
    for (const auto& level : data_->AllCarPopularityLevelGLDList) {
        // Sets popularity to exactly the threshold, the lowest value that belongs to the level.
        // Init takes no level, so this has to be set before any car of the round is made.
        JubKeys::SetCurrency(JubKeys::PopKey, static_cast<float>(level->CarPopularity));
        for (const auto& [type, config] : data_->AllCarConfigurationDic) {
            // A fresh car for each type, so no operations or parts carry over from the last one.
            CarData car;
            car.Type = type;
            car.Init(true);
            EXPECT_FALSE(car.AllOpeList.empty()) << type << " at level " << level->Level;
            for (const auto& ope : car.AllOpeList) {
                // CarType 1 is the "新能源" kind; such cars must not be given the operations
                // IsInNacelle picks out.
                if (config->CarType == 1) {
                    EXPECT_FALSE(OpeData::IsInNacelle(ope->Type)) << type;
                }
            }
            EXPECT_TRUE(car.CurPartDic.contains("6")) << type;
            // Colour indexes count from 1, as the keys of CarColorDic do, so 0 would name no
            // colour.
            EXPECT_GE(car.ColorIndex, 1);
        }
    }
    // Checked once at the end, as the log holds the lines of all the cars made above.
    EXPECT_FALSE(app_.log().Contains("CarData -> Init"));
}

}  // namespace

// The rentals are playable: two open slots, a video slot, then two popularity slots; events of every
// kind with their texts in every language; events minutes apart and bonuses that grow with the level.
TEST_F(ShippedDataTest, RentSlotsEventsAndLevelColumns) {
    const GameData& d = *data_;
    std::vector<std::pair<int, int>> slots;
    // Pairs of lock type and price in the table's own order, so swapped slots fail as well. Lock
    // type 0 is open, 1 needs a video and 2 needs popularity, with the price as the amount: 1840,
    // then 5870.
    for (const auto& [id, slot] : d.AllRentSlotDic) slots.emplace_back(slot->LockType, slot->Price);
    const std::vector<std::pair<int, int>> expected = {{0, 0}, {0, 0}, {1, 0}, {2, 1840}, {2, 5870}};
    EXPECT_EQ(slots, expected);
    for (const auto& [id, slot] : d.AllRentSlotDic) EXPECT_EQ(slot->RewardDuration, 20.0f) << id;

    ASSERT_GE(d.AllRentEventDic.size(), 6u);
    std::set<std::string> keys;
    // Each flag turns true once an event of that kind is seen and stays so. The sheet must
    // therefore hold at least one of each, in any order.
    bool gain = false, cost = false, video = false, plain = false, part = false, noAmount = false;
    for (const auto& [id, event] : d.AllRentEventDic) {
        keys.insert(event->RewardKey);
        gain |= event->RewardType == 1;
        cost |= event->RewardType == 2;
        video |= event->IsRv;
        plain |= !event->IsRv;
        noAmount |= event->RewardKey.empty();
        // For a part, RewardName is the part id and must be in the part table. Currencies need
        // only a positive amount, and an event with an empty key pays nothing, so its amount is
        // not checked.
        if (event->RewardKey == "RefitKey") {
            part = true;
            EXPECT_TRUE(d.PartDataAllDic.contains(event->RewardName)) << "event " << id;
            EXPECT_GT(event->RewardVale, 0);
        } else if (!event->RewardKey.empty()) {
            EXPECT_GT(event->RewardVale, 0) << "event " << id;
        }
    }
    EXPECT_TRUE(gain && cost && video && plain && part && noAmount);
    for (const char* currency : {"Gold", "Gem", "Popularity"}) EXPECT_TRUE(keys.contains(currency)) << currency;

    for (const char* file : {"language_zh_hans", "language_en", "language_ja", "language_ko", "language_ru",
                             "language_fr", "language_it", "language_de", "language_es", "language_pt"}) {
        const auto text = engine::Resources::LoadText(file);
        ASSERT_TRUE(text) << file;
        std::vector<std::string> wanted = {"txt_rent_repair_tip", "txt_rent_select_car_not_enough"};
        // Both button texts are required for each event, whether or not it offers a video.
        for (const auto& [id, event] : d.AllRentEventDic)
            for (const std::string& key : {event->GetNameKey(), event->GetBtnTxtKey(1), event->GetBtnTxtKey(2)})
                wanted.push_back(key);
        // The newline before and the " = " after make the whole key match. Without them "txt_a"
        // would be found inside "txt_ab = ", and a missing text would go unnoticed.
        for (const auto& key : wanted) EXPECT_NE(text->find("\n" + key + " = "), std::string::npos) << file << ": " << key;
    }

    int previousGold = 0;
    for (const auto& level : d.AllCarPopularityLevelGLDList) {
        EXPECT_GT(level->RentTimeMin, 0) << "level " << level->Level;
        // Strictly less, so there is always a span of time to pick from.
        EXPECT_LT(level->RentTimeMin, level->RentTimeMax) << "level " << level->Level;
        const int gold = level->RentRewardDic.get("Gold");
        // Starting from 0, the first level must pay at least 1 gold and each later level more than
        // the one before. Gem and popularity just have to be above 0 and may stay level.
        EXPECT_GT(gold, previousGold) << "level " << level->Level;
        previousGold = gold;
        EXPECT_GT(level->RentRewardDic.get("Gem"), 0);
        EXPECT_GT(level->RentRewardDic.get("Popularity"), 0);
    }
}
