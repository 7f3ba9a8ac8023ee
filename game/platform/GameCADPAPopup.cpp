/*
 * Registers a builder for the notice under PrefabPath and closes the notice again. The builder
 * makes an overlay canvas, puts the popup component on its root and wires the close button to
 * ClosePopup.
 */
#include "game/platform/GameCADPAPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/framework/JubCommButtonView.h"

namespace {
// Above the loading screen, which it is opened from without a parent.
constexpr int kSortingOrder = 1100;
}  // namespace

// The component sits on the canvas root, so destroying its object takes the backdrop, the panel
// and the button with it.
void GameCADPAPopup::ClosePopup() {
    engine::Destroy(gameObject());
}

void GameCADPAPopup::RegisterTemplate() {
    namespace ui = engine::ui;
    // The texts are looked up inside the builder, so they come out in whatever language is set
    // when the engine runs it.
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        ui::Node canvas = FrameUi::OverlayCanvas("GameCADPAPopup", kSortingOrder);
        auto* popup = canvas.go()->AddComponent<GameCADPAPopup>();
        ui::Node close = FrameUi::LabelledButton("CloseBtn", "txt_btn_close").Size(260, 90).Pos(0, -300);
        // The click is wired by hand because this popup is a plain component without a
        // ClickChildBtn of its own. The captured pointer is the component on the canvas root,
        // which also holds the button.
        close.Get<JubCommButtonView>()->WireClick(popup, [popup] { popup->ClosePopup(); });
        ui::Node panel = ui::Image("Content")
                             .Size(660, 820)
                             .Color("#FFFFFF")
                             .Add(ui::Text("TitleText", GameLocalization::Get("txt_cadpa_title"), 40)
                                      .Size(600, 70)
                                      .Pos(0, 340)
                                      .Color("#333333"))
                             .Add(ui::Text("DesText", GameLocalization::Get("txt_cadpa_des"), 26)
                                      .Size(600, 520)
                                      .Pos(0, 40)
                                      .Color("#333333"))
                             .Add(close);
        canvas.Add(ui::Backdrop("Bg")).Add(panel);
        return canvas.go();
    });
}
