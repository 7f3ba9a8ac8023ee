/*
 * Creates the labels and buttons of the lot's popups and arranges list rows without layout groups.
 * The button helpers return nodes for the caller to place in its frame; a child button reports
 * clicks to its popup by name, while a video button gets its callbacks later from the popup.
 * PlaceInRow and StackColumn compute positions once per call, so they have to be called again
 * after children or sizes change.
 */
#include "game/lot/LotUi.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/framework/JubCommButtonView.h"
#include "game/frame/framework/JubPopupBase.h"
#include "game/platform/JubAdsBtnRv.h"

namespace ui = engine::ui;

namespace LotUi {

namespace {
constexpr float kButtonWidth = 260.0f;
constexpr float kButtonHeight = 90.0f;
}  // namespace

// Kept outside the Frame template so that the header can do with a forward declaration of
// JubPopupBase.
void SetUp(JubPopupBase* popup, const std::string& name, const FrameUi::PopupParts& parts) {
    popup->popupKey = name;
    popup->bgCanvas.Reset(parts.backdropGroup);
    popup->scaleParent.Reset(parts.contentGroup);
}

ui::Node Label(const std::string& name, const std::string& text, int size, float x, float y, float width) {
    // The box is 20 units higher than the font size, so size 34 gives a height of 54.
    return ui::Text(name, text, size).Size(width, static_cast<float>(size) + 20.0f).Pos(x, y).Color("#333333");
}

ui::Node ChildButton(JubPopupBase* popup, const std::string& name, const std::string& labelKey, float x, float y,
                     const std::string& busName) {
    ui::Node button = FrameUi::LabelledButton(name, labelKey, busName).Size(kButtonWidth, kButtonHeight).Pos(x, y);
    engine::Ref<JubPopupBase> ref(popup);
    // The name is captured by value and must equal the one the popup's ClickChildBtn compares
    // with, or the click falls through to its default.
    button.Get<JubCommButtonView>()->WireClick(popup, [ref, name] {
        if (ref) ref->ClickChildBtn(name);
    });
    return button;
}

void LogMissing(const std::string& path) { engine::LogError("LotUi -> 模板缺失 " + path); }

void PlaceInRow(engine::Transform* parent, float spacing) {
    if (!parent) return;
    std::vector<engine::RectTransform*> rects;
    float width = 0;
    // The total width is needed before the first child can be placed, hence two passes. Widths 100
    // and 60 with spacing 10 make 170, so the row starts at -85 and the centres lie at -35 and 55.
    // Inactive children take up room too.
    for (auto* child : parent->children())
        if (auto* rect = dynamic_cast<engine::RectTransform*>(child)) {
            rects.push_back(rect);
            width += rect->sizeDelta().x;
        }
    if (rects.empty()) return;
    width += spacing * static_cast<float>(rects.size() - 1);
    float x = -width / 2;
    for (auto* rect : rects) {
        rect->SetAnchoredPosition({x + rect->sizeDelta().x / 2, 0.0f});
        x += rect->sizeDelta().x + spacing;
    }
}

// Positions run downwards from the parent's top edge: heights 50 and 30 with spacing 10 put the
// centres at -25 and -75 and make the parent 90 high.
void StackColumn(engine::Transform* parent, float spacing) {
    auto* list = dynamic_cast<engine::RectTransform*>(parent);
    if (!list) return;
    float y = 0;
    bool first = true;
    for (auto* child : list->children()) {
        auto* rect = dynamic_cast<engine::RectTransform*>(child);
        // Hidden rows are skipped before the spacing is added, so they leave no gap.
        if (!rect || !rect->gameObject()->activeSelf()) continue;
        if (!first) y += spacing;
        first = false;
        const float h = rect->sizeDelta().y;
        const glm::vec2 at(0.0f, -y - h / 2);
        // The offsets count from the parent's top centre, so a child anchored elsewhere has to be
        // re-anchored before it is placed.
        if (rect->anchorMin() != glm::vec2(0.5f, 1.0f) || rect->anchorMax() != glm::vec2(0.5f, 1.0f)) {
            rect->SetAnchorMin({0.5f, 1.0f});
            rect->SetAnchorMax({0.5f, 1.0f});
        }
        if (rect->anchoredPosition() != at) rect->SetAnchoredPosition(at);
        y += h;
    }
    // With no visible child the height becomes 0; the width is left alone.
    if (list->sizeDelta().y != y) list->SetSizeDelta({list->sizeDelta().x, y});
}

void ClearChildren(engine::Transform* parent) {
    if (!parent) return;
    // Works on a copy, because detaching a child changes the parent's own list during the loop.
    const std::vector<engine::Transform*> children = parent->children();
    for (auto* child : children) {
        child->SetParent(nullptr, false);
        engine::Destroy(child->gameObject());
    }
}

ui::Node RvButton(const std::string& name, const std::string& labelKey, float x, float y, JubAdsBtnRv** out) {
    // At 320 units this is 60 wider than a ChildButton.
    ui::Node button = ui::Image(name).Color("#3FA34D").Size(kButtonWidth + 60.0f, kButtonHeight).Pos(x, y);
    button.Add(FrameUi::Caption(GameLocalization::Get(labelKey)));
    auto* rv = button.go()->AddComponent<JubAdsBtnRv>();
    rv->buttonName = name;
    // The component is handed back so the popup can keep it and attach its reward callback; pass
    // null when it is not needed.
    if (out) *out = rv;
    return button;
}

}  // namespace LotUi
