#include "game/market/MarketUi.h"

#include "game/platform/JubAdsBtnRv.h"

namespace MarketUi {

namespace ui = engine::ui;

ui::Node RvButton(const std::string& name, const std::string& caption) {
    ui::Node button = ui::Image(name).Color("#C0392B").Add(ui::Text("Text", caption, 26));
    button.With<JubAdsBtnRv>([&](JubAdsBtnRv& b) { b.buttonName = name; });
    return button;
}

ui::Node Stars(const std::string& name, float starSize) {
    ui::Node row = ui::Row(name).Size(5 * (starSize + 8), starSize + 6).Spacing(8);
    for (int i = 1; i <= 5; ++i)
        row.Add(ui::Image("Star" + std::to_string(i)).Size(starSize, starSize).RaycastTarget(false));
    return row;
}

}  // namespace MarketUi
