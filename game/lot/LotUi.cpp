#include "game/lot/LotUi.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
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

void SetUp(JubPopupBase* popup, const std::string& name, const FrameUi::PopupParts& parts) {
    popup->popupKey = name;
    popup->bgCanvas.Reset(parts.backdropGroup);
    popup->scaleParent.Reset(parts.contentGroup);
}

ui::Node Label(const std::string& name, const std::string& text, int size, float x, float y, float width) {
    return ui::Text(name, text, size).Size(width, static_cast<float>(size) + 20.0f).Pos(x, y).Color("#333333");
}

ui::Node ChildButton(JubPopupBase* popup, const std::string& name, const std::string& labelKey, float x, float y,
                     const std::string& busName) {
    ui::Node button = FrameUi::LabelledButton(name, labelKey, busName).Size(kButtonWidth, kButtonHeight).Pos(x, y);
    engine::Ref<JubPopupBase> ref(popup);
    button.Get<JubCommButtonView>()->WireClick(popup, [ref, name] {
        if (ref) ref->ClickChildBtn(name);
    });
    return button;
}

void LogMissing(const std::string& path) { engine::LogError("LotUi -> 模板缺失 " + path); }

void ClearChildren(engine::Transform* parent) {
    if (!parent) return;
    const std::vector<engine::Transform*> children = parent->children();
    for (auto* child : children) {
        child->SetParent(nullptr, false);
        engine::Destroy(child->gameObject());
    }
}

ui::Node RvButton(const std::string& name, const std::string& labelKey, float x, float y, JubAdsBtnRv** out) {
    ui::Node button = ui::Image(name).Color("#3FA34D").Size(kButtonWidth + 60.0f, kButtonHeight).Pos(x, y);
    button.Add(FrameUi::Caption(GameLocalization::Get(labelKey)));
    auto* rv = button.go()->AddComponent<JubAdsBtnRv>();
    rv->buttonName = name;
    if (out) *out = rv;
    return button;
}

}  // namespace LotUi
