// Presenting the live screen to the browser page: one full 768 x 1366 picture rendered on the lot and in the
// repair room, its JPEG (what the page gets) and PNG (what `shot` writes) encodings, and the time from a
// page's input to the first picture made after it. Goals: render under 12 ms, encode under 10 ms.
#include <benchmark/benchmark.h>

#include <httplib.h>

#include <chrono>
#include <thread>
#include <memory>
#include <string>

#include "app/WebScreen.h"
#include "bench/BenchSupport.h"
#include "engine/core/Runtime.h"
#include "engine/render/Rendering.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/Harness.h"
#include "engine/testing/UiDriver.h"
#include "game/frame/GameLoadingPopup.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameScenes.h"
#include "game/frame/SceneId.h"
#include "game/lot/GameCarsSellManager.h"
#include "game/repair/GameRepairRoomManager.h"
#include "game/state/GameData.h"

namespace {

engine::RuntimeOptions PhoneScreen() {
    engine::RuntimeOptions o;
    o.device.screenWidth = 768;
    o.device.screenHeight = 1366;
    o.device.safeArea = engine::Rect{0, 0, 768, 1366};
    return o;
}

// The game past the tutorial on its lot, six cars on sale; optionally in the repair room with a car.
struct Game {
    bench::Quiet quiet;
    engine::testing::Harness h{PhoneScreen(), [](engine::Runtime& rt) {
                                   GameData::CurFtueStep.Set(100000);
                                   GameScenes::Boot(rt);
                               }};
    engine::testing::UiDriver ui{h};

    explicit Game(bool repair) {
        h.StepUntil([this] { return ui.IsTappable(GameLoadingPopup::StartBtn); }, 20.0);
        ui.Tap(GameLoadingPopup::StartBtn);
        h.StepUntil([] { return !GameManager::InLoading && GameCarsSellManager::Instance; }, 10.0);
        for (auto& [index, port] : GameCarsSellManager::AllCarSellPortDic())
            bench::PutOnSale(port, 100 + index, engine::Clock::Now().AddHours(5));
        h.Advance(3.0);
        if (!repair) return;
        GameData::CurCar = bench::BoughtCar("1009000", {OpeType::Bubble, OpeType::Water});
        GameRepairRoomManager::CurSceneType = 0;
        GameManager::EnterScene(SceneId::Repair);
        h.StepUntil([] { return !GameManager::InLoading && GameRepairRoomManager::Instance; }, 10.0);
        h.Advance(8.0);
    }
};

void BM_PresentRender(benchmark::State& state) {
    Game game(state.range(0) == 1);
    for (auto _ : state) benchmark::DoNotOptimize(engine::Rendering::RenderScreen());
    state.SetLabel(state.range(0) == 1 ? "repair room" : "lot");
}
BENCHMARK(BM_PresentRender)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_PresentEncode(benchmark::State& state) {
    Game game(true);
    const auto picture = engine::Rendering::RenderScreen();
    size_t bytes = 0;
    for (auto _ : state) bytes = state.range(0) == 0 ? picture->EncodeToJPG(80).size() : picture->EncodeToPNG().size();
    state.SetLabel(state.range(0) == 0 ? "JPEG 80" : "PNG");
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_PresentEncode)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// A tap from the page (over loopback) to the first picture the page can fetch after it.
void BM_PresentInputToPicture(benchmark::State& state) {
    Game game(false);
    brevalto::app::WebScreen web;
    std::string error;
    if (!web.Start({}, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    httplib::Client client("127.0.0.1", web.port());
    auto frame = [&] {
        web.BeforeFrame();
        game.h.Step();
        web.AfterFrame();
    };
    for (int i = 0; i < 30; ++i) frame();
    for (auto _ : state) {
        const auto began = std::chrono::steady_clock::now();
        client.Post("/input", R"([{"t":"down","x":10,"y":10,"w":768,"h":1366},{"t":"up","x":10,"y":10,"w":768,"h":1366}])",
                    "application/json");
        const uint64_t before = web.picturesSent();
        // The main loop runs at 60 frames a second; the picture after the input is what the page sees.
        while (web.picturesSent() <= before + 1) {
            frame();
            std::this_thread::sleep_for(std::chrono::microseconds(16667));
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
    }
    web.Stop();
}
BENCHMARK(BM_PresentInputToPicture)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
