/*
 * Runs the popup's entry and exit as chained tweens. ProcessStart hides the character and the
 * button, ProcessShowFinished brings in the character and then the button, and ClosePopup takes
 * both out before the base fade. m_InAnim covers the entry, and handleBackEvent guards the exit
 * against a second start.
 */
#include "game/repair/GameEmptyRepairPopup.h"

#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/framework/JubEvents.h"

namespace {

void SetLocalX(engine::GameObject* pGo, float pX) {
    glm::vec3 p = pGo->transform()->localPosition();
    p.x = pX;
    pGo->transform()->SetLocalPosition(p);
}

}  // namespace

void GameEmptyRepairPopup::ProcessStart() {
    JubPopupBase::ProcessStart();
    // Hidden before the popup's own show animation ends, so neither part is seen at its final
    // place before the entry begins.
    if (RoleUi) SetLocalX(RoleUi.Get(), RoleHidePosX);
    if (GoBtn) GoBtn->transform()->SetLocalScale(glm::vec3(0.0f));
}

void GameEmptyRepairPopup::ProcessShowFinished() {
    JubPopupBase::ProcessShowFinished();
    // If either part is missing there is no entry, and m_InAnim is not raised, so the back key is
    // not held up.
    if (!RoleUi || !GoBtn) return;
    m_InAnim = true;
    engine::Tween::MoveLocalX(RoleUi->transform(), RoleShowPosX, SlideTime)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([this] {
            engine::Tween::Scale(GoBtn->transform(), 1.0f, SlideTime)
                .SetEase(engine::Ease::OutBack)
                .OnComplete([this] { m_InAnim = false; });
        });
}

// Returns true in both cases, so the key counts as handled even while the entry swallows it.
bool GameEmptyRepairPopup::ProcessBackKeyEvent() {
    if (m_InAnim) return true;
    JubEvents::uiButtonClickEvent.Raise(GoBtnName);
    return true;
}

void GameEmptyRepairPopup::ClosePopup() {
    // Clearing the flag makes a second call return here; otherwise the exit and DestroyPopup would
    // be started twice.
    if (!handleBackEvent) return;
    handleBackEvent = false;
    if (!RoleUi || !GoBtn) {
        HidePopAnim();
        engine::Tween::DelayedCall(this, animTime, [this] { DestroyPopup(); });
        return;
    }
    // Button and character leave together, but the slide's completion alone starts the fade.
    // DestroyPopup then waits another animTime so the fade can play.
    engine::Tween::Scale(GoBtn->transform(), 0.0f, SlideTime).SetEase(engine::Ease::InBack);
    engine::Tween::MoveLocalX(RoleUi->transform(), RoleHidePosX, SlideTime)
        .SetEase(engine::Ease::InBack)
        .OnComplete([this] {
            HidePopAnim();
            engine::Tween::DelayedCall(this, animTime, [this] { DestroyPopup(); });
        });
}

void GameEmptyRepairPopup::RegisterTemplate() {
    namespace ui = engine::ui;
    if (engine::Resources::IsRegistered(PrefabPath)) return;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        auto parts = FrameUi::PopupFrame("GameEmptyRepairPopup", 720, 560);
        auto* popup = parts.root.go()->AddComponent<GameEmptyRepairPopup>();
        popup->popupKey = "GameEmptyRepairPopup";
        popup->bgCanvas.Reset(parts.backdropGroup);
        popup->scaleParent.Reset(parts.contentGroup);
        ui::Node& c = parts.content;
        // The x of -330 equals the default RoleShowPosX. RoleSay is a child, so the speech slides
        // along with the character.
        ui::Node role = ui::Image("RoleUi").Size(260, 420).Pos(-330, -40).Color("#F2B36B")
                            .Add(ui::Text("RoleSay", GameLocalization::Get("txt_empty_repair_content"), 24)
                                     .Size(400, 120).Pos(320, 120).Wrap());
        ui::Node go = FrameUi::LabelledButton("GoBtn", "txt_btn_empty_repair_go", GoBtnName).Size(260, 90).Pos(120, -180);
        c.Add(ui::Text("TitleTxt", GameLocalization::Get("txt_empty_repair_title"), 36).Size(600, 60).Pos(0, 230));
        c.Add(role).Add(go);
        c.Add(FrameUi::GameButton("CloseBtn", "X", BaseClosePop).Anchor({1.0f, 1.0f}).Pos(-40, -40).Size(60, 60));
        popup->RoleUi.Reset(role.go());
        popup->GoBtn.Reset(go.go());
        return parts.root.go();
    });
}
