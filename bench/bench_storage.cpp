// Store flushes and save-file writing at the sizes the game reaches.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"
#include "engine/json/Record.h"
#include "engine/storage/Files.h"
#include "engine/storage/KeyValueStore.h"

namespace {

// About the size of a car record: a few dozen scalars, a list of operations and two part maps.
struct BenchOpe {
    int Type = 10;
    int Index = 1;
    bool IsFinished = false;
    std::vector<int> PosList{0, 1};
};
struct BenchPart {
    bool IsClean = true;
    // The default member values are the test data: a default-constructed part already has text,
    // numbers and a three-entry map to write.
    int Type = 3;
    std::string Id = "30000";
    int Group = 3;
    // Escaped UTF-8 bytes, so the text benchmarks also handle characters outside ASCII.
    std::string PartName = "\xE8\xBD\xA6\xE8\xBA\xAB";
    int CostValue = 1200;
    std::map<std::string, int> AllScoreDic{
        {"AccelerationScore", 1}, {"ControlScore", 2}, {"TopspeedScore", 3}};
};
struct BenchCar {
    bool IsAlerts = true, IsNew = true, IsSelect = false, IsECD = false, IsBroken = false;
    std::string BrokenName = "\xE6\xB0\xB4\xE6\xB3\xA1\xE8\xBD\xA6";
    std::string Type = "1001000";
    int BuyPrice = 10800, SellPrice = 0, GetPrice = 10800, StaticSellPrice = 0;
    // Six default operations, each with its own two-element PosList.
    std::vector<BenchOpe> AllOpeList = std::vector<BenchOpe>(6);
    int BuyCarNum = 1;
    std::string BuyTimeStamp = "1700000000";
    int BodyHeight = -9999, WheelWide = -9999, WheelEulr = -9999, ColorIndex = 1;
    // The empty braces build default BenchPart values, so the two maps together add eight full
    // parts to a car.
    std::map<std::string, BenchPart> DefaultPartDic{{"1", {}}, {"3", {}}, {"6", {}}, {"7", {}}};
    std::map<std::string, BenchPart> CurPartDic{{"1", {}}, {"3", {}}, {"6", {}}, {"7", {}}};
    // Nothing in this program fills it, so the records built by Cars() carry an empty optional.
    std::optional<BenchPart> Preview;
};

}  // namespace

// A specialization has to be declared in a namespace that encloses the template, which the unnamed
// one does not. That is why the unnamed namespace closes above and opens again below. These lists
// must also come before the first code that converts the records.
template <>
struct engine::json::Members<BenchOpe> {
    static constexpr auto list =
        std::make_tuple(Member("Type", &BenchOpe::Type), Member("Index", &BenchOpe::Index),
                        Member("IsFinished", &BenchOpe::IsFinished), Member("PosList", &BenchOpe::PosList));
};
template <>
struct engine::json::Members<BenchPart> {
    static constexpr auto list =
        std::make_tuple(Member("IsClean", &BenchPart::IsClean), Member("Type", &BenchPart::Type),
                        Member("Id", &BenchPart::Id), Member("Group", &BenchPart::Group),
                        Member("PartName", &BenchPart::PartName), Member("CostValue", &BenchPart::CostValue),
                        Member("AllScoreDic", &BenchPart::AllScoreDic));
};
// Each entry ties a text key to a field by member pointer. The list is kept by hand: a new
// BenchCar field needs its own entry here to be part of the record.
template <>
struct engine::json::Members<BenchCar> {
    static constexpr auto list = std::make_tuple(
        Member("IsAlerts", &BenchCar::IsAlerts), Member("IsNew", &BenchCar::IsNew),
        Member("IsSelect", &BenchCar::IsSelect), Member("IsECD", &BenchCar::IsECD),
        Member("IsBroken", &BenchCar::IsBroken), Member("BrokenName", &BenchCar::BrokenName),
        Member("Type", &BenchCar::Type), Member("BuyPrice", &BenchCar::BuyPrice),
        Member("SellPrice", &BenchCar::SellPrice), Member("GetPrice", &BenchCar::GetPrice),
        Member("StaticSellPrice", &BenchCar::StaticSellPrice), Member("AllOpeList", &BenchCar::AllOpeList),
        Member("BuyCarNum", &BenchCar::BuyCarNum), Member("BuyTimeStamp", &BenchCar::BuyTimeStamp),
        Member("BodyHeight", &BenchCar::BodyHeight), Member("WheelWide", &BenchCar::WheelWide),
        Member("WheelEulr", &BenchCar::WheelEulr), Member("ColorIndex", &BenchCar::ColorIndex),
        Member("DefaultPartDic", &BenchCar::DefaultPartDic), Member("CurPartDic", &BenchCar::CurPartDic),
        Member("Preview", &BenchCar::Preview));
};

namespace {

std::map<std::string, BenchCar> Cars(int n) {
    std::map<std::string, BenchCar> cars;
    // operator[] creates the default car, then only BuyCarNum is changed, so the cars differ in
    // key and number alone. The map orders keys as text: "10" comes before "2".
    for (int i = 0; i < n; ++i) cars[std::to_string(i)].BuyCarNum = i;
    return cars;
}

class BenchFolder {
public:
    BenchFolder() {
        // mkdtemp replaces the six X characters in place, so the template must be a writable
        // string and holds the final name afterwards.
        std::string tmpl = (std::filesystem::temp_directory_path() / "brevalto-bench-XXXXXX").string();
        path_ = ::mkdtemp(tmpl.data()) ? tmpl : std::string(".");
    }
    ~BenchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

void FillStore(engine::KeyValueStore& store, int keys) {
    for (int i = 0; i < keys; ++i) {
        const std::string key = "key_" + std::to_string(i);
        // The three value types take turns: key_3 is an int, key_4 a float (5.48), key_5 a string.
        // With 500 keys that makes 167 ints, 167 floats and 166 strings.
        if (i % 3 == 0)
            store.SetInt(key, i);
        else if (i % 3 == 1)
            store.SetFloat(key, static_cast<float>(i) * 1.37f);
        else
            store.SetString(key, "value \xE6\xB0\xB4 " + std::to_string(i));
    }
}

// A flush after one change: what the end of a frame costs when the game touched the store.
void BM_StoreFlush500Keys(benchmark::State& state) {
    // Declared before the store, so the store is destroyed first and the folder is removed after
    // it.
    BenchFolder dir;
    engine::KeyValueStore store(dir.Path() + "/prefs.json");
    FillStore(store, 500);
    int tick = 0;
    for (auto _ : state) {
        // key_0 is one of the int keys from FillStore, where it holds 0. Counting up from 1 gives
        // it a new value on each pass, so there is a real change to flush.
        store.SetInt("key_0", ++tick);
        benchmark::DoNotOptimize(store.FlushIfDirty());
    }
}
BENCHMARK(BM_StoreFlush500Keys)->Unit(benchmark::kMicrosecond);

void BM_StoreText500Keys(benchmark::State& state) {
    // Built without a path: this measures making the text, with no file involved.
    engine::KeyValueStore store;
    FillStore(store, 500);
    for (auto _ : state) benchmark::DoNotOptimize(store.ToText());
}
BENCHMARK(BM_StoreText500Keys)->Unit(benchmark::kMicrosecond);

void BM_StoreLoad500Keys(benchmark::State& state) {
    BenchFolder dir;
    const std::string path = dir.Path() + "/prefs.json";
    {
        // The inner block ends this store's life before the timed loop opens the same path.
        engine::KeyValueStore store(path);
        FillStore(store, 500);
    }
    for (auto _ : state) {
        // Constructing the store is the load being measured; its destruction falls inside the
        // timed pass too.
        engine::KeyValueStore store(path);
        benchmark::DoNotOptimize(store.Count());
    }
}
BENCHMARK(BM_StoreLoad500Keys)->Unit(benchmark::kMicrosecond);

void BM_WriteJson200Records(benchmark::State& state) {
    // The tree is built once, outside the loop, so only turning it into text is timed.
    const engine::json::Json doc = engine::json::ToJson(Cars(200));
    size_t bytes = 0;
    for (auto _ : state) {
        auto text = engine::json::WriteJson(doc);
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WriteJson200Records)->Unit(benchmark::kMicrosecond);

void BM_RecordToText200Records(benchmark::State& state) {
    const auto cars = Cars(200);
    // Goes from records straight to text. The next benchmark takes the same 200 cars through a
    // Json tree, so the difference between the two is the price of that tree.
    for (auto _ : state) benchmark::DoNotOptimize(engine::json::ToText(cars));
}
BENCHMARK(BM_RecordToText200Records)->Unit(benchmark::kMicrosecond);

void BM_RecordToJsonThenWrite200Records(benchmark::State& state) {
    const auto cars = Cars(200);
    // The temporary tree is built and destroyed within each pass, and both count towards the time.
    for (auto _ : state) benchmark::DoNotOptimize(engine::json::WriteJson(engine::json::ToJson(cars)));
}
BENCHMARK(BM_RecordToJsonThenWrite200Records)->Unit(benchmark::kMicrosecond);

void BM_ParseJson200Records(benchmark::State& state) {
    const std::string text = engine::json::ToText(Cars(200));
    // Parses into a generic tree; the benchmark after it reads the same text into typed records.
    for (auto _ : state) benchmark::DoNotOptimize(engine::json::ParseJson(text));
}
BENCHMARK(BM_ParseJson200Records)->Unit(benchmark::kMicrosecond);

void BM_RecordFromText200Records(benchmark::State& state) {
    const std::string text = engine::json::ToText(Cars(200));
    for (auto _ : state) {
        // A fresh map on each pass, so the read starts from nothing instead of meeting the
        // previous pass's cars.
        std::map<std::string, BenchCar> cars;
        benchmark::DoNotOptimize(engine::json::FromText(text, cars));
    }
}
BENCHMARK(BM_RecordFromText200Records)->Unit(benchmark::kMicrosecond);

// The syntax check a record read makes before it touches anything.
void BM_CheckText200Records(benchmark::State& state) {
    // The same text as in BM_RecordFromText200Records, so this time can be set against the full
    // read.
    const std::string text = engine::json::ToText(Cars(200));
    for (auto _ : state) benchmark::DoNotOptimize(engine::json::JsonReader::IsValid(text));
}
BENCHMARK(BM_CheckText200Records)->Unit(benchmark::kMicrosecond);

// The whole-file replace a save ends with, at a message file's size and at the car file's size with
// 200 cars (918 KB); mostly waiting for the disk.
void BM_WriteAtomic(benchmark::State& state) {
    BenchFolder dir;
    const std::string path = dir.Path() + "/carrecf.rec";
    const std::string bytes(static_cast<size_t>(state.range(0)), 'x');
    // The path stays the same, so the first pass creates the file and later passes replace it.
    for (auto _ : state) benchmark::DoNotOptimize(engine::Files::WriteAtomic(path, bytes));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
// The arguments are byte counts, 16384 and 940032. UseRealTime goes by the wall clock, because CPU
// time would leave out the waiting for the disk.
BENCHMARK(BM_WriteAtomic)->Arg(16 << 10)->Arg(918 << 10)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

// Written out in place of BENCHMARK_MAIN so that the log echo is off before the first benchmark
// runs.
int main(int argc, char** argv) {
    engine::logging::SetEcho(false);
    benchmark::Initialize(&argc, argv);
    // Initialize takes the flags it knows out of argv; anything left over, such as a mistyped
    // flag, ends the program with 1 before a benchmark starts.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
