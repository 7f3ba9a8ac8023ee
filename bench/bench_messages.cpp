// The phone's hot paths: adding a message when the list already holds 29 with their cars (every add
// writes the whole list), and a chat text of 200 characters with 20 emoji through the emoji scan. The
// phone's frames are in bench_frames.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/testing/Harness.h"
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

}  // namespace

BENCHMARK_MAIN();
