#pragma once
// Rows of the smaller car and economy sheets. Plain records; their meaning belongs to the features
// that read them, their fields and columns to the loaders in GameDataCarSheets.cpp.

#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "game/state/OrderedDict.h"
#include "game/state/SheetEnums.h"

// ---------------------------------------------------------------------------------------------------------
// "知名度解锁车辆配置": car types unlocked at a popularity.
class CarPopularity {
public:
    int Popularity = 0;
    std::vector<std::string> lockType;
};

// ---------------------------------------------------------------------------------------------------------
// "车位配置表": sell ports, barn places and show ports.
class CarSpaceGld {
public:
    int Index = 0;
    bool UnLock = false;
    // The popularity level from which the place can be bought.
    int Popularity = 0;
    int Money = 0;
    CarSpaceType carSpaceType = CarSpaceType::Barn;
};

// ---------------------------------------------------------------------------------------------------------
// "杂项配置表": one economy parameter as a range.
class CommonConfigGld {
public:
    float minValue = 0;
    float maxValue = 0;
};

// ---------------------------------------------------------------------------------------------------------
// "买车人物对话": the buyers of the buyer-order screens.
class CarDealer {
public:
    int Id = 0;
    std::string IconPath;
    std::string DesKey() const { return engine::Format("txt_des_CarDealer_{0}", Id); }
};

// ---------------------------------------------------------------------------------------------------------
// "车库升级": one barn level.
class CarBarnGld {
public:
    int Seat = 0;
    int Popularity = 0;
    int NeedMoney = 0;
};

// ---------------------------------------------------------------------------------------------------------
// "整备内容配置表": the price of one operation type per car grade.
class CarPreparingTypeGLD {
public:
    int CarOpeType = 0;
    OrderedDict<std::string, float> CarLevelPirceDic;
};

// ---------------------------------------------------------------------------------------------------------
// "车市解锁": one level of the market map.
class CarMarketGLD {
public:
    int ID = 0;
    std::vector<std::string> carLevels;
    int LockMoney = 0;
    int LockPopularityLevel = 0;
    std::string MarketName;
};

// ---------------------------------------------------------------------------------------------------------
// "知名度等级": one popularity (shop) level.
class CarPopularityLevelGLD {
public:
    int Level = 0;
    // Popularity at which the level begins.
    int CarPopularity = 0;
    int Delta = 0;
    int RewardCoin = 0;
    int MoreGold = 0;
    std::string RefitType;
    int BarnPort = 0;
    int SellPort = 0;
    int RefitPort = 0;
    int BrokenRate = 0;
    int RewardExp = 0;
    int SuspensionCost = 0;
    int DialogExp = 0;
    int GiveCash = 0;
    int PriceOffCash = 0;
    int PriceOffExp = 0;
    // Operation-combination ids new cars draw from.
    std::vector<std::string> OpeList;
    int RentTimeMin = 0;
    int RentTimeMax = 0;
    OrderedDict<std::string, int> RentRewardDic;
};

// ---------------------------------------------------------------------------------------------------------
// "订单条件": the term kinds of one buyer-order dimension.
class CarOrderTERMS {
public:
    // 0 ordinary, 1 special.
    int dimension = 0;
    std::vector<CarTERMSTyp> carOrderTERMSTypes;
};

// ---------------------------------------------------------------------------------------------------------
// "订单星级配置表": one star level of buyer orders.
class CarOrderTERMSStarLevel {
public:
    int StarLevel = 0;
    CarTERMSTyp type = CarTERMSTyp::CarLevel;
    int typePCT = 0;
    int PopularityCount = 0;
    int GemCount = 0;
    int RefitBoxCount = 0;
    int CarBoxCount = 0;
    int TERMSCount1 = 0;
    int TERMSCount1PCT = 0;
    int TERMSCount2 = 0;
    int TERMSCount2PCT = 0;
    OrderedDict<::CarOrderRewardType, int> CarOrderRewardType;
};
