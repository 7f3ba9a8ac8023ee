// Our readers and writers beside the libraries we chose not to ship: the sheet reader against libcsv on
// every shipped sheet, building the same rows, and the car save text against nlohmann-json's dump() of the
// same document. libcsv is linked into this program only.

#include <benchmark/benchmark.h>
#include <csv.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/json/Record.h"
#include "engine/storage/Files.h"
#include "engine/testing/Harness.h"
#include "game/state/CsvParser2.h"
#include "game/state/GameData.h"

namespace {

// Every sheet under _GLD/, read once.
const std::vector<std::string>& Sheets() {
    static const std::vector<std::string> sheets = [] {
        std::vector<std::string> out;
        for (const auto& entry : std::filesystem::directory_iterator(engine::Resources::Root() + "/_GLD"))
            if (entry.path().extension() == ".csv")
                if (auto text = engine::Files::ReadText(entry.path().string()))
                    out.push_back(std::move(*text));
        return out;
    }();
    return sheets;
}

int64_t SheetBytes() {
    int64_t bytes = 0;
    for (const auto& s : Sheets()) bytes += static_cast<int64_t>(s.size());
    return bytes;
}

void BM_SheetsOurReader(benchmark::State& state) {
    for (auto _ : state)
        for (const auto& text : Sheets()) benchmark::DoNotOptimize(CsvParser2::Parse(text));
    state.SetBytesProcessed(state.iterations() * SheetBytes());
}
BENCHMARK(BM_SheetsOurReader)->Unit(benchmark::kMicrosecond);

// libcsv with its default options, its callbacks filling rows as ours does.
void OnCell(void* cell, size_t length, void* data) {
    auto* rows = static_cast<CsvRows*>(data);
    if (rows->empty()) rows->emplace_back();
    rows->back().emplace_back(static_cast<const char*>(cell), length);
}
void OnRow(int, void* data) {
    static_cast<CsvRows*>(data)->emplace_back();
}

CsvRows ParseWithLibcsv(const std::string& text) {
    csv_parser parser;
    csv_init(&parser, 0);
    CsvRows rows;
    rows.emplace_back();
    csv_parse(&parser, text.data(), text.size(), OnCell, OnRow, &rows);
    csv_fini(&parser, OnCell, OnRow, &rows);
    csv_free(&parser);
    rows.pop_back();
    return rows;
}

void BM_SheetsLibcsv(benchmark::State& state) {
    for (auto _ : state)
        for (const auto& text : Sheets()) benchmark::DoNotOptimize(ParseWithLibcsv(text));
    state.SetBytesProcessed(state.iterations() * SheetBytes());
}
BENCHMARK(BM_SheetsLibcsv)->Unit(benchmark::kMicrosecond);

// A garage of 200 cars, as bench_state saves it.
struct Garage {
    Garage() {
        engine::logging::SetEcho(false);
        GameData& data = GameData::Instance();
        data.InitGame();
        const auto types = data.AllCarConfigurationDic.keys();
        for (int i = 1; i <= 200; ++i) {
            auto car = std::make_shared<CarData>();
            car->Type = types[static_cast<size_t>(i) % types.size()];
            car->BuyCarNum = i;
            car->Init(true);
            car->CarStar = data.AllCarStarGldDic.begin()->second;
            car->carAttrition = data.AllCarAttritionList.front();
            data.SaveData->AllCarDic.set(std::to_string(i), car);
        }
    }
    engine::testing::Harness app;
};

void BM_CarSaveTextOurs(benchmark::State& state) {
    Garage garage;
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = engine::json::ToText(*GameData::Instance().SaveData);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
}
BENCHMARK(BM_CarSaveTextOurs)->Unit(benchmark::kMillisecond);

// The same document already in nlohmann-json's tree: only dump() is timed.
void BM_CarSaveTextNlohmannDump(benchmark::State& state) {
    Garage garage;
    const nlohmann::json doc = nlohmann::json::parse(engine::json::ToText(*GameData::Instance().SaveData));
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = doc.dump();
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
}
BENCHMARK(BM_CarSaveTextNlohmannDump)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
