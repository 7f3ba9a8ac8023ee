// Every popup, pulse and hand tip is a tween; a busy screen keeps hundreds running, so one frame of them
// must stay a small share of the frame budget.

#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/testing/Harness.h"
#include "engine/tween/Tween.h"

namespace {

using engine::Ease;
using engine::GameObject;
using engine::LoopType;
using engine::Tween;

// One frame (the whole Step) with 500 endless tweens of the usual kinds running.
void BM_FrameWith500Tweens(benchmark::State& state) {
    engine::logging::SetEcho(false);
    engine::testing::Harness h;
    float sink = 0;
    for (int i = 0; i < 500; ++i) {
        auto* t = GameObject::Create("t" + std::to_string(i))->transform();
        switch (i % 5) {
            case 0:
                Tween::MoveLocal(t, {1, 2, 3}, 1.0f).SetEase(Ease::OutQuad).SetLoops(-1, LoopType::Yoyo);
                break;
            case 1:
                Tween::Scale(t, 1.2f, 0.5f).SetEase(Ease::OutBack).SetLoops(-1, LoopType::Yoyo);
                break;
            case 2:
                Tween::RotateLocalBy(t, {0, 0, -360}, 2.0f).SetLoops(-1);
                break;
            case 3:
                Tween::Value(t, 0.0f, 1.0f, 0.7f, [&sink](float v) { sink += v; }).SetLoops(-1);
                break;
            default:
                Tween::MoveLocalY(t, 400.0f, 1.5f).SetEase(Ease::InOutCubic).SetLoops(-1);
                break;
        }
    }
    h.Step();
    for (auto _ : state) h.Step();
    benchmark::DoNotOptimize(sink);
    state.counters["tweens"] = Tween::Count();
}
BENCHMARK(BM_FrameWith500Tweens)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
