/*
 * Shows a popup with one reservation button and remembers the reservation through the refit race
 * state. ProcessStart paints the button from that state, and a tap on it changes the state and
 * paints it again. RegisterTemplate builds the popup and wires the button to ClickChildBtn, which
 * passes names other than the race button to the base class.
 */
#include "game/repair/GameRefitRacePopup.h"

#include "engine/core/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/framework/JubCommButtonView.h"
#include "game/frame/framework/JubTipMessage.h"
#include "game/platform/JubAnalysisManager.h"

namespace ui = engine::ui;

void GameRefitRacePopup::ProcessStart() {
    JubPopupBase::ProcessStart();
    InitUI();
    JubAnalysisManager::SendEvent("Custom_game_popup_show");
}

void GameRefitRacePopup::ClosePopup() {
    JubPopupBase::ClosePopup();
}

void GameRefitRacePopup::InitUI() {
    // Any state other than 0 counts as reserved: state 1 gives the gray material and the reserved
    // label, state 0 clears the material and shows the normal label.
    const bool reserved = RefitRaceState() != 0;
    if (BtnImage) BtnImage->material = reserved ? UIGray : nullptr;
    if (BtnTxt)
        BtnTxt->SetText(GameLocalization::Get(reserved ? "txt_refit_race_reserved" : "txt_btn_refit_race"));
}

void GameRefitRacePopup::ClickChildBtn(const std::string& pName) {
    if (pName != RaceBtn) {
        JubPopupBase::ClickChildBtn(pName);
        return;
    }
    // Only the first tap stores the state and sends the event; later taps just repeat the tip. The
    // state is set before InitUI because InitUI reads it back.
    if (RefitRaceState() == 0) {
        SetRefitRaceState(1);
        JubAnalysisManager::SendEvent("Custom_game_preoder_tap");
        InitUI();
    }
    JubTipMessage::Show(GameLocalization::Get("txt_refit_race_done"), "", 300);
}

void GameRefitRacePopup::RegisterTemplate() {
    if (engine::Resources::IsRegistered(PrefabPath)) return;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        auto parts = FrameUi::PopupFrame("GameRefitRacePopup", 620, 480);
        auto* popup = parts.root.go()->AddComponent<GameRefitRacePopup>();
        popup->popupKey = "GameRefitRacePopup";
        popup->bgCanvas.Reset(parts.backdropGroup);
        popup->scaleParent.Reset(parts.contentGroup);
        // Created inside the builder, so each popup built has its own gray material for InitUI to
        // apply.
        popup->UIGray = std::make_shared<engine::Material>();
        popup->UIGray->SetColor("_Color", engine::Color(0.55f, 0.55f, 0.55f, 1.0f));
        ui::Node title = ui::Text("TitleTxt", GameLocalization::Get("txt_refit_race_tip"), 32)
                             .Pos(0, 100).Size(540, 160).Color("#333333").Wrap();
        ui::Node btn = FrameUi::GameButton(RaceBtn, GameLocalization::Get("txt_btn_refit_race"))
                           .Pos(0, -100)
                           .Size(300, 90);
        btn.Get<JubCommButtonView>()->WireClick(popup, [popup] { popup->ClickChildBtn(RaceBtn); });
        ui::Node close = FrameUi::GameButton("CloseBtn", "X", BaseClosePop).Anchor({1.0f, 1.0f}).Pos(-40, -40).Size(60, 60);
        parts.content.Add(title).Add(btn).Add(close);
        popup->BtnImage.Reset(btn.Get<engine::Image>());
        popup->BtnTxt.Reset(btn.go()->GetComponentInChildren<engine::Text>());
        return parts.root.go();
    });
}
