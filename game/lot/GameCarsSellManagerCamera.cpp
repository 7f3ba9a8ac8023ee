// The lot's camera and touches: pan by the drag camera, pinch zoom with its limits and easing back, the
// glide home after a pause, and taps routed to ports and buildings.

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/gestures/DragCamera.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/frame/GameBdTag.h"
#include "game/frame/GameTappedHandler.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubSoundManager.h"
#include "game/lot/GameCarPortBdTag.h"
#include "game/lot/GameCarsSellManager.h"

namespace {
// Ceiling of m_IsPinched, so the zoom easing in UpdateCamera starts about 0.1 seconds after the
// last pinch frame.
constexpr float kPinchHold = 0.1f;
// A pinch may overshoot the zoom limits by these slacks. With the default limits of 14 and 38 it
// can reach 12 and 42, and UpdateCamera eases the size back afterwards.
constexpr float kZoomInSlack = 2.0f;
constexpr float kZoomOutSlack = 4.0f;
constexpr float kZoomReturnRate = 20.0f;
constexpr float kArriveTolerance = 0.01f;
constexpr int kTapLayerMask = 1;
}  // namespace

// ---- Touches ---------------------------------------------------------------------------------------------

void GameCarsSellManager::OnPressEvent(bool pDown, const engine::PointerEventData& data) {
    if (pDown) {
        // Both points start equal, so a press released without movement measures zero distance in
        // ProcessTap.
        m_StartPoint = data.position;
        m_LastPoint = data.position;
        SelectBdTagProcessTap();
        return;
    }
    // The tap is judged before m_Draged is cleared; a release that ends a drag must not select a
    // port or building.
    if (!m_Draged) ProcessTap({m_StartPoint, m_LastPoint});
    m_Draged = false;
    moveTimer = CamHomeDelay;
    if (SelectBdTag) {
        // The highlight is undone on release even when the finger was dragged away or a popup
        // opened meanwhile, because no popup or tutorial check stands before it.
        SelectBdTag->InitMaterial();
        SelectBdTag.Reset();
    }
}

void GameCarsSellManager::OnDragEvent(int pIndex, const engine::PointerEventData& data) {
    // Pointer 0 alone marks a drag, but the last point follows whichever pointer moved.
    if (pIndex == 0) m_Draged = true;
    m_LastPoint = data.position;
}

bool GameCarsSellManager::RaycastScreen(glm::vec2 screen, engine::GameObject*& hit) const {
    if (!m_camera) return false;
    engine::RaycastHit info;
    if (!engine::Physics::Raycast(m_camera->ScreenPointToRay(glm::vec3(screen, 0.0f)), info, RayLength, kTapLayerMask))
        return false;
    // A false result means hit must not be used: it is either untouched or null.
    hit = info.collider ? info.collider->gameObject() : nullptr;
    return hit != nullptr;
}

// Highlights the building under the finger at press time. The action itself waits for the release
// and ProcessTap, which casts its own ray.
void GameCarsSellManager::SelectBdTagProcessTap() {
    if (JubDialogManager::hasPopup() || m_InFtue) return;
    engine::GameObject* hit = nullptr;
    if (!RaycastScreen(m_LastPoint, hit)) return;
    if (auto* tag = hit->GetComponent<GameBdTag>()) {
        SelectBdTag.Reset(tag);
        tag->ChangeMaterial();
    }
}

void GameCarsSellManager::ProcessTap(const LotFinger& finger) {
    if (JubDialogManager::hasPopup() || m_InFtue) return;
    const glm::vec2 d = glm::abs(finger.StartScreenPosition - finger.LastScreenPosition);
    // Each axis is tested by itself: a movement of (3, 3) pixels still counts as a tap, (4, 0)
    // does not.
    if (d.x > TapTolerance || d.y > TapTolerance) return;
    const auto& device = engine::Runtime::Current().device();
    const glm::vec2 at = finger.LastScreenPosition;
    if (at.x < 0 || at.x > static_cast<float>(device.screenWidth) || at.y < 0 ||
        at.y > static_cast<float>(device.screenHeight))
        return;
    // The click is played before the ray is cast, so a tap on empty ground sounds too.
    if (JubSoundManager* sound = JubSoundManager::Instance()) sound->PlaySound(ClickSound, SoundLayer::Main);
    engine::GameObject* hit = nullptr;
    if (!RaycastScreen(at, hit)) return;
    if (auto* handler = hit->GetComponent<GameTappedHandler>()) handler->ProcessTappedEvent();
}

// ---- Pinch -----------------------------------------------------------------------------------------------

void GameCarsSellManager::UpdatePinchHold() {
    // Time is taken off first and the pinch refills it after, so the value stays at kPinchHold
    // while two fingers are down and runs out to 0 once they lift. Left Control with the mouse
    // button stands in for two fingers.
    m_IsPinched = std::clamp(m_IsPinched - engine::Time::deltaTime(), 0.0f, 1.0f);
    const bool editorPinch = engine::Input::GetKey(engine::KeyCode::LeftControl) && engine::Input::GetMouseButton(0);
    if (engine::Input::touchCount() >= 2 || editorPinch) m_IsPinched = std::min(m_IsPinched + 1.0f, kPinchHold);
}

void GameCarsSellManager::OnPinchEvent(float pDelta) {
    if (JubDialogManager::hasPopup() || m_InFtue || !m_camera) return;
    // A positive delta shrinks the orthographic size and so zooms in. From size 14 a delta of 5
    // gives 9, which is clamped to 12.
    const float s = std::clamp(m_camera->orthographicSize - pDelta, CamPinchLimit.x - kZoomInSlack,
                               CamPinchLimit.y + kZoomOutSlack);
    m_camera->orthographicSize = s;
    CamOrSize = std::clamp(s, CamPinchLimit.x, CamPinchLimit.y);
    // The limits depend on the size just set. Zooming out narrows them, so the position has to be
    // clamped again with the new values.
    RecomputeMoveLimits();
    engine::Transform* t = m_camera->transform();
    glm::vec3 p = t->position();
    p.x = std::clamp(p.x, MoveLimitVec.x, MoveLimitVec.y);
    p.z = std::clamp(p.z, MoveLimitVec.z, MoveLimitVec.w);
    t->SetPosition(p);
    // Cancels a running glide, which would otherwise keep pulling the size and position to its own
    // targets.
    CurCamMoveType = CamMoveType::None;
}

void GameCarsSellManager::RecomputeMoveLimits() {
    const float size = m_camera ? m_camera->orthographicSize : CamPinchLimit.y;
    // The pan range grows by one unit on each side for each unit zoomed in. With the default base
    // of -10 to 10, size 38 leaves it as it is, size 14 gives -34 to 34 and size 42 gives -6 to 6.
    // The vector holds min x, max x, min z, max z.
    const float d = CamPinchLimit.y - size;
    MoveLimitVec = MoveLimitBaseV4 + glm::vec4(-d, d, -d, d);
}

// ---- Camera, after every update of the frame ---------------------------------------------------------------

void GameCarsSellManager::LateUpdate() {
    // The camera moves first, so the bubbles are placed with this frame's view and do not trail
    // behind it.
    UpdateCamera();
    if (!m_camera) return;
    for (auto& tag : gameCarPortBdTags)
        if (tag) tag->PlaceBubbles(*m_camera);
}

void GameCarsSellManager::UpdateCamera() {
    if (!m_camera) return;
    engine::Transform* t = m_camera->transform();
    const float dt = engine::Time::deltaTime();
    float& size = m_camera->orthographicSize;
    if (CurCamMoveType == CamMoveType::None) {
        glm::vec3 p = t->position();
        p.x = std::clamp(p.x, MoveLimitVec.x, MoveLimitVec.y);
        p.z = std::clamp(p.z, MoveLimitVec.z, MoveLimitVec.w);
        t->SetPosition(p);
        // While nothing glides, the targets follow the camera, so no old destination is left over.
        CamMoveToPos = p;
        CamOrSize = size;
    } else if (CurCamMoveType == CamMoveType::MoveTo) {
        const glm::vec3 p = t->position();
        const glm::vec3 toTarget = CamMoveToPos - p;
        const float dist = glm::length(toTarget);
        const float step = dt * CamMoveLerp;
        // Arrival is tested before the division below, which keeps a zero distance out of it. A
        // speed of 0 jumps straight to the target, and a step longer than the remaining distance
        // lands exactly on it.
        bool posArrived = dist <= kArriveTolerance || CamMoveLerp == 0.0f || step >= dist;
        t->SetPosition(posArrived ? CamMoveToPos : p + toTarget / dist * step);
        const float sizeGap = CamOrSize - size;
        const float sizeStep = dt * CamPinchLerpSpeed;
        const bool sizeArrived =
            std::fabs(sizeGap) <= kArriveTolerance || CamPinchLerpSpeed == 0.0f || sizeStep >= std::fabs(sizeGap);
        size = sizeArrived ? CamOrSize : size + (sizeGap > 0 ? sizeStep : -sizeStep);
        // Position and size finish independently; the glide ends when both have arrived.
        if (posArrived && sizeArrived) CurCamMoveType = CamMoveType::None;
    }
    if (m_IsPinched <= 0 && !m_InFtue) {
        // The share is capped at 1 so a long frame cannot overshoot the limit. At 60 frames per
        // second it is about a third of the gap: 12 becomes roughly 12.67 on the way to 14.
        const float frac = std::min(1.0f, dt * kZoomReturnRate);
        bool corrected = false;
        if (size < CamPinchLimit.x) {
            size += (CamPinchLimit.x - size) * frac;
            corrected = true;
        } else if (size > CamPinchLimit.y) {
            size += (CamPinchLimit.y - size) * frac;
            corrected = true;
        }
        if (corrected) RecomputeMoveLimits();
    }
}

void GameCarsSellManager::UpdateGlideHome() {
    if (!m_camera) return;
    if (engine::Input::GetMouseButtonDown(0) || m_Draged) {
        moveTimer = CamHomeDelay;
        return;
    }
    engine::Transform* t = m_camera->transform();
    // The countdown runs only while the camera is away from home, and once it has expired it stays
    // expired until a touch or drag sets it again.
    if (moveTimer <= 0 || t->position() == CarmrePos) return;
    moveTimer -= engine::Time::deltaTime();
    if (moveTimer > 0) return;
    CurCamMoveType = CamMoveType::MoveTo;
    CamMoveToPos = CarmrePos;
    // Speeds are proportional to the gap, so with the default factor of 1.25 the trip takes 0.8
    // seconds from anywhere. A distance of 20 gives 25 units per second, and the zoom arrives at
    // the same time.
    CamMoveLerp = glm::distance(t->position(), CarmrePos) * CamMoveFactor;
    CamOrSize = CamPinchLimit.z;
    CamPinchLerpSpeed = std::fabs(CamPinchLimit.z - m_camera->orthographicSize) * CamMoveFactor;
}

void GameCarsSellManager::SetDragGating(bool popupOpen) {
    // The flag lets the first call through even if the state equals the default; later calls write
    // only on a change.
    if (gatingKnown_ && MoveTouchStop == popupOpen) return;
    gatingKnown_ = true;
    MoveTouchStop = popupOpen;
    if (m_DragCamera) m_DragCamera->ignoreStartedOverGui = popupOpen;
}
