#include "game/showroom/ShowroomUi.h"

#include "game/frame/FrameUi.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/framework/JubCommButtonView.h"

namespace ShowroomUi {

namespace ui = engine::ui;

ui::Node WiredButton(const std::string& name, const std::string& labelKey, engine::Object* target,
                     std::function<void()> call) {
    ui::Node button = FrameUi::LabelledButton(name, labelKey);
    button.With<JubCommButtonView>([&](JubCommButtonView& b) {
        b.handleNameSignal = false;
        b.WireClick(target, std::move(call));
    });
    return button;
}

ui::Node LocalText(const std::string& name, const std::string& key, int fontSize) {
    return ui::Text(name, GameLocalization::Get(key), fontSize);
}

ListHeader CreateListHeader(engine::Transform* parent, int state) {
    static constexpr const char* kTitles[] = {"普通车辆", "可改装车辆"};
    static constexpr const char* kColors[] = {"#5A6B7D", "#C28A2E"};
    ui::Node root = ui::Image("GameSellCarListItemParent")
                        .Size(560, 54)
                        .Color(kColors[state])
                        .Add(ui::Text("TitleText", kTitles[state], 30).Size(540, 50));
    if (parent) root.go()->transform()->SetParent(parent, false);
    // The entries follow the header in the same column.
    return {root, parent ? ui::Node(parent->gameObject()) : root};
}

}  // namespace ShowroomUi
