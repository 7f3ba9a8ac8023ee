// The phone's hot paths: adding a message when the list already holds 29 with their cars (every add
// writes the whole list), a chat text of 200 characters with 20 emoji through the emoji scan, opening the
// phone over a long saved list (and reading that list back), and the busiest frame of a chat while its
// lines come, against the 1 ms gameplay budget.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/testing/Harness.h"
#include "engine/testing/UiDriver.h"
#include "engine/json/Record.h"
#include "engine/storage/Files.h"
#include "bench/BenchSupport.h"
#include "game/frame/GameLoadingPopup.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameScenes.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/messages/ComDialogMessageItem.h"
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

// The game on the lot after the tutorial, the phone closed.
struct OnTheLot : bench::OnTheLot {
    OnTheLot() : bench::OnTheLot([] { ComDialogPopup::SetRefreshTime(engine::Clock::Now().AddDays(1)); }) { h.Step(2); }
    // `count` saved messages, every fifth a story message, all with their cars as the intake makes them.
    void SaveMessages(int count) {
        ComDialogPopup::CleanMessages();
        ComDialogPopup::AddMessage("R_Fix_wash");
        ComDialogPopup::AddMessage("S_Old_Jatta");
        auto& list = GameData::Instance().MessageItemList;
        const auto normal = list.at(0), story = list.at(1);
        list.clear();
        for (int i = 0; i < count; ++i) {
            auto m = std::make_shared<MessageItem>(i % 5 == 0 ? *story : *normal);
            m->Index = 1000 + i;
            list.push_back(m);
        }
        GameData::Instance().SaveMessages();
        h.Step(2);
    }
};

// The work of opening the phone: the popup made, then its first frame, in which it builds its lists.
void BM_OpenPhoneWithSavedMessages(benchmark::State& state) {
    OnTheLot lot;
    lot.SaveMessages(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const double began = bench::CpuMs();
        JubDialogManager::CreateNewDialog(ComDialogPopup::PrefabPath);
        lot.h.Step();
        state.SetIterationTime((bench::CpuMs() - began) / 1000.0);
        state.PauseTiming();
        if (ComDialogPopup::Instance) engine::Destroy(ComDialogPopup::Instance->gameObject());
        lot.h.Step(2);
        state.ResumeTiming();
    }
    state.counters["messages"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_OpenPhoneWithSavedMessages)->Arg(1000)->Arg(20000)->UseManualTime()->Unit(benchmark::kMillisecond);

// Reading the saved list back from its file, as the game does at start-up.
void BM_ReadSavedMessages(benchmark::State& state) {
    OnTheLot lot;
    lot.SaveMessages(static_cast<int>(state.range(0)));
    lot.h.Step(2);
    const std::string text = engine::Files::ReadText(engine::Resources::DataPath() + "/mesrecf.rec").value_or("");
    size_t read = 0;
    for (auto _ : state) {
        std::vector<std::shared_ptr<MessageItem>> list;
        engine::json::FromText(text, list);
        read = list.size();
        benchmark::DoNotOptimize(list.data());
    }
    state.counters["messages"] = static_cast<double>(read);
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ReadSavedMessages)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond);

// The first order's chat from the tap on its entry until its options wait: the slowest and mean frame.
void BM_ChatBusiestFrame(benchmark::State& state) {
    OnTheLot lot;
    bench::FrameTally tally;
    for (auto _ : state) {
        state.PauseTiming();
        lot.SaveMessages(1);
        JubDialogManager::CreateNewDialog(ComDialogPopup::PrefabPath);
        lot.h.Advance(0.5);
        ComDialogPopup* phone = ComDialogPopup::Instance.Get();
        ComDialogMessageItem* entry = phone && !phone->MessageItemList.empty() ? phone->MessageItemList.front().Get() : nullptr;
        state.ResumeTiming();
        if (entry) entry->ClickChildBtn("ViewBtn");
        for (int f = 0; f < 60 * 14; ++f) {
            const double before = tally.slowest;
            tally.Step(lot.h, 1);
            if (std::getenv("BREVALTO_FRAMES") && tally.slowest > before) std::fprintf(stderr, "frame %d: %.3f ms\n", f, tally.slowest);
        }
        state.PauseTiming();
        if (ComDialogPopup::Instance) engine::Destroy(ComDialogPopup::Instance->gameObject());
        lot.h.Step(2);
        state.ResumeTiming();
    }
    state.counters["slowest_ms"] = tally.slowest;
    state.counters["mean_ms"] = tally.Mean();
}
BENCHMARK(BM_ChatBusiestFrame)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
