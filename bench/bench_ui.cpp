// The UI's hit test runs for every finger event and every tap by name, and screenshots paint the whole
// UI; both must stay cheap on screens as busy as the game's lists.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/render/Texture2D.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiModule.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiRaycaster.h"

namespace {

namespace ui = engine::ui;

// 2,000 images: 40 rows of 50 small tiles, each row its own panel, under one camera canvas.
void BuildTiles(ui::Node& canvas) {
    for (int r = 0; r < 40; ++r) {
        ui::Node row = ui::Panel("Row" + std::to_string(r));
        row.Size(760, 30).Pos(0, 600.0f - static_cast<float>(r) * 32.0f);
        for (int c = 0; c < 50; ++c)
            row.Add(ui::Image("Tile" + std::to_string(c))
                        .Size(14, 28)
                        .Pos(-375.0f + static_cast<float>(c) * 15.2f, 0));
        canvas.Add(row);
    }
}

void BM_HitTestAmong2000Elements(benchmark::State& state) {
    engine::testing::Harness h;
    ui::EventSystem();
    ui::Node canvas = ui::Canvas("Canvas", ui::UiCamera());
    BuildTiles(canvas);
    h.Step();
    float x = 10.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::UiRaycaster::Raycast({x, 700.0f}));
        x = x > 760.0f ? 10.0f : x + 7.3f;
    }
}
BENCHMARK(BM_HitTestAmong2000Elements)->Unit(benchmark::kMicrosecond);

// A list screen: background, a title, 30 labelled buttons and a popup with a dark backdrop on top.
void BM_PaintOneScreenPicture(benchmark::State& state) {
    engine::testing::Harness h;
    ui::EventSystem();
    ui::Node canvas = ui::Canvas("Canvas", ui::UiCamera());
    canvas.Add(ui::Image("Background").Stretch().Color("#2B3A55"));
    canvas.Add(ui::Text("Title", "Cars for sale", 48).Anchor({0.5f, 1}).Pos(0, -80));
    for (int i = 0; i < 30; ++i)
        canvas.Add(ui::Button("Item" + std::to_string(i), "Car " + std::to_string(i) + "  12,500")
                       .Size(340, 70)
                       .Pos(i % 2 ? 180.0f : -180.0f, 450.0f - static_cast<float>(i / 2) * 80.0f));
    ui::Node popup = ui::Panel("Popup");
    popup.Stretch()
        .Add(ui::Backdrop())
        .Add(ui::Image("Content").Size(600, 500).Add(ui::Text("Tip", "Sold for 12,500!", 40)));
    canvas.Add(popup);
    h.Step();
    engine::Texture2D picture(768, 1366);
    for (auto _ : state) {
        picture.Fill({0, 0, 0, 255});
        engine::UiPainter::Paint(picture);
        benchmark::DoNotOptimize(picture.raw().data());
    }
}
BENCHMARK(BM_PaintOneScreenPicture)->Unit(benchmark::kMillisecond);

// The canvas update of a frame in which one long text changed (its mesh is rebuilt).
void BM_CanvasUpdateWithATextRebuild(benchmark::State& state) {
    engine::testing::Harness h;
    ui::Node canvas = ui::Canvas("Canvas", ui::UiCamera());
    BuildTiles(canvas);
    ui::Node label = ui::Text("Label", "", 30);
    canvas.Add(label);
    auto* text = label.Get<engine::Text>();
    h.Step();
    int n = 0;
    for (auto _ : state) {
        text->SetText("<color=#E76A59>Gold</color> " + std::to_string(n++) +
                      " and a line of about eighty characters.");
        engine::UiModule::Get().Refresh();
    }
}
BENCHMARK(BM_CanvasUpdateWithATextRebuild)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
