// The refit screen's frames: each frame from entering refit mode until the panels are in and the camera
// has turned, the frame that fills 25 tiles of a group, and each frame of a part preview (the model swap
// and the 0.6 s camera turn to its group). The figure that counts is the slowest single frame of each,
// against the 1 ms gameplay-frame budget.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#include "bench/BenchSupport.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/testing/Harness.h"
#include "engine/testing/UiDriver.h"
#include "game/frame/GameLoadingPopup.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameScenes.h"
#include "game/frame/framework/JubEvents.h"
#include "game/market/GameSelectCarManager.h"
#include "game/repair/GameCarHandler.h"
#include "game/repair/GameRefitUiControl.h"
#include "game/repair/GameRepairRoomManager.h"
#include "game/state/CarData.h"
#include "game/state/GameData.h"
#include "game/state/PartData.h"

namespace {

using bench::Quiet;
using bench::CpuMs;
using bench::TimedStep;

bool Settled() {
    auto* s = GameRefitUiControl::Instance.Get();
    return s && s->UiShowed && !GameManager::InLoading && !s->CameraTurning();
}

struct Game {
    engine::testing::Harness h;
    engine::testing::UiDriver ui;
    Game() : h(Options(), [](engine::Runtime& rt) { GameScenes::Boot(rt); }), ui(h) {
        h.StepUntil([this] { return ui.IsTappable(GameLoadingPopup::StartBtn); }, 20.0);
        ui.Tap(GameLoadingPopup::StartBtn);
        h.StepUntil([] { return !GameManager::InLoading; }, 10.0);
    }
    static engine::RuntimeOptions Options() {
        engine::RuntimeOptions o;
        o.device.platform = engine::Platform::Android;
        return o;
    }
    void Enter(const std::shared_ptr<CarData>& car) {
        GameData::CurCar = car;
        GameRepairRoomManager::CurSceneType = 1;
        GameManager::EnterScene(SceneId::Repair);
    }
    void Leave() {
        GameRepairRoomManager::CurSceneType = 0;
        GameManager::EnterScene(SceneId::CarsSell);
        h.StepUntil([] { return !GameManager::InLoading && !GameRepairRoomManager::Instance; }, 20.0);
    }
};

void BM_RefitEntryAndTwentyFiveTiles(benchmark::State& state) {
    Quiet quiet;
    Game g;
    // Every wheel of the sheet gets a tile: 24 parts and the factory tile.
    for (auto& part : GameData::Instance().PartDataGroupDic[6])
        if (part->Star == 0) part->Star = 1;
    double slowest = 0, slowestBuilt = 0, tiles = 0;
    for (auto _ : state) {
        g.Enter(bench::BoughtCar("1008000"));
        for (int i = 0; i < 60 * 30 && !Settled(); ++i) {
            auto* room = GameRepairRoomManager::Instance.Get();
            const bool built = room && room->CarHandler_Refit && room->CarHandler_Refit->Inited();
            const double ms = TimedStep(g.h);
            slowest = std::max(slowest, ms);
            if (built) slowestBuilt = std::max(slowestBuilt, ms);
        }
        double idle = 0;
        for (int i = 0; i < 30; ++i) idle = std::max(idle, TimedStep(g.h));
        state.counters["idle_frame_ms"] = idle;
        // The group's tiles are made over a few frames, the first ones in the frame of the choice.
        double began = CpuMs();
        JubEvents::RefitSelectCateAc.Raise(6);
        g.h.Step();
        tiles = std::max(tiles, CpuMs() - began);
        for (int i = 0; i < 10; ++i) tiles = std::max(tiles, TimedStep(g.h));
        state.counters["tiles"] = static_cast<double>(GameRefitUiControl::Instance->AllItemUis.size());
        state.PauseTiming();
        g.Leave();
        state.ResumeTiming();
    }
    state.counters["busiest_entry_frame_ms"] = slowest;
    state.counters["busiest_after_model_ms"] = slowestBuilt;
    state.counters["tiles_frame_ms"] = tiles;
}
BENCHMARK(BM_RefitEntryAndTwentyFiveTiles)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RefitPartPreviewFrames(benchmark::State& state) {
    Quiet quiet;
    Game g;
    g.Enter(bench::BoughtCar("1008000"));
    g.h.StepUntil(Settled, 30.0);
    const auto hoodA = GameData::Instance().PartDataAllDic.get("10003");
    const auto wingA = GameData::Instance().PartDataAllDic.get("20003");
    double slowest = 0;
    int frames = 0;
    bool cover = true;
    for (auto _ : state) {
        // A group change turns the camera; the part swaps the model under its mount point.
        const int group = cover ? 1 : 2;
        const double began = CpuMs();
        JubEvents::RefitSelectCateAc.Raise(group);
        JubEvents::RefitSelectItemAc.Raise(cover ? hoodA : wingA);
        g.h.Step();
        double one = CpuMs() - began;
        while (GameRefitUiControl::Instance->CameraTurning()) {
            one = std::max(one, TimedStep(g.h));
            ++frames;
        }
        slowest = std::max(slowest, one);
        cover = !cover;
    }
    state.counters["busiest_frame_ms"] = slowest;
    state.counters["turn_frames"] = frames / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RefitPartPreviewFrames)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
