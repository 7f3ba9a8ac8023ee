// The earnings ticker: one frame with six occupied show ports, the key-value store's end-of-frame flush
// included (every occupied port writes its timer each frame).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/testing/Harness.h"
#include "game/showroom/GameCarsPortManager.h"
#include "game/showroom/GameRefitEarningsControl.h"
#include "game/state/GameData.h"

namespace {

void BM_TickerFrameSixPorts(benchmark::State& state) {
    // Echo is off while the benchmark runs, so printing log lines is not part of the frame time,
    // and it is switched back on at the end.
    engine::logging::SetEcho(false);
    engine::testing::Harness app;
    GameData& data = GameData::Instance();
    data.InitGame();
    // The loop indexes ports by 0 to size - 1, so the keys must be consecutive from 0.
    auto& ports = GameCarsPortManager::AllCarRefitPortDic();
    for (int k = 0; k < static_cast<int>(ports.size()); ++k) {
        auto car = std::make_shared<CarData>();
        car->Type = "1008000";
        car->IsRefit = true;
        car->BuyCarNum = k + 1;
        // The car is stored under the same text the port receives as its key: port 0 gets car "1".
        data.SaveData->AllCarDic.set(std::to_string(car->BuyCarNum), car);
        ports[k]->SetState(1);
        ports[k]->SetCarKey(std::to_string(car->BuyCarNum));
    }
    engine::GameObject::Create("Ticker")->AddComponent<GameRefitEarningsControl>();
    // Two untimed frames let the new component get going before measurement.
    app.Step(2);
    for (auto _ : state) app.Step();
    state.counters["ports"] = static_cast<double>(ports.size());
    engine::logging::SetEcho(true);
}
BENCHMARK(BM_TickerFrameSixPorts)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
