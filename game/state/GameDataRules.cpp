// The rules many features share: prices, the current popularity level, price reductions, operation
// sets and the words of the sheets mapped to enumerations.

#include <set>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/frame/framework/JubKeys.h"
#include "game/state/GameData.h"
#include "game/state/SheetReader.h"

// Answers questions about prices, popularity level and operations from the loaded tables, and
// turns sheet words into enumerations for the loaders. One CarReallyPrice overload gives a type's
// base price; the other prices a single car, taking a fixed price, its stage and its condition
// into account. A lookup that finds nothing ends in 0, a null pointer or an empty list, so a
// caller asking before the sheets are loaded gets such defaults. The word mappers likewise return
// a fixed fallback for an unlisted word.
int GameData::CarReallyPrice(std::string_view pType) const {
    const auto config = AllCarConfigurationDic.get(pType);
    if (!config) {
        engine::LogError(engine::Format("GameData -> CarReallyPrice: 未找到车型配置{0}", pType));
        return 0;
    }
    return static_cast<int>(config->Price);
}

namespace {
// Types already reported as priced at their base price: market cars have no condition star, and their
// prices are read often.
std::set<std::string> g_basePriceLogged;
// The lambda runs during static initialisation, and the bool exists to give that call a place.
// After a reset the set is empty, so a type can be reported once more.
[[maybe_unused]] const bool g_basePriceReset = [] {
    engine::RegisterStaticReset([] { g_basePriceLogged.clear(); });
    return true;
}();
}  // namespace

// Tries three sources in order: a fixed price on the car, the base price scaled by the profit for
// its grade and chapter, and the bare base price.
int GameData::CarReallyPrice(const CarData& carData) const {
    // Comes before the configuration lookup, so a car with a fixed price is priced even when its
    // type is not configured. 0 or less means that the price is worked out below.
    if (carData.StaticSellPrice > 0) return carData.StaticSellPrice;
    const auto config = AllCarConfigurationDic.get(carData.Type);
    if (!config) {
        engine::LogError(engine::Format("GameData -> CarReallyPrice: 未找到车型配置{0}", carData.Type));
        return 0;
    }
    // Without a stage, a grade row or a profit for the chapter, the car sells at its type's base price.
    const auto stage = CurCarTypeGldDic.get(carData.Type);
    const auto grade = carData.CarStar ? AllCarStarGldDic.get(carData.CarStar->Star) : nullptr;
    // Points into the dictionary owned by grade, which stays alive to the end of the method. For
    // chapter 3 the key is "3", the form InitCurGLD stores.
    const int* profit =
        (stage && grade) ? grade->levelProfitDic.find(std::to_string(stage->CurGroupID)) : nullptr;
    if (!profit) {
        // insert reports true just the first time a type is added, which limits the message to one
        // per type.
        if (g_basePriceLogged.insert(carData.Type).second)
            engine::LogError(engine::Format(
                "GameData -> CarReallyPrice: 车型{0}缺少关卡或车况利润，按基础价格计算", carData.Type));
        return static_cast<int>(config->Price);
    }
    // The profit is a percentage of the base price: 20000 at 150 gives 20000 * 1.5 = 30000.
    // Dividing by 100.0f matters, since an integer division would turn 85 into 0. The cast drops
    // any fraction.
    return static_cast<int>(config->Price * (static_cast<float>(*profit) / 100.0f));
}

// Finds the level row for the player's current popularity, or null when not even the lowest
// threshold is met.
std::shared_ptr<CarPopularityLevelGLD> GameData::LevelGld() {
    const float popularity = JubKeys::GetCurrency(JubKeys::PopKey);
    std::shared_ptr<CarPopularityLevelGLD> reached;
    for (const auto& row : Instance().AllCarPopularityLevelGLDList)
        if (static_cast<float>(row->CarPopularity) <= popularity) reached = row;
    return reached;
}

// Goes from operation to parameter key, then from key to the row's minValue. An operation without
// a case, or a parameter without a row, gives 0. A further operation with a deduction needs a case
// here and a word in ParamType.
float GameData::GetPriceDownByOpeType(OpeType pType) const {
    CommonParamType param;
    switch (pType) {
        case OpeType::Bubble:
            param = CommonParamType::SellCarFrothPrice;
            break;
        case OpeType::Water:
            param = CommonParamType::SellCarWashPrice;
            break;
        case OpeType::Rust:
            param = CommonParamType::SellCarRustPrice;
            break;
        case OpeType::Scratch:
            param = CommonParamType::SellCarClssingPrice;
            break;
        case OpeType::AddOil:
            param = CommonParamType::SellCarOilPrice;
            break;
        case OpeType::SheetMetal:
            param = CommonParamType::SellCarPlatePrice;
            break;
        case OpeType::AddElectricity:
            param = CommonParamType::SellCarBatteryPrice;
            break;
        default:
            return 0;
    }
    const auto row = AllCommonParamDic.get(param);
    return row ? row->minValue : 0;
}

// Expands an operation set into its groups and those into single operations, keeping the order of
// both lists. The OpeData objects are new on each call, so changing them affects neither the
// tables nor another caller's list. A type found in two groups appears twice.
std::vector<std::shared_ptr<OpeData>> GameData::GetOpeListById(const std::string& pGroup,
                                                               int pCarType) const {
    std::vector<std::shared_ptr<OpeData>> opes;
    const auto* groups = OpeGldDic.find(pGroup);
    if (!groups) return opes;
    for (int group : *groups) {
        const auto* types = OpeGroupDic.find(group);
        if (!types) continue;
        for (OpeType type : *types) {
            // CarType returns 1 for "新能源"; with that value the operations for which IsInNacelle is
            // true are left out.
            if (pCarType == 1 && OpeData::IsInNacelle(type)) continue;
            auto ope = std::make_shared<OpeData>();
            ope->Type = type;
            opes.push_back(std::move(ope));
        }
    }
    return opes;
}

// ---------------------------------------------------------------------------------------------------------
// Sheet words

int GameData::CarType(std::string_view type) {
    // An unlisted word counts as 0, the value of "燃油车".
    return MapName<int>(type, {{"燃油车", 0}, {"新能源", 1}}, 0);
}

// Falls back to Barn for an unlisted word.
CarSpaceType GameData::SpaceType(std::string_view key) {
    return MapName<CarSpaceType>(
        key, {{"车库", CarSpaceType::Barn}, {"出售", CarSpaceType::Sell}, {"展厅", CarSpaceType::Show}},
        CarSpaceType::Barn);
}

// An unlisted word gives BuyCarPriceRange, which is also a real key, so the caller cannot tell a
// misspelt name from "收车价格波动范围" by the result.
CommonParamType GameData::ParamType(std::string_view key) {
    using P = CommonParamType;
    return MapName<P>(key,
                      {
                          {"收车价格波动范围", P::BuyCarPriceRange},
                          {"卖车价格波动范围", P::SellCarPriceRange},
                          {"卖车扳手波动范围", P::SellCarGemRange},
                          {"卖车知名度波动范围", P::SellCarGemPopularityRange},
                          {"泡沫卖价扣除", P::SellCarFrothPrice},
                          {"冲洗卖价扣除", P::SellCarWashPrice},
                          {"除锈卖价扣除", P::SellCarRustPrice},
                          {"补漆卖价扣除", P::SellCarClssingPrice},
                          {"机油卖价扣除", P::SellCarOilPrice},
                          {"钣金卖价扣除", P::SellCarPlatePrice},
                          {"电瓶卖价扣除", P::SellCarBatteryPrice},
                          {"车辆收车价格系数", P::BuyCarPrice},
                          {"车辆卖车价格系数", P::SellCarPrice},
                          {"性能指数波动", P::PropertyRange},
                          {"改装车卖车价格系数", P::RefitCarPrice},
                          {"刷新出现精品车的次数", P::RefrushCarCount},
                          {"未整备卖车价格系数", P::NoRepairPriceRange},
                          {"整备系数波动", P::RepairCoefficientRange},
                          {"顾客出价系数", P::BidCoefficientRange},
                      },
                      P::BuyCarPriceRange);
}

// Used for the 任务条件 column. BuyCarCount is both a listed type and the fallback, so a new task word
// without an entry here becomes a car-buying task.
GameTaskType GameData::GetTaskType(std::string_view str) {
    using T = GameTaskType;
    return MapName<T>(str,
                      {
                          {"收车数量", T::BuyCarCount},
                          {"卖车数量", T::SellCarCount},
                          {"整备车辆数量", T::RepairCarCount},
                          {"处理租车事件次数", T::RentRandomEventCount},
                          {"参加比赛次数", T::CompetitionCount},
                          {"开箱次数", T::OpenBoxCount},
                          {"改车数量", T::RefitCarCount},
                          {"完成订单数量", T::OderMsgCount},
                          {"放置收益领取次数", T::ClickEarningCount},
                      },
                      T::BuyCarCount);
}

// Used for 成就完成条件. Some enumerators share names with GameTaskType, but the sheet words differ, for
// example "累积收车数量" here and "收车数量" there, so the two tables are not interchangeable. An unlisted
// word gives CollectCoinCount.
GameAchievementType GameData::GetAchievementType(std::string_view str) {
    using A = GameAchievementType;
    return MapName<A>(str,
                      {
                          {"领取签到奖励次数", A::LoginRewardCount},
                          {"累积观看广告", A::RVAllCount},
                          {"累积获得现金", A::CollectCoinCount},
                          {"累积获得高级货币", A::CollectGemCount},
                          {"累积收车数量", A::BuyCarCount},
                          {"累积抽配件宝箱数量", A::OpenBoxCount},
                          {"累积处理租车随机事件数量", A::RentRandomEventCount},
                          {"赢得比赛次数", A::CompetitionWinCount},
                          {"累积处理订单消息数量", A::OderMsgCount},
                      },
                      A::CollectCoinCount);
}
