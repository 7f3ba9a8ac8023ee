/*
 * Gives the rental screens their common parts: popup wiring, buttons, plain sprites and car
 * pictures. The buttons are built on ShowroomUi's owner-only button, except the video button,
 * which carries its own ad component. The functions keep no state; SolidSprite alone leaves
 * something behind, a sprite registered under its path.
 */
#include "game/showroom/RentUi.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/frame/GameCarScreenImage.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/framework/JubCommButtonView.h"
#include "game/frame/framework/JubPopupBase.h"
#include "game/platform/JubAdsBtnRv.h"
#include "game/showroom/ShowroomCommon.h"
#include "game/showroom/ShowroomUi.h"
#include "game/state/CarData.h"

namespace RentUi {

namespace ui = engine::ui;

void SetUp(JubPopupBase* popup, const std::string& name, const FrameUi::PopupParts& parts) {
    popup->popupKey = name;
    popup->bgCanvas.Reset(parts.backdropGroup);
    popup->scaleParent.Reset(parts.contentGroup);
}

ui::Node PopupButton(JubPopupBase* popup, const std::string& name, const std::string& labelKey,
                     const std::string& clickName) {
    // An empty clickName means the node's name is also the action; a separate one lets the two
    // differ.
    const std::string click = clickName.empty() ? name : clickName;
    // Held as a Ref and tested on the click, so a press that arrives after the popup is gone does
    // nothing.
    engine::Ref<JubPopupBase> ref(popup);
    return ShowroomUi::OwnerOnlyButton(name, labelKey, popup, [ref, click] {
        if (ref) ref->ClickChildBtn(click);
    });
}

ui::Node CallButton(const std::string& name, const std::string& labelKey, engine::Object* owner,
                    std::function<void()> call) {
    return ShowroomUi::OwnerOnlyButton(name, labelKey, owner, std::move(call));
}

ui::Node VideoButton(const std::string& name, const std::string& labelKey, JubAdsBtnRv** out) {
    ui::Node button = ui::Image(name).Color("#3FA34D").Size(220, 80);
    button.Add(FrameUi::Caption(GameLocalization::Get(labelKey)));
    auto* rv = button.go()->AddComponent<JubAdsBtnRv>();
    rv->buttonName = name;
    // Keeps the component from acting on its name as a signal; callers reach it through `out`,
    // which may be null.
    rv->handleNameSignal = false;
    if (out) *out = rv;
    return button;
}

void SolidSprite(const std::string& path, const char* color) {
    engine::Color c;
    engine::Color::TryParseHtmlString(color, c);
    // Clamps first so the cast cannot wrap, then rounds: 0.5 gives 127.5 and becomes 128. Alpha is
    // fixed at 255 below.
    auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    engine::Sprite::Register(path, 8, 8, engine::Color32(byte(c.r), byte(c.g), byte(c.b), 255));
}

ui::Node Label(const std::string& name, const std::string& text, int size, float width, float height) {
    return ui::Text(name, text, size).Size(width, height);
}

std::shared_ptr<engine::Sprite> CarSprite(const CarData& car) {
    if (auto cached = GameCarScreenImage::LoadSprite(car)) return cached;
    return engine::Resources::Load<engine::Sprite>(engine::Format(ShowroomCommon::CarIconSprite, car.Type));
}

void SetCarIcon(engine::Image* image, const CarData& car) {
    if (!image) return;
    image->SetSprite(CarSprite(car));
    // Must follow SetSprite, since the size comes from the new picture; it replaces any size set
    // before.
    image->SetNativeSize();
}

}  // namespace RentUi
