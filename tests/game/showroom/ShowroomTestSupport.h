#pragma once
// Cars and tables for the showroom and barn tests: the game state started over the shipped sheets, and
// owned cars made to order.

#include <memory>
#include <string>

#include "engine/testing/Harness.h"
#include "game/frame/GameScenes.h"
#include "game/state/GameData.h"

namespace showroom_test {

struct CarSpec {
    int star = 5;
    int chanel = 0;
    bool refit = false;
    bool show = false;
    std::string type = "1008000";
};

// Adds an owned car under the next serial number and saves the record.
inline std::shared_ptr<CarData> AddCar(const CarSpec& spec = {}) {
    GameData& data = GameData::Instance();
    auto car = std::make_shared<CarData>();
    car->Type = spec.type;
    car->CarStar = std::make_shared<CarStar>();
    car->CarStar->Star = spec.star;
    car->GetChanel = spec.chanel;
    car->IsRefit = spec.refit;
    car->IsShow = spec.show;
    car->BuyCarNum = static_cast<int>(data.SaveData->AllCarDic.size()) + 1;
    while (data.SaveData->AllCarDic.contains(std::to_string(car->BuyCarNum))) ++car->BuyCarNum;
    data.BuyCar(car);
    return car;
}

// The game state alone, over the shipped sheets.
class StateOnly {
public:
    StateOnly() { GameData::Instance().InitGame(); }
    engine::testing::Harness& harness() { return h_; }

private:
    engine::testing::Harness h_;
};

}  // namespace showroom_test
