/*
 * Replaces a bumper in two stages: the old one is knocked off, then the new one is dragged onto
 * its seat. UseNewLogic picks the first stage, either a dragged hammer that swings by itself while
 * aimed at the bumper, or a timing bar with a button. Both stages of removal slide the one bumper
 * object away and bring it back as the new one, after which FitBumper takes the drags. CurStep is
 * 0 while knocking, 2 while fitting and 3 once seated; -1 and 1 shut input out. RecLocalPos,
 * recorded in InitAssets before anything moves, is the seat that the fitting measures from.
 */
#include "game/operations/ComOpeBaseChangeBumper.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/GameOperationControl.h"
#include "game/frame/framework/JubEvents.h"
#include "game/frame/framework/JubSoundManager.h"
#include "game/operations/ComPaintHandler.h"
#include "game/repair/CarModelKit.h"
#include "game/repair/GameCarHandler.h"
#include "game/repair/GameRepairRoomManager.h"
#include "game/state/OpeData.h"

namespace {

namespace ui = engine::ui;

// Index of the bumper's view in the room's StartCamList. ShowTool checks it against the size of
// the list.
constexpr size_t kBumperPose = 3;
// Local x angle of the hammer at rest, where a swing starts and to which Hit turns it back.
constexpr float kHammerRestX = -100;
// The aiming point, in MoveRoot's space, so the swing of HammerRoot does not shift the aim. Its
// height equals the template's head height of 0.3 times the scale of 1.5 used in the hammer
// variant.
const glm::vec3 kHeadPoint(0.0f, 0.45f, 0.0f);

}  // namespace

// The paintable bumper takes precedence over ModBumper, and null means the car has neither. The
// lookup is repeated at each use and not cached, and the old and the new bumper are this same
// transform.
engine::Transform* ComOpeBaseChangeBumper::Bumper() const {
    if (!CurCarHandler) return nullptr;
    if (CurCarHandler->PaintHandlerBumper) return CurCarHandler->PaintHandlerBumper->transform();
    return CurCarHandler->ModBumper ? CurCarHandler->ModBumper->transform() : nullptr;
}

void ComOpeBaseChangeBumper::InitAssets() {
    ComOpeBase::InitAssets();
    CurStep = -1;
    // Both canvases move under the UI parent, outside the tool's hierarchy, which is why OnDestroy
    // destroys them itself.
    for (engine::CanvasGroup* group : {MiniGameCanvas.Get(), TipAreaCanvas.Get()})
        if (group) group->transform()->SetParent(ToolUiParent(), false);
    if (engine::Transform* bumper = Bumper()) {
        RecLocalPos = bumper->localPosition();
        auto* plane = engine::GameObject::Create("CheckColliderTrans");
        plane->transform()->SetPosition(bumper->position());
        plane->SetLayer(CatchLayer);
        auto* box = plane->AddComponent<engine::BoxCollider>();
        // Zero height makes this a horizontal plane through the bumper's starting point. It has no
        // parent, so it stays put while the bumper is dragged across it.
        box->size = {100, 0, 100};
        box->isTrigger = true;
        CheckColliderTrans = plane->transform();
    }
    if (HammerRoot) {
        HammerRoot->SetLocalEulerAngles({kHammerRestX, 0, 0});
        if (HammerRoot->childCount() > 0) HammerRoot->GetChild(0)->SetLocalScale(glm::vec3(UseNewLogic ? 1.5f : 2.0f));
    }
    if (UseNewLogic) {
        // The hammer variant replaces the poses set on the tool. Show and hide differ only in x,
        // so the hammer slides in from the side, and PosZ repeats their depth of 1.6.
        ShowPos = {0, -1.1f, 1.6f};
        ShowEulr = glm::vec3(0.0f);
        HidePos = {1.4f, -1.1f, 1.6f};
        HideEulr = glm::vec3(0.0f);
        PosZ = 1.6f;
    }
    MoveRoot->SetLocalPosition(HidePos);
    MoveRoot->SetLocalEulerAngles(HideEulr);
    if (MiniGameCanvas) {
        MiniGameCanvas->SetAlpha(0);
        // Alpha 0 only hides the panel; with raycasts left on it could still catch touches meant
        // for the view.
        MiniGameCanvas->blocksRaycasts = false;
    }
    if (OpeCoolDownImage) OpeCoolDownImage->gameObject()->SetActive(false);
    if (TipAreaCanvas) TipAreaCanvas->SetAlpha(0);
    for (auto& dot : ProgressDots)
        if (dot) dot->SetSprite(DotSprites[0]);
}

void ComOpeBaseChangeBumper::OnDestroy() {
    if (MiniGameCanvas) engine::Destroy(MiniGameCanvas->gameObject());
    if (TipAreaCanvas) engine::Destroy(TipAreaCanvas->gameObject());
    // The plane is normally gone by now, removed in ProcessFinished. This covers a tool destroyed
    // before that.
    if (CheckColliderTrans) engine::Destroy(CheckColliderTrans->gameObject());
    ComOpeBase::OnDestroy();
}

// Switches the bumper's mesh collider and does nothing if there is none. The hammer variant turns
// it on at entry, and ProcessFinished turns it off for both variants.
void ComOpeBaseChangeBumper::SetConvex(bool pConvex) {
    engine::Transform* bumper = Bumper();
    if (auto* mesh = bumper ? bumper->GetComponent<engine::MeshCollider>() : nullptr) mesh->convex = pConvex;
}

void ComOpeBaseChangeBumper::ShowTool() {
    if (!Bumper()) {
        FinishAtOnce("ChangeBumper: 车上没有保险杠");
        return;
    }
    GameRepairRoomManager* room = GameRepairRoomManager::Instance.Get();
    // A room without this pose gives null, and FlyTo is called all the same, because the rest of
    // the entry hangs on its callback.
    engine::Transform* pose = room && kBumperPose < room->StartCamList.size() ? room->StartCamList[kBumperPose].Get() : nullptr;
    FlyTo(pose, [this] {
        engine::Tween::MoveLocal(MoveRoot.Get(), ShowPos, 0.3f).SetEase(engine::Ease::OutQuad).OnComplete([this] {
            // Knocking is allowed only after the camera flight and the slide-in have both ended.
            CurStep = 0;
            ProcessShowed();
            if (UseNewLogic) {
                SetConvex(true);
                ShowHandTip(true, 0);
                return;
            }
            if (OpeCtrl) {
                // Cleared first, so that one press reaches this handler once even if the control
                // had listeners before.
                OpeCtrl->OnPressEvent.Clear();
                OpeCtrl->OnPressEvent.Add(this, &ComOpeBaseChangeBumper::OnHamerPressEvent);
            }
            if (MiniGameCanvas) {
                MiniGameCanvas->SetAlpha(1);
                MiniGameCanvas->blocksRaycasts = true;
            }
            engine::StartRoutine(this, StartMoveLine());
            // Placed now, while the bumper still sits on its seat. The area shown later, during
            // fitting, marks this spot.
            if (TipAreaCanvas) TipAreaCanvas->transform()->SetPosition(UiPointOver(Bumper()->position()));
        });
    });
}

// ---- Hammer variant ----

void ComOpeBaseChangeBumper::ProcessDrag(int pState, const engine::PointerEventData& pData) {
    // The hammer variant comes through here as well once the new bumper has arrived, since
    // KnockedOff sets UseNewLogic to false.
    if (!UseNewLogic) {
        if (CurStep == 2) FitBumper(pState, pData);
        return;
    }
    if (pState == 2) {
        EnableHammer = false;
        // After the last knock CurStep is -1 and ReturnHammer sends the tool away, so a release
        // must not call it back to its show pose.
        if (CurStep != 0) return;
        engine::Tween::MoveLocal(MoveRoot.Get(), ShowPos, 0.1f).SetEase(engine::Ease::OutQuad);
        engine::Tween::RotateLocal(MoveRoot.Get(), ShowEulr, 0.1f).SetEase(engine::Ease::OutQuad);
        ShowHandTip(true, HandWaitTime);
        return;
    }
    if (CurStep != 0 || !MainCam) return;
    if (pState == 0) ShowHandTip(false, 0);
    // The aim is decided anew at each drag event. Leaving the bumper prevents the next swing but
    // does not cut short the one under way, while a finger held still on it keeps the hammer
    // going.
    EnableHammer = false;
    ProcessMovePos(glm::vec3(pData.position, 0.0f));
    // The ray goes through the hammer's aiming point, not through the finger, so the player hits
    // what the head covers. Mask 1 is layer 0, and only a hit on the bumper itself counts.
    glm::vec3 head = MainCam->WorldToScreenPoint(MoveRoot->TransformPoint(kHeadPoint));
    head.z = 0;
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(MainCam->ScreenPointToRay(head), hit, 30.0f, 1) &&
        hit.collider->transform() == Bumper())
        EnableHammer = true;
}

void ComOpeBaseChangeBumper::Update() {
    if (!UseNewLogic || !HammerRoot) return;
    // HitBumperState is 0 when idle, 1 to start a swing, -1 while the swing tween runs and 2 on
    // the way back. Idle and start can pass in a single frame, so the hammer answers at once.
    if (HitBumperState == 0 && EnableHammer) HitBumperState = 1;
    if (HitBumperState == 1) {
        SwingHammer();
    } else if (HitBumperState == 2) {
        ReturnHammer(engine::Time::deltaTime());
    }
}

void ComOpeBaseChangeBumper::SwingHammer() {
    HitBumperState = -1;
    // Off MoveRoot the hammer stays at the spot it was aimed at, even if the finger moves on
    // during the swing.
    HammerRoot->SetParent(transform(), true);
    // HammerRotate is 1 during the strike, 2 while the hammer turns back and 0 once that turn is
    // done; ReturnHammer waits for the 0.
    HammerRotate = 1;
    const glm::vec3 e = HammerRoot->localEulerAngles();
    engine::Tween::RotateLocal(HammerRoot.Get(), {e.x - 70, e.y, e.z}, 0.2f).SetEase(engine::Ease::InQuad).OnComplete([this] {
        Hit();
    });
}

void ComOpeBaseChangeBumper::Hit() {
    engine::Transform* bumper = Bumper();
    ++m_HitCount;
    JubSoundManager::Instance()->PlaySound(HitSound, SoundLayer::Main, false, nullptr, 1.0f, 0.0f);
    if (bumper && MainCam) {
        const float a = MainCam->WorldToScreenPoint(bumper->position()).x;
        const float b = MainCam->WorldToScreenPoint(HammerRoot->position()).x;
        // At least 1, so the division below is never by zero.
        const float width = static_cast<float>(std::max(1, MainCam->pixelWidth()));
        // The further from the bumper's pivot the blow lands, the larger the tilt. On a view 1000
        // pixels wide, 300 pixels off gives 0.15, raised to 0.25, so 2 degrees; 800 pixels off
        // gives 0.4, so 3.2 degrees.
        const float step = std::clamp(std::abs(b - a) / width * 0.5f, 0.25f, 1.0f) * 8.0f;
        // Blows to the right add and blows to the left subtract, so alternating sides levels the
        // bumper again. The total stays within 4 degrees either way.
        CurRotateZ = std::clamp(b > a ? CurRotateZ + step : CurRotateZ - step, -4.0f, 4.0f);
        bumper->SetLocalEulerAngles({0, 0, CurRotateZ});
        // Single precision on purpose: five knocks of 0.02 stay at or below 0.1, the sixth passes it.
        CurDropDis += 0.02f;
        const glm::vec3 p = bumper->position();
        // Each knock also moves the bumper down and sideways by 0.02 in world units, with the
        // height held between 0 and 1.
        bumper->SetPosition({p.x + 0.02f, std::clamp(p.y - 0.02f, 0.0f, 1.0f), p.z});
        if (CurDropDis > FallFinishDis) {
            // Step -1 makes ProcessDrag ignore the finger, and clearing EnableHammer keeps Update
            // from starting another swing while the bumper leaves.
            CurStep = -1;
            EnableHammer = false;
            KnockedOff(0.0f);
        }
    }
    // Back under MoveRoot the hammer is some way off its origin if the finger has moved;
    // ReturnHammer closes that gap over the next frames.
    HammerRoot->SetParent(MoveRoot.Get(), true);
    HitBumperState = 2;
    HammerRotate = 2;
    engine::Tween::RotateLocal(HammerRoot.Get(), {kHammerRestX, 0, 0}, 0.4f).OnComplete([this] { HammerRotate = 0; });
}

void ComOpeBaseChangeBumper::ReturnHammer(float pDt) {
    const glm::vec3 p = HammerRoot->localPosition();
    // The hammer counts as back only when it is near its origin and its turn has ended, whichever
    // takes longer.
    if (glm::length(p) > 0.01f || HammerRotate != 0) {
        const float len = glm::length(p);
        // It returns at one unit per second: from 0.3 away, a frame of 0.016 leaves 0.284. The
        // last step snaps to zero, which avoids both an overshoot and a division by a zero length.
        HammerRoot->SetLocalPosition(len <= pDt ? glm::vec3(0.0f) : p - p / len * pDt);
        return;
    }
    HammerRoot->SetLocalPosition(glm::vec3(0.0f));
    HammerRoot->SetLocalEulerAngles({kHammerRestX, 0, 0});
    // Being idle again lets Update begin the next swing if the aim is still on the bumper.
    HitBumperState = 0;
    // After the final knock the tool leaves from here and not from Hit, so the hammer is back in
    // its place before it slides out.
    if (CurDropDis > FallFinishDis) {
        engine::Tween::MoveLocal(MoveRoot.Get(), HidePos, 0.1f).SetEase(engine::Ease::OutQuad);
        engine::Tween::RotateLocal(MoveRoot.Get(), HideEulr, 0.1f).SetEase(engine::Ease::OutQuad);
    }
}

void ComOpeBaseChangeBumper::KnockedOff(float pLeaveDelay) {
    engine::Transform* bumper = Bumper();
    // The bumper first comes off along z and only then moves aside, so it does not slide through
    // the car body. Its z starts from where the knocks left it.
    engine::Tween::MoveLocalZ(bumper, bumper->localPosition().z + MovePosToZ, 0.3f)
        .SetDelay(pLeaveDelay)
        .OnComplete([this, bumper] {
            engine::Tween::MoveLocalX(bumper, RecLocalPos.x + 3, 0.5f).OnComplete([this] {
                NewBumperArrives([this] {
                    CurStep = 2;
                    ShowHandTip(true, 1.0f);
                    // This must wait until the new bumper is in: NewBumperArrives reads the flag
                    // to level the tilt. The moves add up to about 1.4 seconds after the last
                    // knock, longer than the hammer's 0.4 second turn, and from here on Update no
                    // longer drives the hammer.
                    UseNewLogic = false;
                    StartTipPulse();
                });
            });
        });
}

// Turns the removed bumper into the new one and slides it in, then runs `pThen`. It needs a bumper
// to exist, which ShowTool has checked.
void ComOpeBaseChangeBumper::NewBumperArrives(std::function<void()> pThen) {
    engine::Transform* bumper = Bumper();
    ComPaintHandler* paint = CurCarHandler ? CurCarHandler->PaintHandlerBumper.Get() : nullptr;
    engine::SkinnedMeshRenderer* smr = paint && paint->TargetSmr ? paint->TargetSmr.Get()
                                                                 : bumper->GetComponent<engine::SkinnedMeshRenderer>();
    // Sets the first blend shape to 0, so the bumper comes back without that deformation.
    if (smr) smr->SetBlendShapeWeight(0, 0);
    bumper->SetLocalPosition(RecLocalPos + glm::vec3(-3, 0, 0));
    const glm::vec3 p = bumper->position();
    // World x replaces the value from the line above, which leaves the height and depth of the
    // seat as the part that counts.
    bumper->SetPosition({3.1f, p.y, p.z});
    // Levels the tilt left by the hammer. The timing variant has no need of it, as its shake ends
    // at angle 0.
    if (UseNewLogic) bumper->SetLocalEulerAngles(glm::vec3(0.0f));
    // Read after both placements: this is the depth at which the bumper waits and to which a
    // failed drag returns it.
    DragHideZ = bumper->localPosition().z;
    engine::Tween::MoveLocalX(bumper, RecLocalPos.x, 0.5f).SetDelay(0.1f).SetEase(engine::Ease::OutQuad).OnComplete(std::move(pThen));
}

void ComOpeBaseChangeBumper::StartTipPulse() {
    if (!TipAreaCanvas) return;
    TipAreaCanvas->SetAlpha(1);
    // Runs back and forth without end; FitBumper kills it when the bumper is home.
    engine::Tween::Alpha(TipAreaCanvas.Get(), 0.0f, 1.0f).SetLoops(-1, engine::LoopType::Yoyo);
}

// ---- Fitting the new bumper ----

void ComOpeBaseChangeBumper::FitBumper(int pState, const engine::PointerEventData& pData) {
    engine::Transform* bumper = Bumper();
    if (!MainCam || !bumper) return;
    const engine::Ray ray = MainCam->ScreenPointToRay(glm::vec3(pData.position, 0));
    engine::RaycastHit hit;
    if (pState == 0) {
        EnableDrag = false;
        // The stroke has to start on the bumper itself. Otherwise EnableDrag stays false and the
        // moves that follow are ignored.
        if (!engine::Physics::Raycast(ray, hit, 100.0f, 1) || hit.collider->transform() != bumper) return;
        EnableDrag = true;
        ShowHandTip(false, 0);
        if (engine::Physics::Raycast(ray, hit, 100.0f, 1 << CatchLayer)) {
            engine::Transform* parent = bumper->parent();
            glm::vec3 local = parent ? parent->InverseTransformPoint(hit.point) : hit.point;
            local.z = std::max(local.z, RecLocalPos.z);
            // Keeps the distance from the bumper's origin to the grabbed point, so the bumper does
            // not jump to the finger on the first move. The grabbed point is first limited to the
            // seat's depth, as the bumper is below.
            OffSetPos = (parent ? parent->TransformPoint(local) : local) - bumper->position();
        }
        return;
    }
    if (pState == 1) {
        if (!EnableDrag || !engine::Physics::Raycast(ray, hit, 100.0f, 1 << CatchLayer)) return;
        bumper->SetPosition(hit.point - OffSetPos);
        glm::vec3 local = bumper->localPosition();
        // The bumper cannot go past its seat in z; it slides along that depth and can still be
        // lined up in x.
        if (local.z < RecLocalPos.z) {
            local.z = RecLocalPos.z;
            bumper->SetLocalPosition(local);
        }
        const glm::vec3 d = local - RecLocalPos;
        // Squared lengths are compared, so no root is needed: an offset of (0.1, 0, 0.2) gives
        // 0.01 + 0.04 = 0.05 to hold against HomeDistanceSq.
        if (glm::dot(d, d) > HomeDistanceSq) return;
        if (TipAreaCanvas) {
            // The endless pulse has to be killed before alpha is set to 0, or it would write its
            // own value over it.
            engine::Tween::Kill(TipAreaCanvas.Get());
            TipAreaCanvas->SetAlpha(0);
        }
        // Step 3 ends the stroke in mid-drag: ProcessDrag calls FitBumper only in step 2, so the
        // finger no longer pulls against the snap to the seat.
        CurStep = 3;
        EnableDrag = false;
        engine::Tween::MoveLocal(bumper, RecLocalPos, 0.15f).SetEase(engine::Ease::OutQuad).OnComplete([this, bumper] {
            JubSoundManager::Instance()->PlaySound(JointSound, SoundLayer::Main, false, nullptr, 1.0f, 0.0f);
            engine::Tween::Scale(bumper, 1.2f, 0.2f).SetEase(engine::Ease::OutQuad).OnComplete([this, bumper] {
                engine::Tween::Scale(bumper, 1.0f, 0.1f).OnComplete([this] { ProcessFinished(); });
            });
        });
        return;
    }
    EnableDrag = false;
    // Released too far away, the bumper goes back in front of its seat: x and y of the seat, at
    // the waiting depth.
    engine::Tween::MoveLocal(bumper, {RecLocalPos.x, RecLocalPos.y, DragHideZ}, 0.2f).SetEase(engine::Ease::OutQuad);
    ShowHandTip(true, HandWaitTime);
}

// ---- Timing variant ----

float ComOpeBaseChangeBumper::MarkerPercent() const {
    // Runs from 0 to 1, because StartMoveLine keeps the marker between 0 and BgLineLength. Zone
    // starts and LineLength are fractions of the same length.
    return MoveLine ? MoveLine->localPosition().x / BgLineLength : 0.0f;
}

// Starts a round with one or two zones at random places. For zones up to 0.17 wide, a start of
// 0.83 still ends on the bar, and a first zone starting at 0.33 ends by 0.5, clear of a second one
// at 0.55.
void ComOpeBaseChangeBumper::InitMoveLines() {
    const bool two = engine::Random::Range(0, 2) == 1;
    StartLineValue.clear();
    if (two)
        StartLineValue = {engine::Random::Range(0.05f, 0.33f), engine::Random::Range(0.55f, 0.83f)};
    else
        StartLineValue = {engine::Random::Range(0.05f, 0.83f)};
    for (size_t i = 0; i < 2; ++i) {
        m_ZonesShown[i] = i < StartLineValue.size();
        if (!CheckLines[i]) continue;
        CheckLines[i]->gameObject()->SetActive(m_ZonesShown[i]);
        if (m_ZonesShown[i]) CheckLines[i]->transform()->SetLocalPosition({BgLineLength * StartLineValue[i], 0, 0});
    }
    // The width comes from the first zone's image and is used for both, so the two images must be
    // equally wide. For example, 90 on a line of 600 gives 0.15.
    if (CheckLines[0]) LineLength = CheckLines[0]->rectTransform()->sizeDelta().x / BgLineLength;
}

// Moves the marker to and fro, one step per frame, until the press handler has counted three
// rounds. New rounds only move the zones; the marker keeps running.
engine::Routine ComOpeBaseChangeBumper::StartMoveLine() {
    InitMoveLines();
    if (MoveLine) MoveLine->SetLocalPosition(glm::vec3(0.0f));
    float x = 0;
    while (m_FinishedCount <= 2) {
        const float dt = engine::Time::deltaTime();
        if (MoveLine) x = MoveLine->localPosition().x;
        // The clamp makes the turn at the end exact: at 598 of 600, a step of 6.4 stops at 600,
        // and the direction flips below.
        x = std::clamp(m_MoveRight ? x + dt * MoveSpeed : x - dt * MoveSpeed, 0.0f, BgLineLength);
        if (MoveLine) MoveLine->SetLocalPosition({x, 0, 0});
        if (x >= BgLineLength) m_MoveRight = false;
        if (x <= 0) m_MoveRight = true;
        co_await engine::EndOfFrame();
    }
}

void ComOpeBaseChangeBumper::OnHamerPressEvent(bool pPress, const engine::PointerEventData& /*pData*/) {
    if (!pPress) {
        // The released picture returns in every step, even when the press itself was refused.
        if (OpeImage) OpeImage->SetSprite(OpePressSprites[0]);
        return;
    }
    if (CurStep != 0 || m_FinishedCount > 2) return;
    // While the cooldown image is shown, presses are ignored. It lasts 1 second, longer than the
    // 0.5 seconds before new zones appear, so no press falls into that gap.
    if (OpeCoolDownImage && OpeCoolDownImage->gameObject()->activeSelf()) return;
    if (OpeImage) OpeImage->SetSprite(OpePressSprites[1]);
    const float p = MarkerPercent();
    bool hit = false, missed = false;
    for (size_t i = 0; i < StartLineValue.size() && i < 2; ++i) {
        if (!CheckLines[i] || !CheckLines[i]->gameObject()->activeSelf()) continue;
        // A zone starting at 0.4 with a width of 0.15 takes 0.5 but not 0.6. Both edges are
        // excluded.
        if (StartLineValue[i] < p && p < StartLineValue[i] + LineLength) {
            CheckLines[i]->gameObject()->SetActive(false);
            hit = true;
        } else {
            // With two zones shown, a press inside one also misses the other. It hides the zone
            // and shakes the bumper, but the round counts only when a later press clears the last
            // zone.
            missed = true;
        }
    }
    ShowFinishedTip(hit ? 1 : 2);
    const glm::vec3 e = MoveRoot->localEulerAngles();
    engine::Tween::RotateLocal(MoveRoot.Get(), {-45, e.y, e.z}, 0.1f).OnComplete([this, e, hit] {
        engine::Tween::RotateLocal(MoveRoot.Get(), {-90, e.y, e.z}, 0.1f).OnComplete([this, hit] {
            engine::Transform* bumper = Bumper();
            if (!hit || !bumper) return;
            // The shake runs over several frames, so it holds a Ref and stops touching the bumper
            // if that goes away.
            engine::Ref<engine::Transform> b(bumper);
            engine::Tween::Value(bumper->gameObject(), 0.0f, 1.0f, 0.3f, [this, b](float v) {
                if (!b) return;
                const float c = RotateCurve.Evaluate(v);
                // The template's curve goes from 0 to 1 and back to 0, so the bumper ends level
                // and at its seat height, and shakes do not add up.
                b->SetLocalEulerAngles({0, 0, c * MaxRotateZ});
                glm::vec3 p = b->localPosition();
                p.y = RecLocalPos.y + c * MaxPosY;
                b->SetLocalPosition(p);
            });
        });
    });
    if (OpeCoolDownImage) {
        engine::Image* cool = OpeCoolDownImage.Get();
        cool->gameObject()->SetActive(true);
        cool->SetFillAmount(1);
        // The fill drains in 1 second, and hiding the image at the end is what unlocks the button.
        engine::Tween::To(
            cool->gameObject(), [cool] { return cool->fillAmount(); }, [cool](float v) { cool->SetFillAmount(v); }, 0.0f,
            1.0f)
            .OnComplete([cool] { cool->gameObject()->SetActive(false); });
    }
    if (missed) return;
    if (m_FinishedCount < 3 && ProgressDots[static_cast<size_t>(m_FinishedCount)])
        ProgressDots[static_cast<size_t>(m_FinishedCount)]->SetSprite(DotSprites[1]);
    // The dot is lit with the count before it is raised, so the first round lights dot 0.
    ++m_FinishedCount;
    // The third round ends the game after 0.3 seconds, enough for the tool's two swings of 0.1
    // each to finish. A count of 3 also blocks presses and stops the marker routine.
    if (m_FinishedCount == 3)
        engine::Tween::DelayedCall(gameObject(), 0.3f, [this] { EndTimingGame(); });
    else
        engine::Tween::DelayedCall(gameObject(), 0.5f, [this] { InitMoveLines(); });
}

void ComOpeBaseChangeBumper::EndTimingGame() {
    if (MiniGameCanvas) {
        MiniGameCanvas->SetAlpha(0);
        // The panel must give up its raycasts, or it could catch the drags that fit the new
        // bumper.
        MiniGameCanvas->blocksRaycasts = false;
    }
    CurStep = 1;
    engine::Tween::MoveLocal(MoveRoot.Get(), HidePos, 0.2f);
    engine::Transform* bumper = Bumper();
    // The same exit as in KnockedOff, but z is measured from the seat, since the shake leaves no
    // drift.
    engine::Tween::MoveLocalZ(bumper, RecLocalPos.z + MovePosToZ, 0.3f).OnComplete([this, bumper] {
        engine::Tween::MoveLocalX(bumper, RecLocalPos.x + 3, 0.5f).OnComplete([this] {
            NewBumperArrives([this] {
                CurStep = 2;
                ShowHandTip(true, 1.0f);
                StartTipPulse();
            });
        });
    });
}

// ---- End ----

void ComOpeBaseChangeBumper::ProcessFinished() {
    ComOpeBase::ProcessFinished();
    if (CheckColliderTrans) engine::Destroy(CheckColliderTrans->gameObject());
    SetConvex(false);
    JubEvents::OpeToolFinishedAc.Raise(SelfCar, SelfOpe);
    // The finish is announced at once. The camera goes back to the room's first pose half a second
    // later, and EndTool waits for that flight.
    engine::Tween::DelayedCall(gameObject(), 0.5f, [this] {
        GameRepairRoomManager* room = GameRepairRoomManager::Instance.Get();
        FlyTo(room && !room->StartCamList.empty() ? room->StartCamList[0].Get() : nullptr, [this] { EndTool(); });
    });
}

void ComOpeBaseChangeBumper::ProcessDestroy() {
    // The bumper belongs to the car and outlives the tool. Its tweens are killed first so they
    // cannot move it afterwards, then it is put on its seat at full size, even if the player
    // leaves halfway.
    if (engine::Transform* bumper = Bumper()) {
        engine::Tween::Kill(bumper->gameObject());
        bumper->SetLocalPosition(RecLocalPos);
        bumper->SetLocalScale(glm::vec3(1.0f));
    }
    ComOpeBase::ProcessDestroy();
}

void ComOpeBaseChangeBumper::StartHandTipMotion() {
    engine::Transform* hand = HandTipTransform();
    if (!hand) return;
    // The timing variant gets no hand motion in step 0, as its button is the only thing to press
    // there.
    if (CurStep == 0 && UseNewLogic) {
        SetHandTipIdle(true);
        hand->SetPosition(UiPointOver(MoveRoot->position()));
        hand->SetLocalPosition(hand->localPosition() + glm::vec3(200, 200, 0));
        engine::Tween::MoveLocalY(hand, hand->localPosition().y + 400, 1.5f).SetLoops(-1);
        return;
    }
    if (CurStep == 2 && Bumper()) {
        SetHandTipIdle(true);
        hand->SetPosition(UiPointOver(Bumper()->position()));
        hand->SetLocalPosition(hand->localPosition() + glm::vec3(200, 0, 0));
        engine::Tween::MoveLocalY(hand, hand->localPosition().y + 200, 1.5f).SetLoops(-1);
    }
}

glm::vec3 ComOpeBaseChangeBumper::BumperScreenPoint() const {
    engine::Transform* b = Bumper();
    if (!MainCam || !b) return glm::vec3(0.0f);
    // The middle of the bumper as drawn: its pivot sits on its lower edge.
    auto* renderer = b->GetComponent<engine::Renderer>();
    return MainCam->WorldToScreenPoint(renderer ? renderer->bounds().center : b->position());
}

glm::vec3 ComOpeBaseChangeBumper::SeatScreenPoint() const {
    engine::Transform* b = Bumper();
    if (!MainCam || !b) return glm::vec3(0.0f);
    // Where the bumper's middle will be once it sits on its seat.
    const glm::vec3 seat = b->parent() ? b->parent()->TransformPoint(RecLocalPos) : RecLocalPos;
    auto* renderer = b->GetComponent<engine::Renderer>();
    const glm::vec3 middle = renderer ? renderer->bounds().center : b->position();
    // The offset from pivot to middle is measured where the bumper is now and added to the seat,
    // so the result holds while it is still waiting or being dragged.
    return MainCam->WorldToScreenPoint(seat + (middle - b->position()));
}

glm::vec3 ComOpeBaseChangeBumper::HammerFingerTarget() const {
    if (!MainCam) return glm::vec3(0.0f);
    // The head's offset on screen from the moving part, which hovers OffsetScreenY above the finger.
    const glm::vec3 head = MainCam->WorldToScreenPoint(MoveRoot->TransformPoint(kHeadPoint));
    const glm::vec3 root = MainCam->WorldToScreenPoint(MoveRoot->position());
    // Works back from the aim to the finger. With the bumper at height 500, the head 80 above the
    // moving part and an offset of 100, the finger belongs at 320.
    return BumperScreenPoint() - (head - root) - glm::vec3(0, OffsetScreenY, 0);
}

void ComOpeBaseChangeBumper::RegisterTemplate() {
    const std::string path = engine::Format(ToolPrefabPath, OpeTypeName(OpeType::ChangeBumper));
    engine::Resources::RegisterTemplate(path, [] {
        using Kit = CarModelKit;
        auto* root = engine::GameObject::Create("Ope_Tool_ChangeBumper");
        auto* moving = Kit::Node("HammerTool", root);
        auto* hammerRoot = Kit::Node("HammerRoot", moving);
        auto* hammer = Kit::Node("Hammer", hammerRoot);
        Kit::MeshNode("Handle", hammer, Kit::Box({0.025f, 0.3f, 0.025f}), Kit::Solid({140, 96, 60}), {0, 0.15f, 0});
        Kit::MeshNode("Head", hammer, Kit::Box({0.12f, 0.05f, 0.05f}), Kit::Solid({90, 90, 96}), {0, 0.3f, 0});
        auto* tool = root->AddComponent<ComOpeBaseChangeBumper>();
        tool->MoveRoot = moving->transform();
        tool->HammerRoot = hammerRoot->transform();
        // Rise and fall of one shake. The first and last keys must be 0, or OnHamerPressEvent
        // would leave the bumper tilted and raised.
        tool->RotateCurve.AddKey(0.0f, 0.0f);
        tool->RotateCurve.AddKey(0.5f, 1.0f);
        tool->RotateCurve.AddKey(1.0f, 0.0f);

        const float half = tool->BgLineLength * 0.5f;
        ui::Node canvas = ui::Panel("BumperTiming").Stretch().Alpha(0.0f).BlocksRaycasts(false);
        ui::Node bar = ui::Image("TimingBar").Size(tool->BgLineLength, 36).Pos(0, 420).Color("#3A3F48").RaycastTarget(false);
        // The root sits at the bar's left end, so x inside it runs from 0 to BgLineLength, as the
        // marker and the zones expect.
        ui::Node lineRoot = ui::Panel("LineRoot").Size(1, 1).Pos(-half, 0);
        // With the pivot on its left edge, a zone's x is where it starts, which is what
        // StartLineValue holds.
        ui::Node zone1 = ui::Image("CheckLine_1").Size(90, 36).Pivot({0.0f, 0.5f}).Color("#4CC25A").RaycastTarget(false);
        ui::Node zone2 = ui::Image("CheckLine_2").Size(90, 36).Pivot({0.0f, 0.5f}).Color("#4CC25A").RaycastTarget(false);
        ui::Node marker = ui::Image("MoveLine").Size(8, 60).Color("#FFFFFF").RaycastTarget(false);
        lineRoot.Add(zone1).Add(zone2).Add(marker);
        bar.Add(lineRoot);
        ui::Node dots = ui::Row("ProgressDots").Size(160, 40).Pos(0, 480).Spacing(10);
        for (int i = 0; i < 3; ++i) dots.Add(ui::Image(engine::Format("Dot_{0}", i)).Size(36, 36).RaycastTarget(false));
        ui::Node button = ui::Image("HammerBtn").Size(220, 220).Pos(0, -420).Color("#D9822B");
        button.Add(FrameUi::Caption(GameLocalization::Get("txt_btn_HammerBtn")));
        ui::Node cool = ui::Image("CoolDown").Size(220, 220).Color("#00000088").RaycastTarget(false);
        // The filled radial type lets the cooldown show as a shrinking sector when the press
        // handler lowers the fill amount.
        cool.With<engine::Image>([](engine::Image& i) {
            i.SetType(engine::Image::Type::Filled);
            i.SetFillMethod(engine::Image::FillMethod::Radial360);
        });
        button.Add(cool).With<GameOperationControl>();
        canvas.Add(bar).Add(dots).Add(button);
        canvas.go()->transform()->SetParent(root->transform(), false);
        ui::Node tip = ui::Panel("TipAreaCanvas").Size(200, 200).Alpha(0.0f).BlocksRaycasts(false);
        tip.Add(ui::Image("Area").Size(200, 200).Color("#FFD24A66").RaycastTarget(false));
        tip.go()->transform()->SetParent(root->transform(), false);

        tool->MiniGameCanvas = canvas.Get<engine::CanvasGroup>();
        tool->MoveLine = marker.go()->transform();
        tool->CheckLines = {zone1.Get<engine::Image>(), zone2.Get<engine::Image>()};
        tool->OpeCtrl = button.Get<GameOperationControl>();
        tool->OpeImage = button.Get<engine::Image>();
        tool->OpeCoolDownImage = cool.Get<engine::Image>();
        // Index 0 is the released button and index 1 the pressed one; the press handler relies on
        // this order.
        tool->OpePressSprites = {engine::Sprite::Generate("hammer_up", 16, 16, {217, 130, 43, 255}),
                                 engine::Sprite::Generate("hammer_down", 16, 16, {160, 90, 30, 255})};
        // The dots are taken by child index, so they must remain the row's only children, in the
        // order they were added.
        for (int i = 0; i < 3; ++i)
            tool->ProgressDots[static_cast<size_t>(i)] = dots.go()->transform()->GetChild(i)->GetComponent<engine::Image>();
        tool->DotSprites = {engine::Sprite::Generate("dot_open", 16, 16, {90, 90, 96, 255}),
                            engine::Sprite::Generate("dot_done", 16, 16, {76, 194, 90, 255})};
        tool->TipAreaCanvas = tip.Get<engine::CanvasGroup>();
        return root;
    });
}
