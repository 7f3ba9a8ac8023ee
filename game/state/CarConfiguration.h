#pragma once
// A car type: a row of the sheet "车辆基础配置".

#include <string>
#include <string_view>

#include "game/state/OrderedDict.h"

class CarConfiguration {
public:
    // The car type id, such as "1022000".
    std::string Type;
    // Grade: D, C, B, A, A+, S, S+, SS, SS+, SSS.
    std::string Level;
    float Price = 0;
    float Gem = 0;
    // 0 fuel, 1 electric.
    int CarType = 0;
    std::string MetalTex;
    int ExpNum = 0;
    int Earnings = 0;
    std::string DefaultWheel;
    int SellTimer = 0;
    std::string DefaultEngine;
    int SellRVAddPrice = 0;
    OrderedDict<std::string, int> CarPropertyTypeDic;
    // No column feeds these; they stay 0.
    int AccelerationScore = 0;
    int TopspeedScore = 0;
    int ControlScore = 0;
    int Popularity = 0;

    std::string NameKey() const { return NameKeyFor(Type); }
    // The name key of any car type id, configured or not.
    static std::string NameKeyFor(std::string_view type);
    std::string DesKey() const;
    int GetTotalScore() const { return AccelerationScore + TopspeedScore + ControlScore; }
    // Fills CarPropertyTypeDic from the three score fields.
    void BuildPropertyDic();
};
