// The sheet loaders over small fixture sheets (tests/game/state/fixtures/sheets).

#include <gtest/gtest.h>

#include "engine/storage/Prefs.h"
#include "game/state/GameData.h"
#include "game/state/SheetPrefetch.h"
#include "tests/game/state/StateTestSupport.h"

namespace {

using state_test::StateApp;

TEST(SheetLoadingTest, CarAndEconomySheets) {
    StateApp app;
    GameData& data = app.Start();

    // A row without a car kind is not a car; any kind but "新能源" is fuel.
    ASSERT_EQ(data.AllCarConfigurationDic.size(), 3u);
    EXPECT_FALSE(data.AllCarConfigurationDic.contains("1003000"));
    EXPECT_EQ(data.AllCarConfigurationDic.get("1002000")->CarType, 1);
    EXPECT_EQ(data.AllCarConfigurationDic.get("1004000")->CarType, 0);
    const auto car = data.AllCarConfigurationDic.get("1001000");
    EXPECT_EQ(car->Level, "D");
    EXPECT_EQ(car->DefaultWheel, "60001");
    EXPECT_EQ(car->DefaultEngine, "70001");
    EXPECT_EQ(car->CarPropertyTypeDic.size(), 3u);
    EXPECT_EQ(car->NameKey(), "txt_name_CarConfiguration_id_1001000");

    // Three combination ids, then an empty column: later ids are not read.
    const auto level2 = data.AllPopularityLvDic.get(2);
    ASSERT_TRUE(level2);
    EXPECT_EQ(level2->OpeList, (std::vector<std::string>{"10002", "10003", "10004"}));
    EXPECT_EQ(level2->RefitType, "80001");
    EXPECT_EQ(data.AllPopularityLvDic.get(1)->OpeList, (std::vector<std::string>{"10001"}));
    EXPECT_EQ(data.AllCarPopularityLevelGLDList.size(), 3u);

    EXPECT_EQ(data.AllCarOrderTERMSDic.get(0)->carOrderTERMSTypes,
              (std::vector<CarTERMSTyp>{CarTERMSTyp::Color, CarTERMSTyp::Refit, CarTERMSTyp::Color}));
    const auto star1 = data.AllCarOrderTERMStarLevelSDic.get(1);
    EXPECT_EQ(star1->type, CarTERMSTyp::CarLevel);
    EXPECT_EQ(data.AllCarOrderTERMStarLevelSDic.get(2)->type, CarTERMSTyp::Car);
    // Rewards in the order popularity, gem, car box, refit box; zero counts left out.
    std::vector<CarOrderRewardType> rewardOrder;
    for (const auto& [type, count] : star1->CarOrderRewardType) rewardOrder.push_back(type);
    EXPECT_EQ(rewardOrder,
              (std::vector<CarOrderRewardType>{CarOrderRewardType::Poplarity, CarOrderRewardType::CarBox,
                                               CarOrderRewardType::RefitBox}));
    EXPECT_EQ(data.AllCarTetmsSlot.get(3),
              (std::vector<CarTERMSTyp>{CarTERMSTyp::Score, CarTERMSTyp::Refit}));

    // Unknown parameter names all land on BuyCarPriceRange; the last one wins.
    const auto range = data.AllCommonParamDic.get(CommonParamType::BuyCarPriceRange);
    EXPECT_FLOAT_EQ(range->minValue, 2);
    EXPECT_FLOAT_EQ(range->maxValue, 3);
    EXPECT_FLOAT_EQ(data.AllCommonParamDic.get(CommonParamType::SellCarWashPrice)->minValue, 200);

    // The barn level is the sheet row: an empty key in the second data row leaves no level 2.
    EXPECT_TRUE(data.AllCarBarnGldDic.contains(1));
    EXPECT_FALSE(data.AllCarBarnGldDic.contains(2));
    EXPECT_EQ(data.AllCarBarnGldDic.get(3)->Seat, 8);

    // A repeated buyer id keeps the first row.
    EXPECT_EQ(data.AllCarDealerDic.size(), 2u);
    EXPECT_EQ(data.AllCarDealerDic.get(1)->IconPath, "buyer_01");

    EXPECT_FALSE(data.AllCarPreparingTypeGLDDic.contains(0));
    EXPECT_FLOAT_EQ(data.AllCarPreparingTypeGLDDic.get(20)->CarLevelPirceDic.get("SSS"), 1050.5f);

    ASSERT_EQ(data.AllCarSpaceGldList.size(), 5u);
    EXPECT_EQ(data.AllCarSpaceGldList[0]->carSpaceType, CarSpaceType::Sell);
    EXPECT_TRUE(data.AllCarSpaceGldList[0]->UnLock);
    EXPECT_EQ(data.AllCarSpaceGldList[3]->carSpaceType, CarSpaceType::Show);
    EXPECT_EQ(data.AllCarSpaceGldList[4]->carSpaceType, CarSpaceType::Barn);
    EXPECT_EQ(data.AllCarPopularityList.get(0)->lockType, (std::vector<std::string>{"1001000", "1002000"}));

    // The market sheet is missing from the fixture: an empty table and the reader's warning.
    EXPECT_TRUE(data.AllCarMarketGLDDic.empty());
    EXPECT_TRUE(app.harness().log().Contains("GLD初始化传入的地址[_GLD/Brevalto - 车市解锁]有错误"));
}

TEST(SheetLoadingTest, DialogSheets) {
    StateApp app;
    GameData& data = app.Start();

    const auto group = data.DialogGroupDic.get("R_Fix_wash");
    ASSERT_TRUE(group);
    EXPECT_EQ(group->Tag, "[整备]");
    EXPECT_EQ(group->StartDialog, "R_Fix_wash_1_1");
    EXPECT_EQ(group->EndDiaglog, "R_Fix_wash_2_1");
    EXPECT_EQ(group->CustomerArray, (std::vector<std::string>{"character_x", "character_008"}));
    EXPECT_FALSE(group->IsStory);
    EXPECT_TRUE(data.DialogGroupDic.get("S_Test")->IsStory);
    EXPECT_TRUE(data.DialogGroupDic.contains("Q_Test"));

    // Options 1 and 3 filled, 2 empty: two options numbered 0 and 1.
    const auto line = data.DialogLineDic.get("R_Fix_wash_1_1");
    ASSERT_TRUE(line);
    ASSERT_EQ(line->SelectList.size(), 2u);
    EXPECT_EQ(line->SelectList[0]->Order, 0);
    EXPECT_EQ(line->SelectList[0]->Content, "R_Fix_wash_2_1");
    EXPECT_EQ(line->SelectList[0]->SelectTxt, "好的");
    EXPECT_EQ(line->SelectList[1]->Order, 1);
    EXPECT_EQ(line->SelectList[1]->Type, "RV跳转");
    EXPECT_EQ(line->SelectList[1]->DialogId, "R_Fix_wash_1_1");
    EXPECT_EQ(line->RandomTxt, "Name_Rand");
    EXPECT_EQ(data.DialogLineDic.get("R_Fix_wash_2_1")->Type, DialogType::EndReceive);
    EXPECT_EQ(data.DialogLineDic.get("R_Fix_wash_2_2")->Type, DialogType::ShowText);
    // A sheet without a third option column still reads its two options.
    EXPECT_EQ(data.DialogLineDic.get("Q_Test_1_1")->SelectList.size(), 1u);

    // Random texts of one id form one list and are no ordinary lines.
    ASSERT_TRUE(data.RandomLineDic.contains("Name_Rand"));
    EXPECT_EQ(data.RandomLineDic.get("Name_Rand").size(), 3u);
    EXPECT_FALSE(data.DialogLineDic.contains("Name_Rand"));

    // A key in square brackets is skipped, and a key starting with "EOF" ends the sheet.
    for (const auto& [id, l] : data.DialogLineDic) EXPECT_FALSE(id.starts_with("[")) << id;
    EXPECT_FALSE(data.DialogLineDic.contains("S_After_EOF"));
    EXPECT_TRUE(data.DialogLineDic.contains("S_Test_1_2"));

    EXPECT_TRUE(data.CustomerDataDic.get("character_008")->IsMale);
    EXPECT_FALSE(data.CustomerDataDic.get("character_009")->IsMale);

    // Rewards only for cells that are numbers above 0; a row without any still gets its table.
    const auto& fixWash = *data.DialogRewardDic.find("R_Fix_wash");
    ASSERT_EQ(fixWash.size(), 1u);
    EXPECT_EQ(fixWash.get("Box"), 2);
    EXPECT_EQ(data.DialogRewardDic.find("S_Test")->size(), 2u);
    EXPECT_TRUE(data.DialogRewardDic.find("Q_Test")->empty());

    EXPECT_EQ(data.RandomDialogList, (std::vector<std::string>{"R_Fix_wash", "R_Car_order2"}));
}

TEST(SheetLoadingTest, LotteryTaskAndDailySheets) {
    StateApp app;
    GameData& data = app.Start();

    ASSERT_EQ(data.AllGameLotteryTypeList.size(), 2u);
    EXPECT_EQ(data.AllGameLotteryTypeList[0]->type, "Gold");
    EXPECT_EQ(data.AllGameLotteryTypeList[1]->type, "Gem");
    EXPECT_EQ(data.AllGameLotteryWeughtDic.get(1).size(), 2u);

    // Until the tutorial has shown the tasks, the selling task needs 2 and says so.
    ASSERT_EQ(data.AllGameTaskList.size(), 3u);
    EXPECT_EQ(data.AllGameTaskList[1]->Type, GameTaskType::SellCarCount);
    EXPECT_EQ(data.AllGameTaskList[1]->NeedCount, 2);
    EXPECT_EQ(data.AllGameTaskList[1]->Des, "卖出2辆车，得2倍奖励");
    EXPECT_EQ(data.AllGameTaskList[0]->NeedCount, 5);
    EXPECT_EQ(data.AllGameTaskList[2]->Type, GameTaskType::BuyCarCount);
    engine::Prefs::SetInt("FtueTaskKey", 1);
    data.InitGameTaskGLD();
    EXPECT_EQ(data.AllGameTaskList[1]->NeedCount, 5);

    ASSERT_EQ(data.AllGameAchievementGLDList.size(), 2u);
    EXPECT_EQ(data.AllGameAchievementGLDList[0]->RewardType, "Gold");
    // No word gives the selling achievement.
    EXPECT_EQ(data.AllGameAchievementGLDList[1]->Type, GameAchievementType::CollectCoinCount);
    EXPECT_EQ(data.AllGameAchievementGLDList[1]->RewardType, "Gem");

    // The daily sheet is read on demand; its first load starts the cycle and draws the rewards.
    EXPECT_FALSE(data.AllDailyRewardDic);
    EXPECT_EQ(GameData::CurDay.Get(), -1);
    data.InitDailyRewardGld();
    ASSERT_TRUE(data.AllDailyRewardDic);
    EXPECT_EQ(GameData::CurDay.Get(), 0);
    const auto day1 = data.AllDailyRewardDic->get(1);
    ASSERT_EQ(day1->RewardList.size(), 3u);
    EXPECT_EQ(day1->RewardList[0]->AssetType, "RefitKey");
    EXPECT_EQ(day1->RewardList[2]->AssetType, "Gold");
    EXPECT_EQ(day1->RewardList[2]->AssetAmount, 500);
    const std::string part0 = day1->GetRefitName(0);
    const std::string part1 = day1->GetRefitName(1);
    EXPECT_NE(part0, part1) << "one day never offers the same part twice";
    for (const auto& id : {part0, part1}) {
        ASSERT_TRUE(data.PartDataAllDic.contains(id)) << id;
        EXPECT_GT(data.PartDataAllDic.get(id)->Star, 0) << id;
    }
    EXPECT_EQ(data.AllDailyRewardDic->get(2)->GetRefitName(0), "1008000");
    EXPECT_EQ(data.AllDailyRewardDic->get(3)->RewardList[1]->AssetType, "Gold")
        << "an unknown word pays gold";
    EXPECT_EQ(data.AllDailyRewardDic->get(4)->GetRefitName(0), "") << "a day past the seventh gives no car";
}

TEST(SheetLoadingTest, ColourPartOperationStageAndConditionSheets) {
    StateApp app;
    GameData& data = app.Start();

    // Indexes follow a type's own rows; a row without a colour takes none; a bad colour is white.
    const auto& colors = *GameData::CarColorDic.find("1001000");
    EXPECT_EQ(colors.keys(), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(colors.get("3"), engine::Color::blue());
    EXPECT_EQ(GameData::CarColorDic.find("1002000")->get("1"), engine::Color::white());
    EXPECT_EQ(data.AllCarColorsDic.get(engine::Color::red()), "红");
    // Colour parts name their colours too.
    engine::Color midnight;
    ASSERT_TRUE(engine::Color::TryParseHtmlString("#112233", midnight));
    EXPECT_EQ(data.AllCarColorsDic.get(midnight), "午夜蓝");

    // A repeated part id: the later row in the id table, both in the group list.
    EXPECT_EQ(data.PartDataAllDic.get("80001")->SplitNum, 12);
    EXPECT_EQ(data.PartDataGroupDic.get(8).size(), 2u);
    const auto color = data.PartDataAllDic.get("30005");
    EXPECT_EQ(color->Type, PartType::Color);
    EXPECT_TRUE(color->IsAbrazine);
    EXPECT_EQ(color->GetCurrencyKey(), "Gem");
    EXPECT_FALSE(data.PartDataAllDic.get("30000")->IsAbrazine);
    EXPECT_EQ(data.PartDataAllDic.get("50000")->AllScoreDic.get("ControlScore"), 1);

    // Marks in the second and fifth columns give groups 1 and 4; the second header row is never read.
    EXPECT_EQ(*data.OpeGldDic.find("10002"), (std::vector<int>{1, 4}));
    EXPECT_EQ(*data.OpeGldDic.find("10001"), (std::vector<int>{0, 3}));
    EXPECT_FALSE(data.OpeGldDic.contains("组合"));

    // A stage without a chapter is not loaded and takes no running number.
    ASSERT_EQ(data.AllCurGLDOder.size(), 3u);
    EXPECT_EQ(data.AllCurGLDOder.get(2)->CarTypeID, "1002000");
    EXPECT_EQ(data.AllCurGLDOder.get(2)->LockType, 1);
    EXPECT_EQ(data.AllCurGLDOder.get(3)->index, 3);
    EXPECT_EQ(data.AllCurGLDDic.get(2).size(), 2u);
    EXPECT_EQ(data.CurCarTypeGldDic.get("1004000")->CurGroupID, 2);

    const auto grade3 = data.AllCarStarGldDic.get(3);
    ASSERT_TRUE(grade3);
    EXPECT_EQ(grade3->levelProfitDic.get("3"), 10) << "the percent sign is dropped";
    EXPECT_EQ(grade3->levelProfitDic.size(), 15u);
    EXPECT_EQ(grade3->Profit, 100);
    EXPECT_EQ(grade3->KmRange, (std::vector<int>{50000}));
    EXPECT_EQ(data.AllCarStarGldDic.get(1)->YearsRange, (std::vector<int>{1, 3}));
    EXPECT_EQ(data.AllCarStarGldDic.get(1)->levelWeightDic.keys(),
              (std::vector<std::string>{"1001000", "1002000", "1004000"}));
    EXPECT_EQ(data.AllCarOfflineGldDic.get(2)->EarnNum, 20);
}

TEST(SheetLoadingTest, SecondInitGameRebuildsTablesButKeepsSaves) {
    StateApp app;
    GameData& data = app.Start();
    const auto save = data.SaveData;
    data.MessageItemList.push_back(std::make_shared<MessageItem>());
    data.AllCarConfigurationDic.clear();
    data.InitGame();
    EXPECT_EQ(data.AllCarConfigurationDic.size(), 3u);
    EXPECT_EQ(data.SaveData, save);
    EXPECT_EQ(data.MessageItemList.size(), 1u);
    EXPECT_EQ(GameData::CarColorDic.find("1001000")->size(), 3u);
}

// Sheets read ahead in the frames before the game state starts give the same tables and the same log
// lines, in the same order, as sheets read when it starts (fixture sheets that are missing included).
TEST(SheetLoadingTest, SheetsReadAheadLoadAsTheyWouldAtStart) {
    struct Loaded {
        std::vector<std::string> log;
        size_t cars, dialogLines, parts, groups;
    };
    auto load = [](bool ahead) {
        StateApp app;
        if (ahead) {
            SheetPrefetch::Install(app.harness().runtime());
            app.harness().Step(60);
            EXPECT_GT(SheetPrefetch::ReadyCount(), 10u);
        }
        engine::LogCapture log;
        GameData& data = app.Start();
        Loaded out{{}, data.AllCarConfigurationDic.size(), data.DialogLineDic.size(), data.PartDataAllDic.size(),
                   data.DialogGroupDic.size()};
        for (const auto& line : log.Lines()) out.log.push_back(line.text);
        // A second start in the same run reads the sheets again, not the rows taken the first time.
        data.AllCarConfigurationDic.clear();
        data.InitGame();
        EXPECT_EQ(data.AllCarConfigurationDic.size(), out.cars);
        return out;
    };
    const Loaded plain = load(false);
    const Loaded ahead = load(true);
    EXPECT_GT(plain.cars, 0u);
    EXPECT_GT(plain.dialogLines, 0u);
    EXPECT_EQ(ahead.log, plain.log);
    EXPECT_EQ(ahead.cars, plain.cars);
    EXPECT_EQ(ahead.dialogLines, plain.dialogLines);
    EXPECT_EQ(ahead.parts, plain.parts);
    EXPECT_EQ(ahead.groups, plain.groups);
}

}  // namespace
