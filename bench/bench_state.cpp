// The game state at start and when it saves: InitGame over the shipped sheets, the car save file with
// 200 cars, and the compact number form the currency bars redraw.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/json/Record.h"
#include "engine/testing/Harness.h"
#include "game/frame/framework/JubKeys.h"
#include "game/state/GameData.h"

namespace {

// The first call also reads both save files; later calls rebuild the tables alone, as a second
// InitGame in one run does.
void BM_InitGame(benchmark::State& state) {
    engine::testing::Harness app;
    GameData& data = GameData::Instance();
    data.InitGame();
    for (auto _ : state) {
        data.InitGame();
        benchmark::DoNotOptimize(data.DialogLineDic.size());
    }
}
BENCHMARK(BM_InitGame)->Unit(benchmark::kMillisecond);

void FillGarage(GameData& data, int cars) {
    const auto types = data.AllCarConfigurationDic.keys();
    for (int i = 1; i <= cars; ++i) {
        auto car = std::make_shared<CarData>();
        car->Type = types[static_cast<size_t>(i) % types.size()];
        car->BuyCarNum = i;
        car->Init(true);
        car->CarStar = data.AllCarStarGldDic.begin()->second;
        car->carAttrition = data.AllCarAttritionList.front();
        data.SaveData->AllCarDic.set(std::to_string(i), car);
    }
}

void BM_SaveCarRecord200(benchmark::State& state) {
    engine::testing::Harness app;
    GameData& data = GameData::Instance();
    data.InitGame();
    FillGarage(data, 200);
    size_t bytes = 0;
    for (auto _ : state) {
        data.SaveCarRecord();
        bytes = engine::json::ToText(*data.SaveData).size();
    }
    state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveCarRecord200)->Unit(benchmark::kMillisecond);

// The text alone, without the file write.
void BM_CarRecordText200(benchmark::State& state) {
    engine::testing::Harness app;
    GameData& data = GameData::Instance();
    data.InitGame();
    FillGarage(data, 200);
    for (auto _ : state) benchmark::DoNotOptimize(engine::json::ToText(*data.SaveData));
}
BENCHMARK(BM_CarRecordText200)->Unit(benchmark::kMillisecond);

void BM_ReadCarRecord200(benchmark::State& state) {
    engine::testing::Harness app;
    GameData& data = GameData::Instance();
    data.InitGame();
    FillGarage(data, 200);
    const std::string text = engine::json::ToText(*data.SaveData);
    for (auto _ : state) {
        CarSaveData read;
        benchmark::DoNotOptimize(engine::json::FromText(text, read));
    }
}
BENCHMARK(BM_ReadCarRecord200)->Unit(benchmark::kMillisecond);

void BM_CompactNumber(benchmark::State& state) {
    const double amounts[] = {999.4, 1234, 12345, 123456, 1234567, 12345678, 2147483648.0};
    const bool chinese = state.range(0) != 0;
    for (auto _ : state)
        for (double a : amounts) benchmark::DoNotOptimize(JubKeys::CompactNumber(a, chinese));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(std::size(amounts)));
}
BENCHMARK(BM_CompactNumber)->Arg(0)->Arg(1);

}  // namespace

int main(int argc, char** argv) {
    engine::logging::SetEcho(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
