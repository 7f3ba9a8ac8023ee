// Text formatting runs for every label refresh (currency bars count up each frame), so it should stay cheap.

#include <benchmark/benchmark.h>

#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/Parse.h"

namespace {

void BM_FormatPercent(benchmark::State& state) {
    float value = 45.6f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::Format("{0:F0}%", value));
        // The value moves on each pass so the formatter does not get the same input every time.
        value += 0.01f;
    }
}
BENCHMARK(BM_FormatPercent);

// Mixes a grouped number, a string and a zero-padded number in one call. For n = 1234567 the last
// argument is 567; it wraps through 0 to 999, so short values that need padding occur too.
void BM_FormatGroupedAndPath(benchmark::State& state) {
    int n = 1234567;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::Format("{0:N0} / _Refit/Refit_{1}_{2:D3}", n, "12", n % 1000));
        ++n;
    }
}
BENCHMARK(BM_FormatGroupedAndPath);

void BM_FloatDefault(benchmark::State& state) {
    float value = 0.1f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::FormatValue(value));
        // The step gives values with differing fractions, so the default float format is not timed
        // on one lucky short number.
        value += 0.37f;
    }
}
BENCHMARK(BM_FloatDefault);

// The spaces at both ends are deliberate input: skipping them is part of the measured parse.
void BM_ParseFloat(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(engine::ParseFloat(" 1234.5678 "));
}
BENCHMARK(BM_ParseFloat);

// Times ToString and Parse together. The second argument to Parse is its fallback value, and the
// added second changes the text on each pass.
void BM_DateTimeRoundTrip(benchmark::State& state) {
    engine::DateTime d(2024, 7, 4, 9, 5, 3);
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::DateTime::Parse(d.ToString(), engine::DateTime()));
        d = d.AddSeconds(1);
    }
}
BENCHMARK(BM_DateTimeRoundTrip);

}  // namespace

BENCHMARK_MAIN();
