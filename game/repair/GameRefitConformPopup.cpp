/*
 * Asks a yes or no question and gives the answer through ConformResultAc. The yes button sets
 * m_Result and then closes; the answer itself is given in ClosePopup, so each way of closing that
 * passes through there answers, with false unless yes was pressed.
 */
#include "game/repair/GameRefitConformPopup.h"

#include "engine/core/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/framework/JubCommButtonView.h"

namespace ui = engine::ui;

void GameRefitConformPopup::ClickChildBtn(const std::string& pName) {
    // Other names are ignored and not passed on to the base class.
    if (pName != YesBtn) return;
    m_Result = true;
    ClosePopup();
}

void GameRefitConformPopup::ClosePopup() {
    // Answered once: a second close while the popup animates out must not answer again.
    if (ConformResultAc) {
        // The callback is moved out and the member cleared before the call, so a callback that
        // closes the popup again finds nothing left to run. The explicit null is needed because a
        // moved-from std::function is in an unspecified state. The answer comes before the base
        // class starts closing.
        auto answer = std::move(ConformResultAc);
        ConformResultAc = nullptr;
        answer(m_Result);
    }
    JubPopupBase::ClosePopup();
}

void GameRefitConformPopup::RegisterTemplate() {
    if (engine::Resources::IsRegistered(PrefabPath)) return;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        auto parts = FrameUi::PopupFrame("GameRefitConformPopup", 640, 380);
        auto* popup = parts.root.go()->AddComponent<GameRefitConformPopup>();
        popup->popupKey = "GameRefitConformPopup";
        popup->bgCanvas.Reset(parts.backdropGroup);
        popup->scaleParent.Reset(parts.contentGroup);
        ui::Node tip = ui::Text("TipsTxt", GameLocalization::Get("txt_refit_leave_tip"), 32)
                           .Pos(0, 60).Size(560, 160).Color("#333333").Wrap();
        ui::Node yes = FrameUi::LabelledButton("BtnYes", "txt_btn_refit_leave").Pos(140, -110).Size(220, 84);
        yes.Get<JubCommButtonView>()->WireClick(popup, [popup] { popup->ClickChildBtn(YesBtn); });
        ui::Node no = FrameUi::LabelledButton("CloseBtn", "txt_btn_refit_stay", BaseClosePop)
                          .Pos(-140, -110).Size(220, 84).Color("#8A8F99");
        parts.content.Add(tip).Add(yes).Add(no);
        return parts.root.go();
    });
}
