// The store and the collection book: a frame with the store open (twelve packs, each refreshing from the
// key-value store once a second) and the frame that opens the book with one item per car type.

#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/BenchSupport.h"
#include "engine/core/DateTime.h"
#include "engine/testing/Harness.h"
#include "engine/testing/UiDriver.h"
#include "game/frame/GameLoadingPopup.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameScenes.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/progression/GamePictorialPopup.h"
#include "game/progression/GameStorePopup.h"
#include "game/state/GameData.h"

namespace {

// On the lot with the frames after the load settled.
struct OnTheLot : bench::OnTheLot {
    OnTheLot() { h.Advance(1.0); }
};

void BM_StoreOpenFrame(benchmark::State& state) {
    OnTheLot lot;
    lot.ui.Tap("BtnMainStoreGem");
    lot.h.Advance(1.0);
    double worst = 0;
    for (auto _ : state) worst = std::max(worst, bench::TimedStep(lot.h));
    state.counters["worst_ms"] = worst;
}
BENCHMARK(BM_StoreOpenFrame)->Unit(benchmark::kMicrosecond);

void BM_BookOpening(benchmark::State& state) {
    OnTheLot lot;
    double worst = 0;
    for (auto _ : state) {
        JubDialogManager::CreateNewDialog(GamePictorialPopup::PrefabPath);
        // The items are made in the popup's first frame.
        worst = std::max(worst, bench::TimedStep(lot.h));
        bench::TimedStep(lot.h);
        state.PauseTiming();
        if (GamePictorialPopup::Instance) engine::Destroy(GamePictorialPopup::Instance->gameObject());
        lot.h.Step(2);
        state.ResumeTiming();
    }
    state.counters["worst_ms"] = worst;
    state.counters["items"] = static_cast<double>(GameData::Instance().AllCarConfigurationDic.size());
}
BENCHMARK(BM_BookOpening)->Unit(benchmark::kMicrosecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
