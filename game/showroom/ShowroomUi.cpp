/*
 * Builds button and text nodes in layers: OwnerOnlyButton starts from WiredButton, which starts
 * from the plain labelled button.
 */
#include "game/showroom/ShowroomUi.h"

#include "game/frame/FrameUi.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/framework/JubCommButtonView.h"

namespace ShowroomUi {

namespace ui = engine::ui;

ui::Node WiredButton(const std::string& name, const std::string& labelKey, engine::Object* target,
                     std::function<void()> call) {
    ui::Node button = FrameUi::LabelledButton(name, labelKey);
    // Captures by reference and moves the handler out, so the callback has to run once, before
    // this function returns.
    button.With<JubCommButtonView>([&](JubCommButtonView& b) { b.WireClick(target, std::move(call)); });
    return button;
}

ui::Node OwnerOnlyButton(const std::string& name, const std::string& labelKey, engine::Object* target,
                         std::function<void()> call) {
    ui::Node button = WiredButton(name, labelKey, target, std::move(call));
    button.With<JubCommButtonView>([](JubCommButtonView& b) { b.handleNameSignal = false; });
    return button;
}

ui::Node LocalText(const std::string& name, const std::string& key, int fontSize) {
    // Passes on the resolved text, not the key, so the language is the one current at build time.
    return ui::Text(name, GameLocalization::Get(key), fontSize);
}

}  // namespace ShowroomUi
