/*
 * Asks the player to confirm leaving and reports a yes through a static event. The agree button is
 * wired to ClickChildBtn, which raises GameExitCurAc and then closes the popup; interested code
 * subscribes to the event rather than holding the popup.
 */
#include "game/market/GameCurExitTipsPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/framework/JubCommButtonView.h"

engine::Event<bool> GameCurExitTipsPopup::GameExitCurAc;

namespace {
// Registers the cleanup during static initialisation. The event outlives every popup, so without
// the reset its old subscribers would carry over into the next run.
[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] { GameCurExitTipsPopup::GameExitCurAc.Clear(); });
    return true;
}();
}  // namespace

void GameCurExitTipsPopup::ClickChildBtn(const std::string& pName) {
    // Other names are ignored, so cancelling raises nothing: subscribers hear of an agreement or
    // not at all.
    if (pName != "AgreeBtn") return;
    // Raised before closing, so subscribers are told while the popup is still open.
    GameExitCurAc.Raise(true);
    ClosePopup();
}

void GameCurExitTipsPopup::RegisterTemplate() {
    namespace ui = engine::ui;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        auto parts = FrameUi::PopupFrame("GameCurExitTipsPopup", 560, 360);
        auto* popup = parts.root.go()->AddComponent<GameCurExitTipsPopup>();
        popup->popupKey = "GameCurExitTipsPopup";
        popup->bgCanvas.Reset(parts.backdropGroup);
        popup->scaleParent.Reset(parts.contentGroup);
        ui::Node tip = ui::Text("TipTxt", GameLocalization::Get("txt_market_exit_no_refund"), 30).Size(500, 120).Pos(0, 60).Wrap();
        ui::Node agree = FrameUi::LabelledButton("AgreeBtn", "txt_btn_market_leave").Size(200, 80).Pos(110, -100);
        agree.Get<JubCommButtonView>()->WireClick(popup, [popup] { popup->ClickChildBtn("AgreeBtn"); });
        ui::Node cancel = FrameUi::LabelledButton("CancelBtn", "txt_btn_market_close", BaseClosePop).Size(200, 80).Pos(-110, -100);
        parts.content.Add(tip).Add(agree).Add(cancel);
        return parts.root.go();
    });
}
