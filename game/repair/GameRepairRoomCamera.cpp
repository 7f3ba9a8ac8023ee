// The repair room's camera rig: reference poses, animated moves, drag to orbit with release momentum and
// idle turning, and the field of view that follows the yaw.
#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/gestures/PitchYawOrbit.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventData.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameOperationControl.h"
#include "game/repair/GameRepairRoomManager.h"
#include "game/state/GameConfig.h"
#include "game/state/OpeData.h"

namespace {

constexpr float kMinMoveTime = 0.5f;
constexpr float kDragScale = 0.5f;
constexpr float kMomentumStop = 1.0f;
constexpr float kMomentumDecay = 10.0f;
constexpr float kIdleTurn = 0.1f;
constexpr float kViewLerp = 5.0f;
constexpr float kDragNearClip = 0.7f;
constexpr float kNearClip = 0.2f;
constexpr float kPitchMin = 13.0f;
constexpr float kPitchMax = 60.0f;

// A pose can carry its own camera, whose field of view then counts; a pose without one, or null,
// gets the current CameraView.
float PoseFieldOfView(engine::Transform* pose) {
    auto* cam = pose ? pose->GetComponent<engine::Camera>() : nullptr;
    return cam ? cam->fieldOfView : GameRepairRoomManager::CameraView;
}

// Field of view for a yaw: the curve is sampled at the fraction of a full turn, its value times
// DragCamMax is added to CameraView, and the sum is scaled by ScreenRatio. Yaw 450 leaves 90 and
// so samples at 0.25. Without a config the curve part is 0.
float ConfiguredView(float yaw) {
    GameConfig* config = GameConfig::Instance();
    const float t = std::fmod(yaw, 360.0f) / 360.0f;
    const float c = config ? config->DragCamCurve.Evaluate(t) : 0.0f;
    const float max = config ? config->DragCamMax : 0.0f;
    return (GameRepairRoomManager::CameraView + c * max) * GameConfig::ScreenRatio;
}

}  // namespace

std::shared_ptr<OpeData> GameRepairRoomManager::GetOpeData(int pOffset) const {
    const int index = CurOpeIndex + pOffset;
    if (index < 0 || index >= static_cast<int>(CurOpeList.size())) return nullptr;
    return CurOpeList[static_cast<size_t>(index)];
}

float GameRepairRoomManager::CamMoveTime(engine::Transform* pCamTrans, float pAnimTime) const {
    if (!MainCam || !pCamTrans) return kMinMoveTime;
    // Both positions are local, so the distance is meaningful only while camera and pose share a
    // parent space.
    const float d = glm::length(MainCam->transform()->localPosition() - pCamTrans->localPosition());
    // With pAnimTime 1.5, a distance of 0.6 gives 0.3 and is raised to 0.5, 2 gives 1.0, and 4
    // gives 2.0 and is cut to 1.5.
    float time = d * 0.5f;
    if (time < kMinMoveTime)
        time = kMinMoveTime;
    else if (time > pAnimTime)
        time = pAnimTime;
    return time;
}

void GameRepairRoomManager::ChangeCamPos(engine::Transform* pCamTrans, std::function<void()> pEndAc,
                                         float pAnimTime) {
    if (!MainCam || !pCamTrans) {
        engine::LogError("GameRepairRoomManager -> ChangeCamPos: 没有相机或目标位置");
        // The callback still runs, at once, so a sequence that waits for the move goes on.
        if (pEndAc) pEndAc();
        return;
    }
    const float d = glm::length(MainCam->transform()->localPosition() - pCamTrans->localPosition());
    const float time = CamMoveTime(pCamTrans, pAnimTime);
    engine::LogError(engine::Format("{0}{1}  {2}", ChangeCamPosLog, d, time));

    engine::Transform* cam = MainCam->transform();
    // An earlier move of the camera would otherwise keep pulling it towards its old target.
    engine::Tween::Kill(cam->gameObject());
    engine::Tween::MoveLocal(cam, pCamTrans->localPosition(), time)
        .SetEase(engine::Ease::OutCubic)
        .OnComplete([pEndAc] {
            if (pEndAc) pEndAc();
        });
    engine::Tween::RotateLocal(cam, pCamTrans->localEulerAngles(), time).SetEase(engine::Ease::OutCubic);

    const float targetView = PoseFieldOfView(pCamTrans);
    // Takes effect at once, ahead of the tween, so ConfiguredView works from the new pose's view
    // from here on.
    CameraView = targetView;
    MainCam->nearClipPlane = kNearClip;
    // The value tween runs on the room object, not on the camera, so its callback checks that the
    // camera still exists.
    engine::Ref<engine::Camera> camRef(MainCam.Get());
    engine::Tween::Value(gameObject(), MainCam->fieldOfView, targetView * GameConfig::ScreenRatio, time,
                         [camRef](float v) {
                             if (camRef) camRef->fieldOfView = v;
                         });
}

void GameRepairRoomManager::SetCamViewByCurve(float pYaw, engine::Camera* pCam, bool pUseLerp) {
    if (!pCam) return;
    const float target = ConfiguredView(pYaw);
    // Eases towards the target: at a frame time of 0.02 it closes 10% of the gap, and the cap at 1
    // makes a frame longer than 0.2 s land on the target instead of passing it.
    if (pUseLerp)
        pCam->fieldOfView += (target - pCam->fieldOfView) * std::min(1.0f, engine::Time::deltaTime() * kViewLerp);
    else
        pCam->fieldOfView = target;
}

void GameRepairRoomManager::SetCamDragEnable(bool pEnable, bool pAutoRotate) {
    if (!MainCam || !CamRotateY) return;
    engine::Transform* cam = MainCam->transform();
    engine::Transform* rigParent = CamRotateY->parent();
    if (pEnable) {
        // The pivot takes over the camera's angles while the camera hangs beside it, because
        // turning it as the parent would swing the camera along. Going back under the pivot with
        // its placement kept leaves the view unchanged.
        cam->SetParent(rigParent, true);
        CamRotateY->SetLocalEulerAngles(cam->localEulerAngles());
        cam->SetParent(CamRotateY.Get(), true);
        MainCam->nearClipPlane = kDragNearClip;
        if (!CamRotateYaw) {
            auto* orbit = CamRotateY->gameObject()->AddComponent<engine::PitchYawOrbit>();
            orbit->pitchMin = kPitchMin;
            orbit->pitchMax = kPitchMax;
            const glm::vec3 e = CamRotateY->localEulerAngles();
            orbit->SetPitch(e.x);
            orbit->SetYaw(e.y);
            CamRotateYaw = orbit;
        }
        SubscribeTouch(true);
        EnableAutoRotateCar = pAutoRotate;
        return;
    }
    MainCam->nearClipPlane = kNearClip;
    cam->SetParent(rigParent, true);
    // Removed so that the next enable builds a new orbit from the camera's angles at that time.
    if (CamRotateYaw) engine::Destroy(CamRotateYaw.Get());
    CamRotateYaw.Reset();
    SubscribeTouch(false);
    EnableAutoRotateCar = false;
    // A release no longer reaches ProcessUiPress once touch is unsubscribed; a leftover press
    // would hold LateUpdate back after the next enable.
    EnablePress = false;
}

void GameRepairRoomManager::SubscribeTouch(bool pOn) {
    GameOperationControl* control =
        GameManager::Instance ? GameManager::Instance->OperationControl.Get() : nullptr;
    // CamRotateEvent keeps the handlers from being added twice. Without a control it stays false,
    // so a later call can still subscribe.
    if (pOn && !CamRotateEvent && control) {
        control->OnDragEvent.Add(this, &GameRepairRoomManager::ProcessUiDrag);
        control->OnPressEvent.Add(this, &GameRepairRoomManager::ProcessUiPress);
        CamRotateEvent = true;
    } else if (!pOn && CamRotateEvent) {
        if (control) {
            control->OnDragEvent.Remove(this, &GameRepairRoomManager::ProcessUiDrag);
            control->OnPressEvent.Remove(this, &GameRepairRoomManager::ProcessUiPress);
        }
        CamRotateEvent = false;
    }
}

void GameRepairRoomManager::ProcessUiDrag(int pState, const engine::PointerEventData& pData) {
    // Makes LateUpdate play out the momentum after the release before it goes over to idle
    // turning.
    m_DragLerp = true;
    const glm::vec2 step = pData.delta * kDragScale;
    // A finger lifted in a frame of its own reports no movement; the swipe's last step carries the
    // momentum instead.
    if (pState == GameOperationControl::DragEnd && step == glm::vec2(0.0f)) return;
    m_DragDelta = step;
    if (!CamRotateYaw) return;
    CamRotateYaw->Rotate(step);
    SetCamViewByCurve(CamRotateYaw->yaw, MainCam.Get(), false);
}

void GameRepairRoomManager::ProcessUiPress(bool pPress, const engine::PointerEventData& /*pData*/) {
    EnablePress = pPress;
}

void GameRepairRoomManager::LateUpdate() {
    if (!EnableAutoRotateCar || !CamRotateYaw || EnablePress) return;
    if (m_DragLerp) {
        // The size is tested before the decay, so the step that ends the momentum is still
        // applied. At a frame time of 0.02 a fifth is lost per frame: 20 becomes 16, then 12.8.
        if (glm::length(m_DragDelta) < kMomentumStop) m_DragLerp = false;
        m_DragDelta += (glm::vec2(0.0f) - m_DragDelta) * std::min(1.0f, engine::Time::deltaTime() * kMomentumDecay);
        CamRotateYaw->Rotate(m_DragDelta);
    } else {
        CamRotateYaw->Rotate(glm::vec2(kIdleTurn, 0.0f));
    }
    SetCamViewByCurve(CamRotateYaw->yaw, MainCam.Get(), true);
}

// Places the camera without a tween; an index out of range or an empty slot leaves it where it is.
void GameRepairRoomManager::SetStartCamera(int pIndex) {
    if (!MainCam || pIndex < 0 || pIndex >= static_cast<int>(StartCamList.size())) return;
    engine::Transform* pose = StartCamList[static_cast<size_t>(pIndex)].Get();
    if (!pose) return;
    engine::Transform* cam = MainCam->transform();
    cam->SetLocalPosition(pose->localPosition());
    cam->SetLocalEulerAngles(pose->localEulerAngles());
    MainCam->fieldOfView = ConfiguredView(cam->localEulerAngles().y);
}
