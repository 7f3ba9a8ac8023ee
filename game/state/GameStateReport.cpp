/*
 * Turns the counts held by the GameData singleton into lines of text, sheets first and the two
 * save files last. It loads nothing itself, so the numbers show the state at the moment of the
 * call. Data that may not be there yet gets a line saying so instead of a count.
 */
#include "game/state/GameStateReport.h"

#include "engine/core/Format.h"
#include "game/state/GameData.h"

std::vector<std::string> GameStateReport::Lines() {
    const GameData& d = GameData::Instance();
    size_t dialogLines = d.DialogLineDic.size();
    // Each id holds a list of alternatives, so the lines inside are counted, not the ids: 40 plain
    // lines plus lists of 3 and 2 give 45.
    for (const auto& [id, alternatives] : d.RandomLineDic) dialogLines += alternatives.size();
    size_t stages = 0;
    // Stages are grouped by chapter; the total is over the chapters' lists.
    for (const auto& [chapter, list] : d.AllCurGLDDic) stages += list.size();
    const std::pair<const char*, size_t> sheets[] = {
        {"车辆基础配置", d.AllCarConfigurationDic.size()},
        {"性能损耗", d.AllCarAttritionList.size()},
        {"知名度解锁车辆配置", d.AllCarPopularityList.size()},
        {"车位配置表", d.AllCarSpaceGldList.size()},
        {"杂项配置表", d.AllCommonParamDic.size()},
        {"买车人物对话", d.AllCarDealerDic.size()},
        {"车库升级", d.AllCarBarnGldDic.size()},
        {"整备内容配置表", d.AllCarPreparingTypeGLDDic.size()},
        {"车市解锁", d.AllCarMarketGLDDic.size()},
        {"知名度等级", d.AllCarPopularityLevelGLDList.size()},
        {"订单条件", d.AllCarOrderTERMSDic.size()},
        {"订单星级配置表", d.AllCarOrderTERMStarLevelSDic.size()},
        {"对话 (groups)", d.DialogGroupDic.size()},
        {"对话 (lines)", dialogLines},
        {"对话人物表", d.CustomerDataDic.size()},
        {"对话总表", d.DialogRewardDic.size()},
        {"循环对话配置", d.RandomDialogList.size()},
        {"车辆颜色配置表 (car types)", GameData::CarColorDic.size()},
        {"改装配件配置", d.PartDataAllDic.size()},
        {"租车车位", d.AllRentSlotDic.size()},
        {"租车事件", d.AllRentEventDic.size()},
        {"整备项搭配", d.OpeGldDic.size()},
        {"配件包", d.AllGameLotteryTypeList.size()},
        {"配件包道具组 (boxes)", d.AllGameLotteryWeughtDic.size()},
        {"Daily_tasks", d.AllGameTaskList.size()},
        {"Achievements", d.AllGameAchievementGLDList.size()},
        {"关卡配置表", stages},
        {"车况星级", d.AllCarStarGldDic.size()},
        {"离线收益", d.AllCarOfflineGldDic.size()},
    };
    std::vector<std::string> lines;
    for (const auto& [sheet, rows] : sheets) lines.push_back(engine::Format("sheet {0}: {1}", sheet, rows));
    // This table is held through a pointer that may be null, so it is tested before its size is
    // read and can't join the array above.
    lines.push_back(d.AllDailyRewardDic ? engine::Format("sheet 每日登陆: {0}", d.AllDailyRewardDic->size())
                                        : std::string("sheet 每日登陆: not loaded yet"));
    // LoadCarRecord creates an empty record before it looks for the file, so "0 cars owned" can
    // also mean a missing file or no data folder.
    if (d.SaveData) {
        size_t onPorts = 0;
        // A port without a car stays in the dictionary with a null value, so its size would count
        // ports: 5 entries with 2 nulls give 3.
        for (const auto& [port, car] : d.SaveData->AllSellCarDic) onPorts += car ? 1 : 0;
        lines.push_back(engine::Format("carrecf.rec: {0} cars owned, {1} on sell ports",
                                       d.SaveData->AllCarDic.size(), onPorts));
    } else {
        lines.push_back("carrecf.rec: not loaded");
    }
    lines.push_back(d.MessagesLoaded() ? engine::Format("mesrecf.rec: {0} messages", d.MessageItemList.size())
                                       : std::string("mesrecf.rec: not loaded"));
    return lines;
}
