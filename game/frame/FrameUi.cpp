/*
 * Assembles nodes of the UI builder into the pieces that the game's screens share. LabelledButton
 * resolves its text and hands over to GameButton, which nests a Caption in a coloured image and
 * attaches the view that reports the tap. PopupFrame returns its nodes together with the two
 * canvas groups, so a popup can drive them without searching for them by name.
 */
#include "game/frame/FrameUi.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/framework/JubCommButtonView.h"

namespace FrameUi {

namespace ui = engine::ui;

namespace {
constexpr const char* kButtonColor = "#386BB8";
constexpr const char* kPanelColor = "#F2EDE0";
constexpr const char* kCaptionColor = "#FFFFFF";
constexpr int kCaptionSize = 28;
constexpr int kCaptionMinSize = 12;
constexpr float kCaptionInset = 6.0f;
}  // namespace

ui::Node Caption(const std::string& text) {
    ui::Node caption = ui::Text("Text", text, kCaptionSize).Stretch(kCaptionInset).Color(kCaptionColor).Wrap();
    auto* t = caption.Get<engine::Text>();
    // Best fit picks a size from 12 to 28; a text still too tall at 12 is cut off instead of
    // spilling out of the button.
    t->SetVerticalOverflow(engine::VerticalWrapMode::Truncate);
    t->SetResizeTextForBestFit(true);
    t->SetResizeTextRange(kCaptionMinSize, kCaptionSize);
    return caption;
}

ui::Node LabelledButton(const std::string& name, const std::string& labelKey, const std::string& buttonName) {
    return GameButton(name, GameLocalization::Get(labelKey), buttonName);
}

ui::Node GameButton(const std::string& name, const std::string& caption, const std::string& buttonName) {
    ui::Node button = ui::Image(name).Color(kButtonColor);
    // Without a text no caption child is made, so code looking for one must expect none.
    if (!caption.empty()) button.Add(Caption(caption));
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
    // The content starts deaf to touches; whoever shows the popup has to turn raycasts on through
    // contentGroup.
    ui::Node content =
        ui::Image("Content").Size(width, height).Color(kPanelColor).Alpha(1.0f).BlocksRaycasts(false);
    root.Add(bg).Add(content);
    return {root, content, bg.Get<engine::CanvasGroup>(), content.Get<engine::CanvasGroup>()};
}

}  // namespace FrameUi
