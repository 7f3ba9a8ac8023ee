// The repair room's frames: each frame from entering the room to the first tool (the model's build, the
// repair list, the drive-in), and each frame of one car icon capture (the model, two 256 x 256 renders,
// the combine, the PNG write). The figure that counts is the slowest single frame of each, against the
// 1 ms gameplay-frame budget.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "bench/BenchSupport.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/testing/Harness.h"
#include "engine/testing/UiDriver.h"
#include "game/frame/GameCarScreenImage.h"
#include "game/frame/GameLoadingPopup.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameScenes.h"
#include "game/market/GameSelectCarManager.h"
#include "game/operations/ComOpeBase.h"
#include "game/repair/GameCarHandler.h"
#include "game/repair/GameRepairRoomManager.h"
#include "game/state/CarData.h"
#include "game/state/GameData.h"
#include "game/state/OpeData.h"

namespace {

using bench::Quiet;
using bench::TimedStep;

bool ToolShown() {
    auto* room = GameRepairRoomManager::Instance.Get();
    ComOpeBase* tool = room ? room->CurOpeBase.Get() : nullptr;
    return tool && tool->CurStep == 0;
}

void BM_RepairRoomBusiestFrame(benchmark::State& state) {
    Quiet quiet;
    engine::RuntimeOptions options;
    options.device.platform = engine::Platform::Android;
    engine::testing::Harness h(options, [](engine::Runtime& rt) { GameScenes::Boot(rt); });
    engine::testing::UiDriver ui(h);
    h.StepUntil([&ui] { return ui.IsTappable(GameLoadingPopup::StartBtn); }, 20.0);
    ui.Tap(GameLoadingPopup::StartBtn);
    h.StepUntil([] { return !GameManager::InLoading; }, 10.0);
    double slowest = 0, slowestBuilt = 0, total = 0;
    int frames = 0;
    for (auto _ : state) {
        GameData::CurCar =
            bench::BoughtCar("1009000", {OpeType::Bubble, OpeType::Water, OpeType::AddOil, OpeType::GlassWater});
        GameRepairRoomManager::CurSceneType = 0;
        GameManager::EnterScene(SceneId::Repair);
        double visit = 0;
        for (int i = 0; i < 60 * 30 && !ToolShown(); ++i) {
            auto* room = GameRepairRoomManager::Instance.Get();
            const bool built = room && room->CarHandler_Repair && room->CarHandler_Repair->Inited();
            const double ms = TimedStep(h);
            visit = std::max(visit, ms);
            // Once the model is built, what is left is the room's own work: list, drive-in, popup, tool.
            if (built) slowestBuilt = std::max(slowestBuilt, ms);
            total += ms;
            ++frames;
        }
        slowest = std::max(slowest, visit);
        state.PauseTiming();
        GameManager::EnterScene(SceneId::CarsSell);
        h.StepUntil([] { return !GameManager::InLoading && !GameRepairRoomManager::Instance; }, 20.0);
        state.ResumeTiming();
    }
    state.counters["busiest_frame_ms"] = slowest;
    state.counters["busiest_after_model_ms"] = slowestBuilt;
    state.counters["mean_frame_ms"] = frames ? total / frames : 0.0;
}
BENCHMARK(BM_RepairRoomBusiestFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CarIconCaptureFrames(benchmark::State& state) {
    Quiet quiet;
    engine::testing::Harness h;
    GameData::Instance().InitGame();
    double slowest = 0, total = 0;
    int frames = 0;
    for (auto _ : state) {
        auto car = bench::BoughtCar("1009000");
        engine::Ref<GameCarScreenImage> capture(GameCarScreenImage::Create(car));
        double one = 0;
        while (capture && !capture->CreateFinished()) {
            const double ms = TimedStep(h);
            // BREVALTO_FRAMES=1 prints every frame of the capture.
            if (std::getenv("BREVALTO_FRAMES")) std::fprintf(stderr, "capture frame %d: %.3f ms\n", frames, ms);
            one = std::max(one, ms);
            total += ms;
            ++frames;
        }
        slowest = std::max(slowest, one);
        state.PauseTiming();
        h.Step(2);
        GameCarScreenImage::DeleteImageCache(*car);
        state.ResumeTiming();
    }
    state.counters["busiest_frame_ms"] = slowest;
    state.counters["frames"] = frames / static_cast<double>(state.iterations());
    state.counters["mean_frame_ms"] = frames ? total / frames : 0.0;
}
BENCHMARK(BM_CarIconCaptureFrames)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
