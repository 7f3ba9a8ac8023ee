#pragma once

#include <algorithm>
// What the game benchmarks share: a quiet log while they run, frames timed in the thread's CPU time (so a
// frame is measured without what other programs on the machine take), and the player's belongings they
// set up through the game's own records.

#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/testing/Harness.h"
#include "engine/testing/UiDriver.h"
#include "game/frame/GameLoadingPopup.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameScenes.h"
#include "game/lot/CarSellPort.h"
#include "game/lot/GameCarsSellManager.h"
#include "game/market/GameSelectCarManager.h"
#include "game/state/CarData.h"
#include "game/state/GameData.h"
#include "game/state/OpeData.h"

namespace bench {

struct Quiet {
    Quiet() { engine::logging::SetEcho(false); }
    ~Quiet() { engine::logging::SetEcho(true); }
};

// The game booted onto the lot after the tutorial, today's login reward taken; `beforeStart` runs just
// before the start button is pressed.
struct OnTheLot {
    Quiet quiet;
    engine::testing::Harness h{{}, [](engine::Runtime& rt) {
                                   GameData::CurFtueStep.Set(99999);
                                   GameScenes::Boot(rt);
                               }};
    engine::testing::UiDriver ui{h};

    explicit OnTheLot(const std::function<void()>& beforeStart = {}) {
        h.StepUntil([this] { return ui.IsTappable(GameLoadingPopup::StartBtn); }, 20.0);
        if (beforeStart) beforeStart();
        GameData::Instance().SetDailyLoginTime(engine::Clock::Today());
        ui.Tap(GameLoadingPopup::StartBtn);
        h.StepUntil([] { return !GameManager::InLoading; }, 10.0);
    }
};

inline double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Steps one frame and returns the CPU milliseconds it took.
inline double TimedStep(engine::testing::Harness& h) {
    const double began = CpuMs();
    h.Step();
    return CpuMs() - began;
}

// The slowest and mean CPU milliseconds of the frames stepped through it.
struct FrameTally {
    double slowest = 0, total = 0;
    int frames = 0;

    void Step(engine::testing::Harness& h, int count) {
        for (int i = 0; i < count; ++i) {
            const double ms = TimedStep(h);
            slowest = std::max(slowest, ms);
            total += ms;
            ++frames;
        }
    }
    double Mean() const { return frames ? total / frames : 0.0; }
};

// A car of `type` the player bought, numbered as the market numbers it, with exactly these operations
// left (placed on the body as a bought car's are).
inline std::shared_ptr<CarData> BoughtCar(const std::string& type, const std::vector<OpeType>& opes = {}) {
    auto car = std::make_shared<CarData>();
    car->Type = type;
    car->Init(true);
    car->AllOpeList.clear();
    for (OpeType t : opes) {
        auto ope = std::make_shared<OpeData>();
        ope->Type = t;
        car->AllOpeList.push_back(ope);
    }
    if (!opes.empty()) car->RandomOpePos();
    GameSelectCarManager::SetAllCarSales(GameSelectCarManager::AllCarSales() + 1);
    car->BuyCarNum = GameSelectCarManager::AllCarSales();
    GameData::Instance().BuyCar(car);
    return car;
}

// A repaired car on sale on `port` until `until`.
inline void PutOnSale(const CarSellPort& port, int carNumber, engine::DateTime until) {
    auto car = std::make_shared<CarData>();
    car->Type = "1001000";
    car->BuyCarNum = carNumber;
    car->Init(false);
    car->CarStar = GameData::Instance().AllCarStarGldDic.begin()->second;
    GameCarsSellManager::SetSellCarDate(port.Key(), car);
    port.SetState(CarSellPort::OnSale);
    port.SetTimer(until);
}

}  // namespace bench
