// The phone's hot paths: adding a message when the list already holds 29 with their cars (every add
// writes the whole list), a chat text of 200 characters with 20 emoji through the emoji scan, and a frame
// with the phone open.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/testing/Harness.h"
#include "engine/testing/UiDriver.h"
#include "game/frame/GameLoadingPopup.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameScenes.h"
#include "game/messages/ComDialogPopup.h"
#include "game/messages/EmojiTextManager.h"
#include "game/messages/MessageItem.h"
#include "game/state/GameData.h"

namespace {

void BM_AddMessageWith30Cars(benchmark::State& state) {
    engine::testing::Harness app;
    engine::Random::Seed(3);
    GameData& data = GameData::Instance();
    data.InitGame();
    for (int i = 0; i < 29; ++i) ComDialogPopup::AddMessage("S_Old_Jatta");
    for (auto _ : state) {
        ComDialogPopup::AddMessage("S_Old_Jatta");
        state.PauseTiming();
        data.MessageItemList.pop_back();
        state.ResumeTiming();
    }
    state.counters["messages"] = 30;
}
BENCHMARK(BM_AddMessageWith30Cars)->Unit(benchmark::kMillisecond);

void BM_EmojiText200With20(benchmark::State& state) {
    engine::testing::Harness app;
    auto* manager = engine::GameObject::Create("EmojiTextManager")->AddComponent<EmojiTextManager>();
    manager->ReadEmojiXml(engine::Resources::Load<engine::TextAsset>(ComDialogPopup::EmojiXmlPath)->text);
    const std::vector<std::string> emoji = {"\U0001F601", "\U0001F44D\U0001F3FB", "\U0001F697", "\u2764"};
    std::string text;
    for (int i = 0; i < 20; ++i) text += "老板我的车太脏了帮" + emoji[static_cast<size_t>(i) % emoji.size()];
    std::vector<EmojiItem> items;
    for (auto _ : state) {
        benchmark::DoNotOptimize(manager->ReplaceEmoji(text, items));
    }
    state.counters["emoji"] = static_cast<double>(items.size());
}
BENCHMARK(BM_EmojiText200With20)->Unit(benchmark::kMicrosecond);

// A frame of the lot with the phone open on three orders and its countdown running.
void BM_FrameWithThePhoneOpen(benchmark::State& state) {
    engine::RuntimeOptions options;
    options.device.platform = engine::Platform::Android;
    engine::testing::Harness h(options, [](engine::Runtime& rt) { GameScenes::Boot(rt); });
    engine::testing::UiDriver ui(h);
    h.StepUntil([&ui] { return ui.IsTappable(GameLoadingPopup::StartBtn); }, 20.0);
    GameData::CurFtueStep.Set(99999);
    ui.Tap(GameLoadingPopup::StartBtn);
    h.StepUntil([] { return !GameManager::InLoading; }, 10.0);
    for (const char* group : {"R_Fix_wash", "R_Fix_car", "S_Old_Jatta"}) ComDialogPopup::AddMessage(group);
    ui.Tap("MessageBtn");
    h.Advance(1.0);
    for (auto _ : state) h.runtime().Step(engine::testing::Harness::kFrame);
    state.counters["entries"] = ComDialogPopup::Instance ? static_cast<double>(ComDialogPopup::Instance->MessageItemList.size()) : 0;
}
BENCHMARK(BM_FrameWithThePhoneOpen)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
