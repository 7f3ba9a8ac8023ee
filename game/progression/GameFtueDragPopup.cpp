/*
 * Shows a sweeping hand until the player has dragged far enough, measuring the drag on its own
 * full-screen touch surface. A press hides the hand and stores the start point, drag events record
 * the farthest distance from it, and the release either closes the popup or brings the hand back.
 * Each press and drag is first passed on to the GameManager's OperationControl, so the scene
 * reacts during the lesson.
 */
#include "game/progression/GameFtueDragPopup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameOperationControl.h"
#include "game/frame/framework/JubDialogManager.h"

void GameFtueDragPopup::ProcessStart() {
    JubPopupBase::ProcessStart();
    if (OpeCtrl) {
        // Cleared first, so this popup's handler is the only one left on the surface.
        OpeCtrl->OnPressEvent.Clear();
        OpeCtrl->OnPressEvent.Add(this, &GameFtueDragPopup::OnPressEvent);
        OpeCtrl->OnDragEvent.Clear();
        OpeCtrl->OnDragEvent.Add(this, &GameFtueDragPopup::OnDragEvent);
    }
    SetHint(true);
}

// Turning the hint on starts a fresh wait of HintCloseSeconds; turning it off kills that wait
// through the hand it is tied to, so the popup cannot time out during a press.
void GameFtueDragPopup::SetHint(bool on) {
    if (!HandRoot) return;
    engine::GameObject* hand = HandRoot->gameObject();
    if (!on) {
        engine::Tween::Kill(hand);
        hand->SetActive(false);
        return;
    }
    hand->SetActive(true);
    engine::Ref<GameFtueDragPopup> self(this);
    engine::Tween::DelayedCall(hand, HintCloseSeconds, [self] {
        if (self) self->ClosePopup();
    });
    HandRoot->SetLocalPosition({-SweepX, 0.0f, 0.0f});
    // Starts at -300, reaches 300 after 2 s, then runs back, without end.
    engine::Tween::MoveLocalX(HandRoot.Get(), SweepX, SweepTime).SetLoops(-1, engine::LoopType::Yoyo);
}

void GameFtueDragPopup::OnPressEvent(bool pDown, const engine::PointerEventData& data) {
    if (GameManager* gm = GameManager::Instance.Get(); gm && gm->OperationControl)
        gm->OperationControl->OnPressEvent(pDown, data);
    if (pDown) {
        StartPos = data.position;
        SetHint(false);
        return;
    }
    // Judged on release, so the popup never closes under a moving finger. A distance of 210 closes
    // it; exactly 200 brings the hint back.
    if (CurDis > DragDis)
        ClosePopup();
    else
        SetHint(true);
}

void GameFtueDragPopup::OnDragEvent(int pState, const engine::PointerEventData& data) {
    if (GameManager* gm = GameManager::Instance.Get(); gm && gm->OperationControl)
        gm->OperationControl->OnDragEvent(pState, data);
    // Keeps the largest straight distance from the start, so dragging 250 out and back again still
    // counts as 250.
    CurDis = std::max(CurDis, glm::distance(ToUiRoot(StartPos), ToUiRoot(data.position)));
}

// Measuring in the UI root's space keeps DragDis independent of screen resolution. Without a UI
// camera or parent the distance is in raw screen pixels.
glm::vec3 GameFtueDragPopup::ToUiRoot(glm::vec2 screen) const {
    JubDialogManager* dm = JubDialogManager::Instance.Get();
    if (!dm || !dm->UiCamera || !dm->uiParent) return glm::vec3(screen, 0.0f);
    const glm::vec3 world = dm->UiCamera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    return dm->uiParent->InverseTransformPoint(world);
}

void GameFtueDragPopup::RegisterTemplate() {
    namespace ui = engine::ui;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        ui::Node root = ui::Panel("GameFtueDragPopup").Stretch();
        auto* popup = root.go()->AddComponent<GameFtueDragPopup>();
        popup->popupKey = "GameFtueDragPopup";
        popup->useScale = false;
        ui::Node surface = ui::Image("OpeCtrl").Stretch().Color(engine::Color::clear()).With<GameOperationControl>();
        // Takes no raycasts, so a press on the hand still lands on the surface.
        ui::Node hand = ui::Text("HandRoot", "☝ drag", 40).Size(160, 80).Pos(0, -200).RaycastTarget(false);
        root.Add(surface).Add(hand);
        popup->OpeCtrl.Reset(surface.Get<GameOperationControl>());
        popup->HandRoot.Reset(hand.go()->transform());
        return root.go();
    });
}
