#include "game/frame/FrameUi.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/frame/framework/JubCommButtonView.h"

namespace FrameUi {

namespace ui = engine::ui;

namespace {
constexpr const char* kButtonColor = "#386BB8";
constexpr const char* kPanelColor = "#F2EDE0";
constexpr int kCaptionSize = 28;
}  // namespace

ui::Node GameButton(const std::string& name, const std::string& caption, const std::string& buttonName) {
    ui::Node button = ui::Image(name).Color(kButtonColor);
    if (!caption.empty()) button.Add(ui::Text("Text", caption, kCaptionSize));
    button.With<JubCommButtonView>(
        [&](JubCommButtonView& b) { b.buttonName = buttonName.empty() ? name : buttonName; });
    return button;
}

ui::Node OverlayCanvas(const std::string& name, int sortingOrder) {
    ui::Node canvas = ui::Canvas(name, nullptr, sortingOrder);
    canvas.With<engine::Canvas>(
        [](engine::Canvas& c) { c.renderMode = engine::RenderMode::ScreenSpaceOverlay; });
    return canvas;
}

PopupParts PopupFrame(const std::string& name, float width, float height) {
    ui::Node root = ui::Panel(name).Stretch();
    ui::Node bg = ui::Backdrop("Bg").Alpha(1.0f);
    ui::Node content =
        ui::Image("Content").Size(width, height).Color(kPanelColor).Alpha(1.0f).BlocksRaycasts(false);
    root.Add(bg).Add(content);
    return {root, content, bg.Get<engine::CanvasGroup>(), content.Get<engine::CanvasGroup>()};
}

}  // namespace FrameUi
