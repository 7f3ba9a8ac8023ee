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

#include <algorithm>
#include <functional>

#include "engine/core/Runtime.h"
#include "engine/testing/UiDriver.h"
#include "game/frame/GameLoadingPopup.h"
#include "game/frame/GameManager.h"
#include "game/platform/JubAnalysisManager.h"
#include "game/showroom/GameCarsPortManager.h"
#include "tests/game/ChineseDevice.h"

namespace showroom_test {

// The whole game from its start scene, through the start button, on the lot at a tutorial step.
class GameApp {
public:
    GameApp() : h_(test_language::Chinese(), [](engine::Runtime& rt) { GameScenes::Boot(rt); }), ui_(h_) {}

    bool Start(int step = 100000) {
        if (!h_.StepUntil([this] { return ui_.IsTappable(GameLoadingPopup::StartBtn); }, 20.0)) return false;
        GameData::CurFtueStep.Set(step);
        if (!ui_.Tap(GameLoadingPopup::StartBtn)) return false;
        return h_.StepUntil([] { return !GameManager::InLoading; }, 10.0);
    }
    // Into the showroom and past its entry flight.
    bool EnterShowroom() {
        GameManager::EnterScene(SceneId::CarsPort);
        if (!h_.StepUntil([] { return GameCarsPortManager::Instance && !GameManager::InLoading; }, 15.0))
            return false;
        h_.Advance(2.5);
        return true;
    }
    bool Sent(const std::string& key) const {
        const auto& sent = JubAnalysisManager::Sent();
        return std::any_of(sent.begin(), sent.end(), [&](const auto& e) { return e.key == key; });
    }

    // Plays the tutorial narrators as a player does: the hand when it points, else a tap on the line.
    bool TapThroughNarrators(const std::function<bool()>& done, double maxSeconds = 30.0) {
        for (double t = 0; t < maxSeconds; t += 0.2) {
            if (done()) return true;
            if (ui_.IsTappable("HandBtn")) {
                ui_.Tap("HandBtn");
            } else if (ui_.IsTappable("BgBtn")) {
                ui_.Tap("BgBtn");
            }
            h_.Advance(0.2);
        }
        return done();
    }

    engine::testing::Harness& h() { return h_; }
    engine::testing::UiDriver& ui() { return ui_; }

private:
    engine::testing::Harness h_;
    engine::testing::UiDriver ui_;
};

}  // namespace showroom_test
