#pragma once
// The root of the car save file "carrecf.rec".

#include <memory>
#include <string>

#include "engine/json/Record.h"
#include "game/state/CarData.h"
#include "game/state/OrderedDict.h"

using CarDic = OrderedDict<std::string, std::shared_ptr<CarData>>;

class CarSaveData {
public:
    bool ShouldSave = false;
    // Every car the player owns, by the decimal text of its BuyCarNum.
    CarDic AllCarDic;
    // Cars offered on the market map, by market level text, then slot text.
    OrderedDict<std::string, CarDic> MarketCarDic;
    // The car on each sell port, "0" to "5"; null for an empty port.
    CarDic AllSellCarDic;
};

template <>
struct engine::json::Members<CarSaveData> {
    static constexpr auto list = std::make_tuple(Member("ShouldSave", &CarSaveData::ShouldSave),
                                                 Member("AllCarDic", &CarSaveData::AllCarDic),
                                                 Member("MarketCarDic", &CarSaveData::MarketCarDic),
                                                 Member("AllSellCarDic", &CarSaveData::AllSellCarDic));
};
