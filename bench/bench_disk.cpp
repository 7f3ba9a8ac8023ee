// What a save and an analytics line cost the main thread: a car file's text handed to the background
// writer against writing it in place, and one analytics line appended against rewriting the log.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/DiskWriter.h"
#include "engine/storage/Files.h"

namespace {

class BenchFolder {
public:
    BenchFolder() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "brevalto-disk-XXXXXX").string();
        path_ = ::mkdtemp(tmpl.data()) ? tmpl : std::string(".");
    }
    ~BenchFolder() {
        engine::DiskWriter::Get().WaitIdle();
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

// The car file with 200 cars is about 918 KB.
constexpr int64_t kCarFileBytes = 918 << 10;

void BM_SaveInPlace(benchmark::State& state) {
    BenchFolder dir;
    const std::string path = dir.Path() + "/carrecf.rec";
    const std::string text(static_cast<size_t>(state.range(0)), 'x');
    for (auto _ : state) benchmark::DoNotOptimize(engine::Files::WriteAtomic(path, text));
}
BENCHMARK(BM_SaveInPlace)->Arg(kCarFileBytes)->Unit(benchmark::kMillisecond)->UseRealTime();

// The main thread's part only: the text is copied into the writer's queue. One save per "frame", with
// the writer catching up between them as it would between real saves.
void BM_SaveHandedOver(benchmark::State& state) {
    BenchFolder dir;
    const std::string path = dir.Path() + "/carrecf.rec";
    const std::string text(static_cast<size_t>(state.range(0)), 'x');
    for (auto _ : state) {
        engine::DiskWriter::Get().Submit(path, text);
        state.PauseTiming();
        engine::DiskWriter::Get().WaitIdle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SaveHandedOver)->Arg(kCarFileBytes)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The same write keeping the replaced text as "<name>.prev": one hard link and one rename more.
void BM_SaveInPlaceKeepingPrevious(benchmark::State& state) {
    BenchFolder dir;
    const std::string path = dir.Path() + "/carrecf.rec";
    const std::string text(static_cast<size_t>(state.range(0)), 'x');
    std::string error;
    for (auto _ : state) benchmark::DoNotOptimize(engine::Files::WriteAtomicQuiet(path, text, error, true));
}
BENCHMARK(BM_SaveInPlaceKeepingPrevious)->Arg(kCarFileBytes)->Unit(benchmark::kMillisecond)->UseRealTime();

// A frame with a payment: the store (16 KB) and the car file replaced together through the commit
// record, against the two written one after the other.
void BM_FrameCommitStoreAndCarFile(benchmark::State& state) {
    BenchFolder dir;
    const std::string store(16 << 10, 's'), cars(static_cast<size_t>(state.range(0)), 'x');
    std::string error;
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::Files::CommitQuiet(
            {{dir.Path() + "/prefs.json", store, true}, {dir.Path() + "/carrecf.rec", cars, true}}, error));
}
BENCHMARK(BM_FrameCommitStoreAndCarFile)->Arg(kCarFileBytes)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StoreAndCarFileApart(benchmark::State& state) {
    BenchFolder dir;
    const std::string store(16 << 10, 's'), cars(static_cast<size_t>(state.range(0)), 'x');
    std::string error;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::Files::WriteAtomicQuiet(dir.Path() + "/prefs.json", store, error, true));
        benchmark::DoNotOptimize(engine::Files::WriteAtomicQuiet(dir.Path() + "/carrecf.rec", cars, error, true));
    }
}
BENCHMARK(BM_StoreAndCarFileApart)->Arg(kCarFileBytes)->Unit(benchmark::kMillisecond)->UseRealTime();

// The main thread's part of a frame's hand-over: two files into the open frame, then its close.
void BM_FrameHandOver(benchmark::State& state) {
    BenchFolder dir;
    const std::string store(16 << 10, 's'), cars(static_cast<size_t>(state.range(0)), 'x');
    auto& writer = engine::DiskWriter::Get();
    for (auto _ : state) {
        writer.BeginFrame();
        writer.Submit(dir.Path() + "/carrecf.rec", cars, true);
        writer.Submit(dir.Path() + "/prefs.json", store, true);
        writer.EndFrame();
        state.PauseTiming();
        writer.WaitIdle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FrameHandOver)->Arg(kCarFileBytes)->Iterations(200)->Unit(benchmark::kMicrosecond)->UseRealTime();

constexpr const char* kLine =
    R"({"sdk":"analytics","op":"event","name":"Buy_car","values":{"carType":"1001000","price":"10800"},"frame":1234})"
    "\n";

// The old flush: the whole log (here 64 KB, a short session) rewritten for each frame with a line.
void BM_AnalyticsRewriteWhole(benchmark::State& state) {
    BenchFolder dir;
    const std::string path = dir.Path() + "/analytics.log";
    std::string content;
    while (content.size() < static_cast<size_t>(state.range(0))) content += kLine;
    for (auto _ : state) benchmark::DoNotOptimize(engine::Files::WriteAtomic(path, content));
}
BENCHMARK(BM_AnalyticsRewriteWhole)->Arg(64 << 10)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_AnalyticsAppendLine(benchmark::State& state) {
    BenchFolder dir;
    const std::string path = dir.Path() + "/analytics.log";
    size_t written = 0;
    for (auto _ : state) benchmark::DoNotOptimize(engine::Files::Append(path, kLine, written));
}
BENCHMARK(BM_AnalyticsAppendLine)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    engine::logging::SetEcho(false);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
