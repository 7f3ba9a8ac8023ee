// Frames of two part tools at their busiest: a wheel change while all four dropped nuts fall under
// gravity, and the engine-start dashboard while it revs and falls back (needle, shake, check list, the
// continuous haptic and the engine sound). The figure that counts is the slowest single frame of each,
// against the 1 ms gameplay-frame budget.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "bench/BenchSupport.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/testing/Harness.h"
#include "engine/testing/UiDriver.h"
#include "game/frame/GameLoadingPopup.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameScenes.h"
#include "game/market/GameSelectCarManager.h"
#include "game/operations/ComOpeBaseChangeWheel.h"
#include "game/operations/MiniGameEngineStartPopup.h"
#include "game/repair/GameRepairRoomManager.h"
#include "game/state/CarData.h"
#include "game/state/GameData.h"
#include "game/state/OpeData.h"

namespace {

using bench::Quiet;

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
    void Enter(OpeType type) {
        auto car = bench::BoughtCar("1009000", {type});
        GameData::CurCar = car;
        GameRepairRoomManager::CurSceneType = 0;
        GameManager::EnterScene(SceneId::Repair);
    }
    void Leave() {
        GameManager::EnterScene(SceneId::CarsSell);
        h.StepUntil([] { return !GameManager::InLoading && !GameRepairRoomManager::Instance; }, 20.0);
    }
};

template <class T>
T* Tool() {
    auto* room = GameRepairRoomManager::Instance.Get();
    return room ? dynamic_cast<T*>(room->CurOpeBase.Get()) : nullptr;
}

void BM_WheelChangeNutsFalling(benchmark::State& state) {
    Quiet quiet;
    Game g;
    bench::FrameTally tally;
    for (auto _ : state) {
        state.PauseTiming();
        g.Enter(OpeType::ChangeWheel);
        g.h.StepUntil([] { return Tool<ComOpeBaseChangeWheel>() && Tool<ComOpeBaseChangeWheel>()->CurStep == 0; }, 30.0);
        // Three nuts out and falling; the fourth is drilled out in the measured frames.
        for (int i = 0; i < 3; ++i) {
            g.h.StepUntil([] { return Tool<ComOpeBaseChangeWheel>()->CurStep == 0; }, 3.0);
            g.ui.Hold({400, 400}, 0.55f);
        }
        g.h.StepUntil([] { return Tool<ComOpeBaseChangeWheel>()->CurStep == 0; }, 3.0);
        state.ResumeTiming();
        engine::Input::Press(0, {400, 400});
        // The last nut out, then all four falling until the old wheel slides away.
        for (int i = 0; i < 50 && Tool<ComOpeBaseChangeWheel>()->CurStep != 1; ++i) tally.Step(g.h, 1);
        engine::Input::Release(0, {400, 400});
        tally.Step(g.h, 18);
        state.PauseTiming();
        g.Leave();
        state.ResumeTiming();
    }
    state.counters["busiest_frame_ms"] = tally.slowest;
    state.counters["mean_frame_ms"] = tally.Mean();
}
BENCHMARK(BM_WheelChangeNutsFalling)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_EngineStartFrames(benchmark::State& state) {
    Quiet quiet;
    Game g;
    bench::FrameTally tally;
    for (auto _ : state) {
        state.PauseTiming();
        g.Enter(OpeType::Ignition);
        g.h.StepUntil(
            [] {
                auto* pop = engine::FindObjectOfType<MiniGameEngineStartPopup>();
                return pop && pop->handleBackEvent;
            },
            30.0);
        const glm::vec2 button = g.ui.CenterOf(MiniGameEngineStartPopup::StartBtnName);
        state.ResumeTiming();
        // Revving for 2 s (needle, shake, check list, haptic start), then 1 s of falling back (haptic updates).
        engine::Input::Press(0, button);
        tally.Step(g.h, 120);
        engine::Input::Release(0, button);
        tally.Step(g.h, 60);
        state.PauseTiming();
        g.Leave();
        state.ResumeTiming();
    }
    state.counters["busiest_frame_ms"] = tally.slowest;
    state.counters["mean_frame_ms"] = tally.Mean();
}
BENCHMARK(BM_EngineStartFrames)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
