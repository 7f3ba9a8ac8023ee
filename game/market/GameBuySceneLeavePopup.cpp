/*
 * Registers the builder of the leave confirmation: a popup frame holding a tip and two buttons,
 * whose presses reach the popup as button names. Texts are looked up inside the builder, so they
 * use the language in force when it runs, not at registration.
 */
#include "game/market/GameBuySceneLeavePopup.h"

#include <string>

#include "engine/core/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/framework/JubCommButtonView.h"
#include "game/frame/framework/JubConfirmPopup.h"

namespace GameBuySceneLeavePopup {

void RegisterTemplate() {
    namespace ui = engine::ui;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        auto parts = FrameUi::PopupFrame("GameBuySceneLeavePopup", 620, 400);
        auto* popup = parts.root.go()->AddComponent<JubConfirmPopup>();
        // The same name as the frame's root above.
        popup->popupKey = "GameBuySceneLeavePopup";
        popup->bgCanvas.Reset(parts.backdropGroup);
        popup->scaleParent.Reset(parts.contentGroup);
        // Each choice closes this popup only: the bus's close name would close what lies beneath too.
        auto choice = [popup](const char* button, const char* key, float x) {
            ui::Node b = FrameUi::GameButton(button, GameLocalization::Get(key)).Size(250, 90).Pos(x, -110);
            // The button name is copied into a string owned by the handler, which outlives this
            // call.
            b.Get<JubCommButtonView>()->WireClick(popup, [popup, n = std::string(button)] {
                // The choice is reported before closing, while the popup is still open to pass it
                // on.
                popup->ClickChildBtn(n);
                popup->ClosePopup();
            });
            return b;
        };
        ui::Node leave = choice(JubConfirmPopup::YesBtn, LeaveKey, 140);
        ui::Node stay = choice(JubConfirmPopup::NoBtn, StayKey, -140);
        ui::Node tips = ui::Text("TipsTxt", GameLocalization::Get(TipKey), 30).Size(540, 180).Pos(0, 60).Wrap();
        parts.content.Add(tips).Add(leave).Add(stay);
        // Hands the labels to the popup's own fields; the leave button is its OK side, the stay
        // button its back side.
        popup->TipsTxt.Reset(tips.Get<engine::Text>());
        popup->OKBtnTxt.Reset(leave.Child("Text").Get<engine::Text>());
        popup->BackBtnTxt.Reset(stay.Child("Text").Get<engine::Text>());
        return parts.root.go();
    });
}

}  // namespace GameBuySceneLeavePopup
