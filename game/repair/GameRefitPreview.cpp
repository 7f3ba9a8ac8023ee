// The refit screen on the car model: a chosen part shown at once, the factory reset, the suspension
// sliders, the orbit rig with drag momentum and the camera turn to the edited group.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/gestures/PitchYawOrbit.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Slider.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameOperationControl.h"
#include "game/frame/framework/JubExtensionTool.h"
#include "game/repair/GameCarHandler.h"
#include "game/repair/GameRefitUiControl.h"
#include "game/repair/GameRepairRoomManager.h"
#include "game/state/CarData.h"
#include "game/state/GameData.h"
#include "game/state/PartData.h"

namespace {

constexpr float kDragScale = 0.5f;
constexpr float kMomentumStop = 1.0f;
constexpr float kMomentumDecay = 10.0f;

// Accepts null, so callers need not check whether the car has the root in question.
void DestroyChildren(engine::GameObject* parent) {
    if (parent) JubExtensionTool::RemoveAllChildren(parent->transform());
}

}  // namespace

// ---- Part preview --------------------------------------------------------------------------------------

std::pair<std::shared_ptr<PartData>, std::shared_ptr<PartData>> GameRefitUiControl::GetOnOffData(
    const PartData& pPart) const {
    // Decides what a tap puts on and takes off. The clean entry takes off the previewed part and
    // puts on the factory part, either of which may be null. An ordinary part replaces the
    // previewed one in its group.
    std::shared_ptr<PartData> on, off;
    if (!SelfCar) return {on, off};
    const std::string key = Key(pPart.Group);
    const auto preview = SelfCar->PreviewPartDic.get(key);
    if (pPart.IsClean) {
        off = preview;
        on = SelfCar->DefaultPartDic.get(key);
        return {on, off};
    }
    // A tap on the part already previewed gives two nulls, so a model is neither removed nor
    // loaded again.
    if (preview && preview->Id == pPart.Id) return {nullptr, nullptr};
    off = preview;
    on = GameData::Instance().PartDataAllDic.get(pPart.Id);
    // A part that is not in the catalogue is copied, because the preview table needs a shared
    // owner and pPart is only a reference.
    if (!on) on = std::make_shared<PartData>(pPart);
    return {on, off};
}

// Swaps the model under pParent and keeps PreviewPartDic in step. Removal comes first: both parts
// normally share a group key, so the reverse order would erase the new entry. The table is updated
// even if there is no car model or root, but SelfCar has to be set.
void GameRefitUiControl::ChangeModel(const std::shared_ptr<PartData>& pOn, const std::shared_ptr<PartData>& pOff,
                                     engine::GameObject* pParent) {
    if (pOff) {
        DestroyChildren(pParent);
        SelfCar->PreviewPartDic.erase(Key(pOff->Group));
    }
    if (pOn) {
        if (CurCarHandler && pParent) CurCarHandler->AddModel(SelfCar->GetModelPrefab(*pOn), pParent);
        SelfCar->PreviewPartDic.set(Key(pOn->Group), pOn);
    }
}

// Previews the tapped part on the car and, for the clean entry, installs it as well. GetOnOffData
// works out the swap, and the branch for the part's type applies it in the way that type is shown.
void GameRefitUiControl::OnSelectItemEvent(std::shared_ptr<PartData> pPart) {
    if (!pPart || !SelfCar) return;
    auto [on, off] = GetOnOffData(*pPart);
    GameCarHandler* car = CurCarHandler.Get();
    // Picks a model root by member pointer and gives null when there is no car, so the branches
    // below can still update the preview table.
    auto root = [car](engine::Ref<engine::GameObject> GameCarHandler::*field) -> engine::GameObject* {
        return car ? (car->*field).Get() : nullptr;
    };
    switch (pPart->Type) {
        case PartType::Cover: ChangeModel(on, off, root(&GameCarHandler::CreateRoot_Cover)); break;
        case PartType::Empennage: ChangeModel(on, off, root(&GameCarHandler::CreateRoot_Empennage)); break;
        case PartType::Engine: ChangeModel(on, off, root(&GameCarHandler::CreateRoot_Engine)); break;
        case PartType::FrontBumper: ChangeModel(on, off, root(&GameCarHandler::CreateRoot_Bumper)); break;
        case PartType::Color: PreviewColor(on); break;
        case PartType::Decal:
            ChangeModel(on, off, root(&GameCarHandler::CreateRoot_Decal));
            // ChangeModel only handles the children of the root; what was drawn by InitDecals is
            // cleared and redrawn by these separate calls.
            if (car && off) car->CleanDecals();
            if (car && on) car->InitDecals(on);
            break;
        case PartType::Suspension:
            if (pPart->IsClean) ResetSuspension();
            if (off) SelfCar->PreviewPartDic.erase(Key(off->Group));
            if (on) SelfCar->PreviewPartDic.set(Key(on->Group), on);
            // An ordinary suspension part is only previewed. The clean entry has just overwritten
            // the car's own suspension values in ResetSuspension, so the record is saved at once.
            if (pPart->IsClean) GameData::Instance().SaveCarRecord();
            break;
        case PartType::WheelHub:
            if (off) SelfCar->PreviewPartDic.erase(Key(off->Group));
            if (car && on) car->InitWheelHubModel(on);
            // A wheel of grade 0 (a factory wheel) is shown but never becomes a pending change.
            if (on && on->Star > 0) SelfCar->PreviewPartDic.set(Key(on->Group), on);
            break;
        case PartType::Turbine:
            if (off) SelfCar->PreviewPartDic.erase(Key(off->Group));
            if (on) SelfCar->PreviewPartDic.set(Key(on->Group), on);
            break;
        case PartType::ExhaustPipe:
            if (off) SelfCar->PreviewPartDic.erase(Key(off->Group));
            if (on) {
                if (car) car->InitGasParticles(on);
                SelfCar->PreviewPartDic.set(Key(on->Group), on);
            }
            if (car) car->SetGasTailEnable(true);
            break;
        default: break;
    }
    // The clean entry does not wait for a purchase: it goes into the car's current parts right
    // away.
    if (pPart->IsClean) InstallCleanPart(*pPart);
    // Comes last so that the review list is built from the updated tables.
    InitReviewList();
}

void GameRefitUiControl::PreviewColor(const std::shared_ptr<PartData>& pOn) {
    GameCarHandler* car = CurCarHandler.Get();
    // Recorded before the check for the car, so the choice is kept even without a model to paint.
    if (pOn) SelfCar->PreviewPartDic.set(Key(pOn->Group), pOn);
    if (!car) return;
    // Without a colour to put on, the car gets back the one installed under the colour key.
    car->InitCarColor(pOn ? pOn : SelfCar->CurPartDic.get(Key(3)));
    // A repaint covers the decals: the previewed decal is drawn again on the new colour.
    if (const auto decal = SelfCar->PreviewPartDic.get(Key(4))) {
        if (car->CreateRoot_Decal) {
            DestroyChildren(car->CreateRoot_Decal.Get());
            car->AddModel(SelfCar->GetModelPrefab(*decal), car->CreateRoot_Decal.Get());
        }
        car->CleanDecals();
        car->InitDecals(decal);
    }
}

// Three cases: a known factory part is installed in the slot; without one, an existing part is
// removed and the clean entry is recorded as the change; if the slot is already empty, nothing
// changes and the OK button is left as it is.
void GameRefitUiControl::InstallCleanPart(const PartData& pPart) {
    const std::string key = Key(static_cast<int>(pPart.Type));
    if (const auto factory = SelfCar->DefaultPartDic.get(key)) {
        SelfCar->CurPartDic.set(key, factory);
        PartChangeDic.set(key, factory);
    } else if (SelfCar->CurPartDic.contains(key)) {
        SelfCar->CurPartDic.erase(key);
        // Stored as a copy, since the table needs an owner and pPart is only borrowed.
        PartChangeDic.set(key, std::make_shared<PartData>(pPart));
    } else {
        return;
    }
    if (BtnOkUi) BtnOkUi->SetActive(true);
}

// ---- Suspension ----------------------------------------------------------------------------------------

void GameRefitUiControl::ResetSuspension() {
    SuspensionChanged = false;
    SelfCar->BodyHeight = SelfCar->DefaultBodyHeight;
    SelfCar->WheelWide = SelfCar->DefaultWheelWide;
    SelfCar->WheelEulr = SelfCar->DefaultWheelEulr;
    // The order has to match the slider order and the indices in OnSliderChanged: 0 is BodyHeight,
    // 1 is WheelWide, 2 is WheelEulr. The loop stops at three even if more sliders are assigned.
    const int values[] = {SelfCar->BodyHeight, SelfCar->WheelWide, SelfCar->WheelEulr};
    for (size_t i = 0; i < SuspensionSliders.size() && i < 3; ++i)
        if (SuspensionSliders[i]) SuspensionSliders[i]->SetValue(static_cast<float>(values[i]));
    if (CurCarHandler) CurCarHandler->SetCarSuspension(true, true, true);
}

void GameRefitUiControl::SetSuspensionListeners(bool pOn) {
    // Makes repeated calls harmless; adding twice would run OnSliderChanged twice for one
    // movement.
    if (pOn == m_SliderListeners) return;
    m_SliderListeners = pOn;
    for (size_t i = 0; i < SuspensionSliders.size() && i < 3; ++i) {
        engine::Slider* slider = SuspensionSliders[i].Get();
        if (!slider) continue;
        if (pOn) {
            // Copied per slider, because the handler runs long after the loop variable is gone.
            const int index = static_cast<int>(i);
            // The slider itself is the key under which the handler is added, and the branch below
            // removes it by the same key.
            slider->onValueChanged.Add(slider, [this, index](float v) { OnSliderChanged(index, v); }, this);
        } else {
            slider->onValueChanged.Remove(slider);
        }
    }
}

void GameRefitUiControl::OnSliderChanged(int pIndex, float pValue) {
    if (GameCarHandler* car = CurCarHandler.Get()) {
        // Only the body height is rounded to a whole step, so 3.6 is applied as 4; the other two
        // values are passed on as they come.
        if (pIndex == 0) car->SetBodyHeight(std::round(pValue));
        if (pIndex == 1) car->SetWheelWide(pValue);
        if (pIndex == 2) car->SetWheelEulr(pValue);
    }
    InitSuspensionReviw();
}

// ---- Hood and camera -----------------------------------------------------------------------------------

void GameRefitUiControl::SetHood(int pGroup) {
    if (!CurCarHandler) return;
    // While the panel is shown the hood follows the group: open for 7, closed for any other. While
    // it is hidden, group 7 still opens the hood, but other groups leave it as it is.
    if (UiShowed)
        CurCarHandler->SetCoverOpen(pGroup == 7, nullptr);
    else if (pGroup == 7)
        CurCarHandler->SetCoverOpen(true, nullptr);
}

// Hangs the camera on the orbit rig and subscribes to touch, or undoes both. m_TouchSubscribed
// keeps a repeated call from subscribing twice, and the orbit component is created once and reused
// until it is switched off.
void GameRefitUiControl::SetCamDragEnable(bool pEnable) {
    GameRepairRoomManager* room = GameRepairRoomManager::Instance.Get();
    GameOperationControl* control = GameManager::Instance ? GameManager::Instance->OperationControl.Get() : nullptr;
    if (!pEnable) {
        if (control && m_TouchSubscribed) {
            control->OnPressEvent.Remove(this, &GameRefitUiControl::ProcessUiPress);
            control->OnDragEvent.Remove(this, &GameRefitUiControl::ProcessUiDrag);
        }
        m_TouchSubscribed = false;
        // The camera leaves the rig before the orbit component is destroyed, and ends up beside
        // the rig's root.
        if (MainCam && CamRotateRoot) MainCam->transform()->SetParent(CamRotateRoot->parent(), true);
        if (CamRotateYawX) engine::Destroy(CamRotateYawX.Get());
        CamRotateYawX.Reset();
        return;
    }
    if (!MainCam || !CamRotateRoot) return;
    engine::Transform* cam = MainCam->transform();
    // The camera is first made a sibling of the root, so both local rotations are measured from
    // the same parent and can be copied. Only then does it move under the root, which now has its
    // direction.
    cam->SetParent(CamRotateRoot->parent(), true);
    CamRotateRoot->SetLocalRotation(cam->localRotation());
    cam->SetParent(CamRotateRoot.Get(), true);
    if (room && room->CamRotateX) {
        // Takes over the camera's position under the root before the camera is moved below this
        // node.
        room->CamRotateX->SetLocalPosition(cam->localPosition());
        cam->SetParent(room->CamRotateX.Get(), true);
    }
    if (!CamRotateYawX) {
        auto* orbit = CamRotateRoot->gameObject()->AddComponent<engine::PitchYawOrbit>();
        orbit->pitchClamp = true;
        orbit->pitchMin = PitchMin;
        orbit->pitchMax = PitchMax;
        // The orbit starts from the angles just copied from the camera. Only the pitch is limited
        // here; the yaw is free.
        const glm::vec3 e = CamRotateRoot->localEulerAngles();
        orbit->SetPitch(e.x);
        orbit->SetYaw(e.y);
        CamRotateYawX = orbit;
    }
    if (control && !m_TouchSubscribed) {
        control->OnPressEvent.Add(this, &GameRefitUiControl::ProcessUiPress);
        control->OnDragEvent.Add(this, &GameRefitUiControl::ProcessUiDrag);
        m_TouchSubscribed = true;
    }
}

void GameRefitUiControl::ProcessUiPress(bool pPress, const engine::PointerEventData& /*pData*/) {
    // While this is set, LateUpdate leaves the momentum alone and the finger alone moves the
    // camera.
    EnablePress = pPress;
}

void GameRefitUiControl::ProcessUiDrag(int pState, const engine::PointerEventData& pData) {
    // Drags are ignored while AdjustCameraByGroup is turning the camera, or both would write the
    // same angles.
    if (m_DisableDrag) return;
    // Set before the early return below, so that lifting the finger without movement still starts
    // the momentum.
    m_DragLerp = true;
    const glm::vec2 step = pData.delta * kDragScale;
    // A finger lifted in a frame of its own reports no movement; the last real step carries the momentum.
    if (pState == GameOperationControl::DragEnd && step == glm::vec2(0.0f)) return;
    m_DragDelta = step;
    ApplyDragStep(step);
}

// Shared by the finger and the momentum. The view is updated after the rotation because it depends
// on the new yaw.
void GameRefitUiControl::ApplyDragStep(glm::vec2 pStep) {
    if (!CamRotateYawX) return;
    CamRotateYawX->Rotate(pStep);
    GameRepairRoomManager::SetCamViewByCurve(CamRotateYawX->yaw, MainCam.Get(), false);
}

void GameRefitUiControl::LateUpdate() {
    if (EnablePress || !m_DragLerp || m_DisableDrag) return;
    // Below the limit this frame still applies a last small step, and the next one stops.
    if (glm::length(m_DragDelta) < kMomentumStop) m_DragLerp = false;
    // Shrinks the step in proportion to the frame time: at 0.02 s the factor is 0.2, so a step of
    // 5 becomes 4, then 3.2. The cap at 1 keeps a long frame, such as 0.25 s with a factor of 2.5,
    // from overshooting zero and turning the camera backwards.
    m_DragDelta += (glm::vec2(0.0f) - m_DragDelta) * std::min(1.0f, engine::Time::deltaTime() * kMomentumDecay);
    ApplyDragStep(m_DragDelta);
}

// Turns and zooms the camera to the edited group. The two tables are looked up separately, so a
// group may have an angle, a zoom, both or neither.
void GameRefitUiControl::AdjustCameraByGroup(int pGroup) {
    const auto eulr = GroupCamEulrDic.find(pGroup);
    if (eulr != GroupCamEulrDic.end() && CamRotateYawX) {
        m_DisableDrag = true;
        float startYaw = CamRotateYawX->yaw;
        // Brings the yaw closer to zero by one full turn, so the camera does not go the long way
        // round: 350 becomes -10, and a turn to 20 covers 30 degrees instead of 330.
        if (startYaw > 180.0f)
            startYaw -= 360.0f;
        else if (startYaw < -180.0f)
            startYaw += 360.0f;
        const float startPitch = CamRotateYawX->pitch;
        // In this table x holds the yaw and y the pitch.
        float targetYaw = eulr->second.x;
        const float targetPitch = eulr->second.y;
        // With the engine at the back, the camera goes to the opposite side: a yaw of 30 becomes
        // 210.
        if (pGroup == 7 && SelfCar && SelfCar->RearEngine()) targetYaw += 180.0f;
        engine::Ref<GameRefitUiControl> self(this);
        engine::GameObject* pivot = CamRotateRoot ? CamRotateRoot->gameObject() : gameObject();
        // Ends a turn still under way on the same pivot, so that two tweens do not write the
        // angles in turn.
        engine::Tween::Kill(pivot);
        engine::Tween::Value(pivot, 0.0f, 1.0f, CamTurnTime,
                             [self, startYaw, startPitch, targetYaw, targetPitch](float t) {
                                 // The turn can outlast the screen, and SetCamDragEnable(false)
                                 // can remove the orbit in the middle of it.
                                 if (!self || !self->CamRotateYawX) return;
                                 // Plain interpolation from the angles at the start: from -10 to
                                 // 20, t = 0.5 gives 5.
                                 self->CamRotateYawX->SetYaw(startYaw + (targetYaw - startYaw) * t);
                                 self->CamRotateYawX->SetPitch(startPitch + (targetPitch - startPitch) * t);
                                 GameRepairRoomManager::SetCamViewByCurve(self->CamRotateYawX->yaw,
                                                                          self->MainCam.Get(), false);
                             })
            .SetEase(engine::Ease::InOutQuad)
            .OnComplete([self] {
                // Hands the camera back to the player's finger and to the momentum.
                if (self) self->m_DisableDrag = false;
            });
    }
    const auto zoom = GroupCamZoomDic.find(pGroup);
    if (zoom != GroupCamZoomDic.end() && MainCam)
        engine::Tween::MoveLocalZ(MainCam->transform(), zoom->second, CamTurnTime).SetEase(engine::Ease::InOutQuad);
}
