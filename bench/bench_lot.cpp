// The dealership lot: one frame of its manager with six ports on sale (each port's stored state and date
// text are read every frame, by design), and one entry into the lot with six cars standing on its ports.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/BenchSupport.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/testing/Harness.h"
#include "engine/testing/UiDriver.h"
#include "game/frame/GameLoadingPopup.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameScenes.h"
#include "game/frame/SceneId.h"
#include "game/lot/GameCarsSellManager.h"
#include "game/state/GameData.h"

namespace {

// The game booted onto the lot after the tutorial, with a car on sale on each of the six ports.
struct LotOnSale {
    engine::testing::Harness h{{}, [](engine::Runtime& rt) {
                                   GameData::CurFtueStep.Set(90001);
                                   GameScenes::Boot(rt);
                               }};
    engine::testing::UiDriver ui{h};

    LotOnSale() {
        h.StepUntil([this] { return ui.IsTappable(GameLoadingPopup::StartBtn); }, 20.0);
        ui.Tap(GameLoadingPopup::StartBtn);
        h.StepUntil([] { return !GameManager::InLoading && GameCarsSellManager::Instance; }, 10.0);
        for (auto& [index, port] : GameCarsSellManager::AllCarSellPortDic())
            bench::PutOnSale(port, 100 + index, engine::Clock::Now().AddHours(5));
    }

    void Reenter() {
        auto& scenes = h.runtime().scenes();
        auto unload = scenes.UnloadSceneAsync(static_cast<int>(SceneId::CarsSell));
        h.StepUntil([&] { return unload->isDone; }, 5.0);
        auto load = scenes.LoadSceneAsync(static_cast<int>(SceneId::CarsSell), engine::LoadSceneMode::Additive);
        h.StepUntil([&] { return load->isDone && GameCarsSellManager::Instance; }, 5.0);
    }
};

void BM_LotFrameSixPortsOnSale(benchmark::State& state) {
    LotOnSale lot;
    lot.Reenter();
    lot.h.Advance(3);  // the cars stand on their ports
    GameCarsSellManager* manager = GameCarsSellManager::Instance.Get();
    for (auto _ : state) {
        manager->Update();
        manager->LateUpdate();
    }
}
BENCHMARK(BM_LotFrameSixPortsOnSale)->Unit(benchmark::kMicrosecond);

// From the load's end to the lot standing with its six cars built (the scene's first frames).
void BM_LotEntrySixCarsOnPorts(benchmark::State& state) {
    LotOnSale lot;
    auto& scenes = lot.h.runtime().scenes();
    for (auto _ : state) {
        state.PauseTiming();
        auto unload = scenes.UnloadSceneAsync(static_cast<int>(SceneId::CarsSell));
        lot.h.StepUntil([&] { return unload->isDone; }, 5.0);
        state.ResumeTiming();
        auto load = scenes.LoadSceneAsync(static_cast<int>(SceneId::CarsSell), engine::LoadSceneMode::Additive);
        lot.h.StepUntil([&] { return load->isDone && GameCarsSellManager::Instance; }, 5.0);
        lot.h.Step(3);
    }
}
BENCHMARK(BM_LotEntrySixCarsOnPorts)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
int main(int argc, char** argv) {
    engine::logging::SetEcho(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
