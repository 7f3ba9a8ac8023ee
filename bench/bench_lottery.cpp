// Opening the parts shop with every part owned, its list on "ALL": the CPU work of the call that opens it
// and of the two frames that build and lay out its list (goal: under 5 ms; `open_ms` is the slowest
// opening after the first, `first_open_ms` the first, which also draws every icon once), and the rebuild
// of the list when the tab changes to the performance parts.

#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/BenchSupport.h"
#include "engine/core/Runtime.h"
#include "engine/testing/Harness.h"
#include "engine/testing/UiDriver.h"
#include "game/frame/GameLoadingPopup.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameScenes.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/progression/GameLotteryPopup.h"
#include "game/state/GameData.h"
#include "game/state/PartData.h"

namespace {

using bench::CpuMs;
using bench::Quiet;
using bench::TimedStep;

struct Game {
    engine::testing::Harness h;
    engine::testing::UiDriver ui;
    Game() : h(Options(), [](engine::Runtime& rt) { GameScenes::Boot(rt); }), ui(h) {
        h.StepUntil([this] { return ui.IsTappable(GameLoadingPopup::StartBtn); }, 20.0);
        GameData::CurFtueStep.Set(99999);
        ui.Tap(GameLoadingPopup::StartBtn);
        h.StepUntil([] { return !GameManager::InLoading; }, 10.0);
        h.Advance(2.0);
        for (const auto& [id, part] : GameData::Instance().PartDataAllDic) GameData::SetPartAmount(id, 3);
    }
    static engine::RuntimeOptions Options() {
        engine::RuntimeOptions o;
        o.device.platform = engine::Platform::Android;
        return o;
    }
    void Close() {
        if (auto* popup = GameLotteryPopup::Instance.Get()) popup->ForceClosePopup();
        h.StepUntil([] { return !GameLotteryPopup::Instance; }, 5.0);
    }
};

void BM_LotteryOpenWithEveryPartOwned(benchmark::State& state) {
    Quiet quiet;
    Game g;
    double slowestOpen = 0, slowestTab = 0;
    bool first = true;
    size_t items = 0, performance = 0;
    for (auto _ : state) {
        // The call and the two frames that start the popup (building boxes, categories and items) and lay it out.
        const double began = CpuMs();
        JubDialogManager::CreateNewDialog(GameLotteryPopup::PrefabPath);
        g.h.Step();
        g.h.Step();
        const double open = CpuMs() - began;
        // The first opening also draws every icon once (our stand-in for loading the pictures).
        if (first) {
            state.counters["first_open_ms"] = open;
        } else {
            slowestOpen = std::max(slowestOpen, open);
        }
        first = false;
        GameLotteryPopup* popup = GameLotteryPopup::Instance.Get();
        items = popup ? popup->GameLotteryUiItems.size() : 0;
        g.h.StepUntil([] { return GameLotteryPopup::Instance && GameLotteryPopup::Instance->handleBackEvent; }, 3.0);
        const double tab = CpuMs();
        popup->ChangeTab(1);
        g.h.Step();
        slowestTab = std::max(slowestTab, CpuMs() - tab);
        performance = popup->GameLotteryUiItems.size();
        state.PauseTiming();
        g.Close();
        state.ResumeTiming();
    }
    state.counters["open_ms"] = slowestOpen;
    state.counters["tab_change_ms"] = slowestTab;
    state.counters["items_all"] = static_cast<double>(items);
    state.counters["items_performance"] = static_cast<double>(performance);
    state.counters["idle_frame_ms"] = TimedStep(g.h);
}
BENCHMARK(BM_LotteryOpenWithEveryPartOwned)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
