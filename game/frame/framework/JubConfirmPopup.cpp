/*
 * Builds a yes/no dialog, remembers the choice and reports it when the popup is destroyed. The
 * buttons' wired calls reach ClickChildBtn, which only stores the answer; DestroyPopup later hands
 * it to the callbacks. Choosing and reporting are therefore separate steps, joined by the
 * confirmed and ClickResult fields.
 */
#include "game/frame/framework/JubConfirmPopup.h"

#include "engine/core/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/frame/FrameUi.h"
#include "game/frame/framework/JubCommButtonView.h"
#include "game/frame/framework/JubDialogManager.h"

// Returns null when no dialog was created or the prefab carries no JubConfirmPopup, so callers
// must check before setting callbacks or texts on it.
JubConfirmPopup* JubConfirmPopup::ShowPop(const std::string& pPrefab, bool pNoParent) {
    engine::GameObject* go = JubDialogManager::CreateNewDialog(pPrefab, pNoParent, true);
    return go ? go->GetComponent<JubConfirmPopup>() : nullptr;
}

// Yes stores true and 1; No stores -1 and leaves confirmed as it is. Any other name changes
// nothing.
void JubConfirmPopup::ClickChildBtn(const std::string& pName) {
    if (pName == YesBtn) {
        confirmed = true;
        ClickResult = 1;
    } else if (pName == NoBtn) {
        ClickResult = -1;
    }
}

// The callbacks run before the base class takes the popup down, so they can still read its fields.
// Either callback may be left unset.
void JubConfirmPopup::DestroyPopup() {
    if (resAc) resAc(confirmed);
    if (ClickBtnAc) ClickBtnAc(ClickResult);
    JubPopupBase::DestroyPopup();
}

void JubConfirmPopup::RegisterTemplate() {
    namespace ui = engine::ui;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        auto parts = FrameUi::PopupFrame("JubConfirmPopup", 600, 420);
        // Under the UI root the canvas nests and draws in its parent's order like any popup.
        parts.root.With<engine::Canvas>([](engine::Canvas& c) {
            c.renderMode = engine::RenderMode::ScreenSpaceOverlay;
            c.sortingOrder = OverlaySortingOrder;
        });
        // Added before the buttons, because their click calls capture this pointer and use the
        // popup as the target whose lifetime limits them.
        auto* popup = parts.root.go()->AddComponent<JubConfirmPopup>();
        popup->popupKey = "JubConfirmPopup";
        popup->bgCanvas.Reset(parts.backdropGroup);
        popup->scaleParent.Reset(parts.contentGroup);
        // Each choice is recorded by the wired call before the button's bus name closes the popup.
        ui::Node yes = FrameUi::LabelledButton(YesBtn, "txt_btn_ok", BaseClosePop).Size(220, 90).Pos(130, -130);
        yes.Get<JubCommButtonView>()->WireClick(popup, [popup] { popup->ClickChildBtn(YesBtn); });
        ui::Node no = FrameUi::LabelledButton(NoBtn, "txt_btn_cancel", BaseClosePop).Size(220, 90).Pos(-130, -130);
        no.Get<JubCommButtonView>()->WireClick(popup, [popup] { popup->ClickChildBtn(NoBtn); });
        ui::Node tips = ui::Text("TipsTxt", "", 30).Size(540, 200).Pos(0, 70).Wrap();
        parts.content.Add(tips).Add(yes).Add(no);
        popup->TipsTxt.Reset(tips.Get<engine::Text>());
        popup->OKBtnTxt.Reset(yes.Child("Text").Get<engine::Text>());
        popup->BackBtnTxt.Reset(no.Child("Text").Get<engine::Text>());
        return parts.root.go();
    });
}
