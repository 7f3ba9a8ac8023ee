/*
 * Scoped enums, numbered by hand from 0 without gaps: a member keeps its number when lines move,
 * and needs a static_cast to serve as an index.
 */
#pragma once
// Enumerations that the car and economy sheets map their words to.

enum class CarSpaceType { Sell = 0, Barn = 1, Show = 2 };

enum class CarTERMSTyp { CarLevel = 0, Car = 1, Color = 2, Property = 3, Score = 4, Refit = 5 };

enum class CarOrderRewardType { Poplarity = 0, Gem = 1, RefitBox = 2, CarBox = 3 };

enum class CarPropertyType {
    OutlookScore = 0,
    AccelerationScore = 1,
    TopspeedScore = 2,
    ControlScore = 3,
    OverlandScore = 4
};

// BuyCarPrice (11) and SellCarPrice (12) differ from BuyCarPriceRange (0) and SellCarPriceRange
// (1); the compiler accepts either of a pair.
enum class CommonParamType {
    BuyCarPriceRange = 0,
    SellCarPriceRange = 1,
    SellCarGemRange = 2,
    SellCarGemPopularityRange = 3,
    SellCarFrothPrice = 4,
    SellCarWashPrice = 5,
    SellCarRustPrice = 6,
    SellCarClssingPrice = 7,
    SellCarOilPrice = 8,
    SellCarPlatePrice = 9,
    SellCarBatteryPrice = 10,
    BuyCarPrice = 11,
    SellCarPrice = 12,
    PropertyRange = 13,
    RefitCarPrice = 14,
    RefrushCarCount = 15,
    NoRepairPriceRange = 16,
    RepairCoefficientRange = 17,
    BidCoefficientRange = 18,
};
