// The market's heavy moments: a buy-scene visit's set-up (the scene, three worn car models built over all
// their frames, markers and labels), one car icon captured and written as PNG, and opening the stage
// carousel with its cards, chapters and pictures.

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/BenchSupport.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scenes.h"
#include "engine/testing/Harness.h"
#include "game/frame/GameCarScreenImage.h"
#include "game/frame/GameScenes.h"
#include "game/frame/SceneId.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubPopupBase.h"
#include "game/market/GameBuySceneManager.h"
#include "game/market/GameCurViewPopup.h"
#include "game/repair/GameCarViewer.h"
#include "game/state/GameData.h"

namespace {

using bench::Quiet;

// The game's scenes and data, without the start-up's waits.
struct MarketApp {
    Quiet quiet;
    engine::testing::Harness app;
    MarketApp() {
        GameScenes::RegisterAll();
        GameData::Instance().InitGame();
        app.runtime().scenes().LoadScene(static_cast<int>(SceneId::Main));
        app.Step(2);
    }
};

void BM_BuySceneSetUp(benchmark::State& state) {
    MarketApp m;
    auto& scenes = m.app.runtime().scenes();
    const int buyScene = static_cast<int>(SceneId::BuyScene);
    for (auto _ : state) {
        scenes.LoadScene(buyScene, engine::LoadSceneMode::Additive);
        while (!GameBuySceneManager::Instance || GameBuySceneManager::Instance->GameCarSpaceItemList.size() < 3)
            m.app.Step();
        state.PauseTiming();
        scenes.UnloadSceneAsync(buyScene);
        while (GameBuySceneManager::Instance) m.app.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuySceneSetUp)->Unit(benchmark::kMillisecond);

void BM_CarIconCapture(benchmark::State& state) {
    MarketApp m;
    auto car = GameCarViewer::WornCar("1001000", false);
    int number = 1;
    for (auto _ : state) {
        car->BuyCarNum = number++;
        engine::Ref<GameCarScreenImage> icon(GameCarScreenImage::Create(car));
        while (icon && !icon->CreateFinished()) m.app.Step();
        state.PauseTiming();
        GameCarScreenImage::DeleteImageCache(*car);
        m.app.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CarIconCapture)->Unit(benchmark::kMillisecond);

void BM_OpenCarousel(benchmark::State& state) {
    MarketApp m;
    for (auto _ : state) {
        auto* popup = JubDialogManager::CreatePopup<GameCurViewPopup>(GameCurViewPopup::PrefabPath);
        // Its start builds the cards; the strip settles at the end of the next frame.
        m.app.Step(3);
        state.PauseTiming();
        if (popup) engine::Destroy(popup->gameObject());
        m.app.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenCarousel)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
