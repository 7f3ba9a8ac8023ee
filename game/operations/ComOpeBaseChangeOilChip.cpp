/*
 * Runs an oil filter swap inside the engine bay as a small state machine held in CurStep.
 * InitAssets builds the UI and camera pose, ShowTool flies the camera in and opens step 0, and
 * drags around the ring unscrew the old filter. SwapFilters then animates the exchange during step
 * 1, and step 2 takes drags again to screw in the new one. Reaching step 3 triggers
 * ProcessFinished, which tears down the view and reports the result. RecordCoverPos, captured once
 * in InitAssets, is the reference point for both the turning and the swap animation.
 */
#include "game/operations/ComOpeBaseChangeOilChip.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/GameProgressBar.h"
#include "game/frame/framework/JubEvents.h"
#include "game/frame/framework/JubRotateByAxis.h"
#include "game/operations/GameOpeEngineHandler.h"
#include "game/operations/GameOpeUiHandler.h"
#include "game/operations/OperationTemplates.h"
#include "game/repair/GameCarHandler.h"
#include "game/state/OpeData.h"

namespace {

namespace ui = engine::ui;

// Gives null when there is no car, so callers can test one pointer for both a missing car and a
// missing bay handler.
GameOpeEngineHandler* Bay(const GameCarHandler* car) {
    return car ? car->EngineHandler.Get() : nullptr;
}

}  // namespace

void ComOpeBaseChangeOilChip::InitAssets() {
    ComOpeBase::InitAssets();
    // -1 matches neither turning step, so presses and drags are ignored until ShowTool's camera
    // flight has ended.
    CurStep = -1;
    if (MiniGameCanvas) MiniGameCanvas->transform()->SetParent(ToolUiParent(), false);
    if (CurProgressBar) {
        CurProgressBar->SetProgress(0);
        CurProgressBar->SetBarVisible(false);
    }
    GameOpeEngineHandler* bay = Bay(CurCarHandler.Get());
    if (!bay || !bay->OilChipModels[0] || !bay->OilChipModels[1]) {
        // A missing part is only noted here; ShowTool later reads m_Missing and finishes the
        // operation at once instead of starting it.
        m_Missing = "ChangeOilChip: 发动机舱没有机油滤芯";
        return;
    }
    if (!CameraExTrans) CameraExTrans = CreateCameraPose(bay->OilChipModels[0]->position(), nullptr, true);
    if (!CameraExTrans) m_Missing = "ChangeOilChip: 没有特写镜头";
    bay->InitOilFliter(true);
    // Registration comes before the Load below so that the ring prefab's path can be resolved.
    OperationTemplates::Register();
    if (auto prefab = engine::Resources::Load<engine::Template>(GameOpeUiHandler::PrefabPath)) {
        engine::Transform* parent = MiniGameCanvas ? MiniGameCanvas->transform()->parent() : ToolUiParent();
        OpeUiHandler = engine::Instantiate(prefab, parent)->GetComponent<GameOpeUiHandler>();
    }
    OpeRingTurn::ShowRing(OpeUiHandler.Get(), false, false);
    if (OpeUiHandler) {
        OpeUiHandler->SetTipUiEnable(false);
        OpeUiHandler->SetUiPressed(false);
    }
    // Read after InitOilFliter(true), so it holds whatever position that call leaves the old
    // filter in.
    RecordCoverPos = bay->OilChipModels[0]->localPosition();
}

// The canvas was moved under ToolUiParent() and the ring was created beside it, so both are
// destroyed explicitly along with the camera pose.
void ComOpeBaseChangeOilChip::OnDestroy() {
    if (OpeUiHandler) engine::Destroy(OpeUiHandler->gameObject());
    if (MiniGameCanvas) engine::Destroy(MiniGameCanvas->gameObject());
    if (CameraExTrans) engine::Destroy(CameraExTrans->gameObject());
    ComOpeBase::OnDestroy();
}

void ComOpeBaseChangeOilChip::ShowTool() {
    if (!m_Missing.empty()) {
        FinishAtOnce(m_Missing);
        return;
    }
    // The two moves are chained by callbacks: the bay approach first, then the close-up. Step 0,
    // the ring and the progress bar are enabled only in the last callback, so no turning counts
    // while the camera is still travelling.
    ApproachEngineBay([this] {
        FlyTo(CameraExTrans.Get(), [this] {
            if (CurProgressBar) CurProgressBar->SetBarVisible(true);
            CurStep = 0;
            OpeRingTurn::ShowRing(OpeUiHandler.Get(), true, false);
            if (OpeUiHandler) OpeUiHandler->SetTipUiEnable(true);
            ProcessShowed();
        });
    });
}

void ComOpeBaseChangeOilChip::ProcessPress(bool pPress, const engine::PointerEventData& /*pData*/) {
    if ((CurStep == 0 || CurStep == 2) && OpeUiHandler) OpeUiHandler->SetUiPressed(pPress);
}

// State 0 only records where the finger starts; later states turn the movement around the ring's
// centre into an angle for Screw. The bay and filters are used without a null check because
// CurStep reaches 0 only after InitAssets has found them.
void ComOpeBaseChangeOilChip::ProcessDrag(int pState, const engine::PointerEventData& pData) {
    if ((CurStep != 0 && CurStep != 2) || !OpeUiHandler || !OpeUiHandler->CoverProgressBar) return;
    if (pState == 0) {
        m_Turn.Begin(pData.position);
        return;
    }
    const float turn = m_Turn.Move(pData.position, UiCam.Get(), OpeUiHandler->CoverProgressBar->transform());
    const bool out = CurStep == 0;
    GameOpeEngineHandler* bay = Bay(CurCarHandler.Get());
    engine::Transform* filter = bay->OilChipModels[out ? 0 : 1].Get();
    const float t = OpeRingTurn::Screw(filter, turn, out, DragRotateAngle, CoverMaxAngle, RecordCoverPos.y, CoverY);
    // A negative result means there is no progress to show, so both bars keep their values.
    if (t < 0) return;
    OpeUiHandler->CoverProgressBar->SetProgress(t);
    // Each filter fills half of the overall bar: t = 0.4 shows 0.2 while unscrewing and 0.7 while
    // screwing in. The ring's own bar shows the plain t and so runs through its range twice.
    if (CurProgressBar) CurProgressBar->SetProgress(out ? t * 0.5f : 0.5f + t * 0.5f);
    if (t < 1.0f) return;
    if (out) {
        // The same angle field serves both filters, so it is cleared before the new one is turned.
        DragRotateAngle = 0;
        OpeRingTurn::ShowRing(OpeUiHandler.Get(), false, false);
        OpeUiHandler->SetTipUiEnable(false);
        // Set before the animation starts, so drags cannot move either filter while the tweens
        // run.
        CurStep = 1;
        SwapFilters();
        return;
    }
    CurStep = 3;
    ShowFinishedEffect();
    ProcessFinished();
}

// Four tweens run one after another, about 1.7 seconds in all: the old filter rises and slides
// aside, then the new one slides in and comes down. Each starts in the previous one's completion
// callback, and input reopens only in the last.
void ComOpeBaseChangeOilChip::SwapFilters() {
    GameOpeEngineHandler* bay = Bay(CurCarHandler.Get());
    engine::Transform* old = bay->OilChipModels[0].Get();
    engine::Transform* fresh = bay->OilChipModels[1].Get();
    engine::Tween::MoveLocalY(old, RecordCoverPos.y + 0.2f, 0.4f).OnComplete([this, old, fresh, bay] {
        engine::Tween::MoveLocalX(old, RecordCoverPos.x + 0.6f, 0.4f).OnComplete([this, old, fresh, bay] {
            // The old filter goes back to its recorded position before InitOilFliter(false)
            // switches the bay's filter state, so the sideways offset is not left on the model.
            old->SetLocalPosition(RecordCoverPos);
            bay->InitOilFliter(false);
            // The new filter starts where the old one left, 0.6 along x and 0.2 up, and so
            // retraces the same path inwards.
            fresh->SetLocalPosition(RecordCoverPos + glm::vec3(0.6f, 0.2f, 0));
            engine::Tween::MoveLocalX(fresh, RecordCoverPos.x, 0.5f).SetEase(engine::Ease::OutQuad).OnComplete([this, fresh] {
                // Stops CoverY away from the recorded height, the same offset ProcessDrag hands to
                // Screw, leaving that travel for the player's turning.
                engine::Tween::MoveLocalY(fresh, RecordCoverPos.y + CoverY, 0.4f).OnComplete([this] {
                    CurStep = 2;
                    if (!OpeUiHandler) return;
                    if (OpeUiHandler->CoverProgressBar)
                        OpeUiHandler->CoverProgressBar->transform()->SetLocalPosition({0, -470, 0});
                    OpeRingTurn::ShowRing(OpeUiHandler.Get(), true, true);
                    OpeUiHandler->SetTipUiEnable(true);
                    if (OpeUiHandler->TipRotateAxis) OpeUiHandler->TipRotateAxis->rotateAxis = {0, 0, -1};
                });
            });
        });
    });
}

void ComOpeBaseChangeOilChip::ProcessFinished() {
    ComOpeBase::ProcessFinished();
    if (CameraExTrans) engine::Destroy(CameraExTrans->gameObject());
    if (OpeUiHandler) engine::Destroy(OpeUiHandler->gameObject());
    if (CurProgressBar) CurProgressBar->SetBarVisible(false);
    JubEvents::OpeToolFinishedAc.Raise(SelfCar, SelfOpe);
    // The leave delay applies only when the next operation is an unfinished one in the engine bay;
    // otherwise leaving begins with no delay.
    LeaveEngineBay(NextIsUnfinishedEngineBay() ? EngineBayLeaveDelay : 0.0f);
}

// Registers a factory under the path derived from the operation type. The canvas is built as a
// child of the tool root here and moved to the UI parent later by InitAssets.
void ComOpeBaseChangeOilChip::RegisterTemplate() {
    const std::string path = engine::Format(ToolPrefabPath, OpeTypeName(OpeType::ChangeOilChip));
    engine::Resources::RegisterTemplate(path, [] {
        auto* root = engine::GameObject::Create("Ope_Tool_ChangeOilChip");
        engine::GameObject::Create("Tool", root->transform());
        auto* tool = root->AddComponent<ComOpeBaseChangeOilChip>();
        ui::Node canvas = ui::Panel("OilChipCanvas").Stretch().BlocksRaycasts(false).Alpha(1.0f);
        ui::Node fill = ui::Image("Fill").Size(400, 24).Color("#5BD16A").RaycastTarget(false);
        fill.With<engine::Image>([](engine::Image& i) {
            i.SetType(engine::Image::Type::Filled);
            i.SetFillMethod(engine::Image::FillMethod::Horizontal);
            i.SetFillAmount(0.0f);
        });
        ui::Node bar = ui::Image("CurProgressBar").Size(420, 36).Pos(0, 470).Color("#33333399").RaycastTarget(false);
        ui::Node percent = ui::Text("PercentText", "0%", 26).Size(120, 36).Pos(270, 0);
        bar.Add(fill).Add(percent);
        bar.With<GameProgressBar>([&](GameProgressBar& b) {
            b.ProgressFillImage.Reset(fill.Get<engine::Image>());
            b.ProgressText.Reset(percent.Get<engine::Text>());
        });
        canvas.Add(bar);
        canvas.go()->transform()->SetParent(root->transform(), false);
        tool->MiniGameCanvas = canvas.Get<engine::CanvasGroup>();
        tool->CurProgressBar = bar.Get<GameProgressBar>();
        return root;
    });
}
