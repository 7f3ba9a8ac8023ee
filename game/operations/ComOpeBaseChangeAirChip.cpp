/*
 * Swaps the air filter in the engine bay as a chain of steps held in CurStep. Step 0 waits for a
 * tap on the lid, steps 2 and 4 let the old and then the new filter be dragged to the mark, and
 * steps 1, 3 and 5 cover the tweens in between, when input is ignored. InitAssets puts trigger
 * boxes and a drag plane into the car's bay, and the press and drag handlers cast rays against
 * them. Each tween's completion callback moves the chain on until ProcessFinished. A part missing
 * at set-up is noted in m_Missing and ends the operation in ShowTool.
 */
#include "game/operations/ComOpeBaseChangeAirChip.h"

#include "engine/anim/Animator.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventData.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/GameProgressBar.h"
#include "game/frame/framework/JubEvents.h"
#include "game/frame/framework/JubSoundManager.h"
#include "game/operations/GameOpeEngineHandler.h"
#include "game/repair/GameCarHandler.h"
#include "game/state/OpeData.h"

namespace {

namespace ui = engine::ui;

// Local z at which the new filter slides in, and to which it settles after a drag that fell short.
constexpr float kNewFilterZ = -0.18f;

// Makes a child object with a trigger box, so the box moves along with its parent. `center` and
// `size` are in the child's local space. Callers compare the collider a ray hits with the one
// returned here.
engine::BoxCollider* TouchBox(const std::string& name, engine::Transform* parent, const glm::vec3& center,
                              const glm::vec3& size, int layer) {
    auto* go = engine::GameObject::Create(name, parent);
    go->SetLayer(layer);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->center = center;
    box->size = size;
    return box;
}

}  // namespace

void ComOpeBaseChangeAirChip::InitAssets() {
    ComOpeBase::InitAssets();
    CurStep = -1;
    if (TipCanvas) {
        // Once under the UI parent, the mark no longer goes away with the tool's own hierarchy, so
        // OnDestroy removes it by hand.
        TipCanvas->transform()->SetParent(ToolUiParent(), false);
        TipCanvas->SetAlpha(0);
    }
    if (CurProgressBar) {
        CurProgressBar->SetProgress(0);
        CurProgressBar->SetBarVisible(false);
    }
    GameOpeEngineHandler* bay = CurCarHandler ? CurCarHandler->EngineHandler.Get() : nullptr;
    // Leaving here means no boxes and no plane exist. ShowTool checks m_Missing before anything
    // could use them.
    if (!bay || !bay->AirChipCover || !bay->AirChipModels[0] || !bay->AirChipModels[1]) {
        m_Missing = "ChangeAirChip: 发动机舱没有空气滤芯或盖子";
        return;
    }
    if (!CameraExTrans) CameraExTrans = CreateCameraPose(bay->AirChipCover->position(), nullptr, true);
    if (!CameraExTrans) m_Missing = "ChangeAirChip: 没有特写镜头";
    bay->InitAirFliter(true);
    // A centre of -0.12 and a width of 0.24 make the box span x from -0.24 to 0, which is the lid
    // from its pivot out to one side.
    CoverCollider = TouchBox("Collider_AirChipCover", bay->AirChipCover.Get(), {-0.12f, 0, 0}, {0.24f, 0.01f, 0.2f},
                             TouchLayer);
    // The seat is recorded before anything moves. The old filter is put back here after it has
    // slid out of view, and the new one ends here.
    RecordAirChipPos = bay->AirChipModels[0]->localPosition();
    for (size_t i = 0; i < 2; ++i)
        ChipColliders[i] = TouchBox(engine::Format("ChipColliders_{0}", i), bay->AirChipModels[i].Get(), glm::vec3(0.0f),
                                    {0.2f, 0.01f, 0.16f}, TouchLayer);
    engine::Transform* filters = bay->AirChipModels[0]->parent();
    const glm::vec3 seat = ChipColliders[0]->transform()->localPosition();
    // A thin 10 by 10 slab that turns a finger position into a point at drag height. It has its
    // own layer, so drag rays pass the touch boxes, and it shares the filters' parent, so
    // DragPlaneY means the same height for both.
    engine::BoxCollider* plane =
        TouchBox("PlaneCollider", filters, glm::vec3(0.0f), {10, 0.001f, 10}, PlaneLayer);
    plane->transform()->SetLocalPosition({seat.x, DragPlaneY, seat.z});
    PlaneCollider = plane->gameObject();
}

// These objects hang on the car or the UI, not on the tool, so they are destroyed one by one.
// ProcessFinished may already have removed some, hence the tests.
void ComOpeBaseChangeAirChip::OnDestroy() {
    if (TipCanvas) engine::Destroy(TipCanvas->gameObject());
    if (PlaneCollider) engine::Destroy(PlaneCollider.Get());
    if (CameraExTrans) engine::Destroy(CameraExTrans->gameObject());
    if (CoverCollider) engine::Destroy(CoverCollider->gameObject());
    for (auto& c : ChipColliders)
        if (c) engine::Destroy(c->gameObject());
    ComOpeBase::OnDestroy();
}

void ComOpeBaseChangeAirChip::ShowTool() {
    if (!m_Missing.empty()) {
        FinishAtOnce(m_Missing);
        return;
    }
    // Step 0 starts only after both camera flights, so a tap on the way in does nothing.
    ApproachEngineBay([this] {
        FlyTo(CameraExTrans.Get(), [this] {
            CurStep = 0;
            ProcessShowed();
            ShowHandTip(true, 0);
        });
    });
}

// Gives null without an engine bay or for -1, the value MovableFilter returns when nothing may
// move. There is no upper check: callers pass 0 or 1.
engine::Transform* ComOpeBaseChangeAirChip::Filter(int pIndex) const {
    GameOpeEngineHandler* bay = CurCarHandler ? CurCarHandler->EngineHandler.Get() : nullptr;
    return bay && pIndex >= 0 ? bay->AirChipModels[static_cast<size_t>(pIndex)].Get() : nullptr;
}

glm::vec3 ComOpeBaseChangeAirChip::LidScreenPoint() const {
    if (!MainCam || !CoverCollider) return glm::vec3(0.0f);
    // The offset repeats the box centre set in InitAssets, because the collider object's own
    // origin lies on the lid's pivot.
    return MainCam->WorldToScreenPoint(CoverCollider->transform()->TransformPoint({-0.12f, 0, 0}));
}

glm::vec3 ComOpeBaseChangeAirChip::FilterScreenPoint() const {
    engine::Transform* f = Filter(MovableFilter());
    return MainCam && f ? MainCam->WorldToScreenPoint(f->position()) : glm::vec3(0.0f);
}

glm::vec3 ComOpeBaseChangeAirChip::MarkScreenPoint() const {
    return UiCam && TipCanvas ? UiCam->WorldToScreenPoint(TipCanvas->transform()->position()) : glm::vec3(0.0f);
}

void ComOpeBaseChangeAirChip::ProcessPress(bool pPress, const engine::PointerEventData& pData) {
    // The lid reacts to the release, not to the press, and only the point of release has to lie on
    // it.
    if (pPress || CurStep != 0 || !MainCam) return;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(MainCam->ScreenPointToRay(glm::vec3(pData.position, 0)), hit, 100.0f,
                                  1 << TouchLayer) ||
        hit.collider != CoverCollider.Get())
        return;
    // Together with step 1 this keeps a second tap from opening the lid again.
    CoverCollider->SetEnabled(false);
    CurStep = 1;
    if (HandTipAnim) HandTipAnim->gameObject()->SetActive(false);
    JubSoundManager::Instance()->PlayOnTarget(MoveRoot->gameObject(), PushSound, SoundLayer::Main, false, 1.0f);
    GameOpeEngineHandler* bay = CurCarHandler->EngineHandler.Get();
    engine::Tween::RotateLocal(bay->AirChipCover.Get(), {0, 0, -85}, 0.5f).SetEase(engine::Ease::OutQuad).OnComplete([this] {
        engine::Transform* old = Filter(0);
        // Taken before the lift. ProcessDrag uses its z to settle the old filter when a drag ends
        // short of the mark.
        RecordChipPos = old->localPosition();
        // The filter rises to the height of the drag plane first; step 2, and with it dragging,
        // begins once it is up.
        engine::Tween::MoveLocalY(old, DragPlaneY, 0.2f).OnComplete([this] {
            CurStep = 2;
            ShowHandTip(true, 0);
            if (TipCanvas) {
                TipCanvas->transform()->SetLocalPosition({0, -500, 0});
                TipCanvas->SetAlpha(1);
            }
        });
    });
}

float ComOpeBaseChangeAirChip::MarkDistance(engine::Transform* pFilter) const {
    // Without a mark the result is exactly MarkReach. ProcessDrag asks for less than that, so the
    // filter never counts as arrived.
    if (!TipCanvas || !TipCanvas->transform()->parent()) return MarkReach;
    // Both points are compared in the space of the mark's parent with depth dropped. A filter at
    // (30, -420) and a mark at (0, -500) are about 85 apart, which is inside the reach of 120.
    const glm::vec3 local = TipCanvas->transform()->parent()->InverseTransformPoint(UiPointOver(pFilter->position()));
    return glm::length(glm::vec2(local - TipCanvas->transform()->localPosition()));
}

void ComOpeBaseChangeAirChip::ProcessDrag(int pState, const engine::PointerEventData& pData) {
    const int index = MovableFilter();
    if (index < 0 || !MainCam) return;
    engine::Transform* filter = Filter(index);
    const engine::Ray ray = MainCam->ScreenPointToRay(glm::vec3(pData.position, 0));
    if (pState == 0) {
        EnableDrag = false;
        engine::RaycastHit hit;
        // The stroke counts only if it starts on the filter that may move now; otherwise
        // EnableDrag stays false and its later events are ignored.
        if (engine::Physics::Raycast(ray, hit, 100.0f, 1 << TouchLayer) &&
            hit.collider == ChipColliders[static_cast<size_t>(index)].Get()) {
            EnableDrag = true;
            ShowHandTip(false, 0);
        }
        return;
    }
    if (!EnableDrag) return;
    if (pState == 1) {
        engine::RaycastHit hit;
        if (!engine::Physics::Raycast(ray, hit, 100.0f, 1 << PlaneLayer)) return;
        const glm::vec3 p = filter->position();
        // Only world x follows the finger; y and z stay, so the filter slides along a straight
        // line.
        filter->SetPosition({hit.point.x, p.y, p.z});
        if (MarkDistance(filter) < MarkReach) ReachMark(index);
        return;
    }
    // A release short of the mark leaves x where it is and only settles z. The hand tip returns
    // after its waiting time.
    EnableDrag = false;
    engine::Tween::MoveLocalZ(filter, index == 0 ? RecordChipPos.z : kNewFilterZ, 0.1f).OnComplete([this] {
        ShowHandTip(true, HandWaitTime);
    });
}

void ComOpeBaseChangeAirChip::ReachMark(int pIndex) {
    EnableDrag = false;
    // Steps 3 and 5 make MovableFilter return -1, so the rest of this stroke and any new one are
    // ignored while the tweens run.
    CurStep = pIndex == 0 ? 3 : 5;
    engine::Transform* filter = Filter(pIndex);
    float x = filter->position().x;
    engine::RaycastHit hit;
    // The mark's screen position is cast onto the drag plane to find the matching world x. If that
    // fails, the filter's present x is kept and the chain still goes on.
    if (UiCam && TipCanvas &&
        engine::Physics::Raycast(MainCam->ScreenPointToRay(UiCam->WorldToScreenPoint(TipCanvas->transform()->position())),
                                 hit, 100.0f, 1 << PlaneLayer))
        x = hit.point.x;
    engine::Tween::MoveX(filter, x, 0.2f).OnComplete([this, filter, pIndex] {
        engine::Tween::Scale(filter, 1.2f, 0.15f).OnComplete([this, filter, pIndex] {
            // The pulse ends at scale 1, so the filter models are expected to have that scale from
            // the start.
            engine::Tween::Scale(filter, 1.0f, 0.15f).OnComplete([this, pIndex] {
                if (TipCanvas) TipCanvas->SetAlpha(0);
                if (pIndex == 0)
                    OldFilterOut();
                else
                    NewFilterIn();
            });
        });
    });
}

void ComOpeBaseChangeAirChip::OldFilterOut() {
    engine::Transform* old = Filter(0);
    // Exit and entry are measured from the seat: with a seat at x = 0.1 the old filter leaves
    // towards 0.7 and the new one comes in from -0.5.
    engine::Tween::MoveLocalX(old, RecordAirChipPos.x + 0.6f, 0.3f).OnComplete([this, old] {
        // The old model returns to its seat before the switch to the new one, so the car keeps it
        // in its proper place.
        old->SetLocalPosition(RecordAirChipPos);
        CurCarHandler->EngineHandler->InitAirFliter(false);
        engine::Transform* fresh = Filter(1);
        fresh->SetLocalPosition({RecordAirChipPos.x - 0.6f, DragPlaneY, kNewFilterZ});
        engine::Tween::MoveLocalX(fresh, RecordAirChipPos.x, 0.3f).SetEase(engine::Ease::OutQuad).OnComplete([this] {
            if (TipCanvas) {
                TipCanvas->SetAlpha(1);
                TipCanvas->transform()->SetLocalPosition({0, -65, 0});
            }
            CurStep = 4;
            ShowHandTip(true, 0);
        });
    });
}

void ComOpeBaseChangeAirChip::NewFilterIn() {
    // Moves on all three axes, which also undoes the drag height and the z offset. The lid closes
    // after that, so it does not swing through the filter.
    engine::Tween::MoveLocal(Filter(1), RecordAirChipPos, 0.3f).OnComplete([this] {
        JubSoundManager::Instance()->PlayOnTarget(MoveRoot->gameObject(), PushSound, SoundLayer::Main, false, 1.0f);
        engine::Tween::RotateLocal(CurCarHandler->EngineHandler->AirChipCover.Get(), glm::vec3(0.0f), 0.5f)
            .SetEase(engine::Ease::OutQuad)
            .OnComplete([this] {
                ShowFinishedEffect();
                engine::Tween::DelayedCall(gameObject(), 0.2f, [this] { ProcessFinished(); });
            });
    });
}

void ComOpeBaseChangeAirChip::ProcessFinished() {
    ComOpeBase::ProcessFinished();
    // The close-up pose and the touch boxes go before the finish is announced; the mark and the
    // plane stay until OnDestroy.
    if (CameraExTrans) engine::Destroy(CameraExTrans->gameObject());
    if (CoverCollider) engine::Destroy(CoverCollider->gameObject());
    for (auto& c : ChipColliders)
        if (c) engine::Destroy(c->gameObject());
    if (CurProgressBar) CurProgressBar->SetBarVisible(false);
    JubEvents::OpeToolFinishedAc.Raise(SelfCar, SelfOpe);
    LeaveEngineBay(NextIsUnfinishedEngineBay() ? EngineBayLeaveDelay : 0.0f);
}

void ComOpeBaseChangeAirChip::StartHandTipMotion() {
    engine::Transform* hand = HandTipTransform();
    if (!hand) return;
    if (CurStep == 0 && MainCam && UiCam) {
        glm::vec3 screen = LidScreenPoint();
        screen.z = 0;
        hand->SetPosition(UiCam->ScreenToWorldPoint(screen));
        // The height found over the lid becomes the base for the two later hints, so step 0 has to
        // show its hint first.
        HandTipPosY = hand->localPosition().y;
        return;
    }
    if (CurStep != 2 && CurStep != 4) return;
    SetHandTipIdle(true);
    // With a base of -100 the hint for the old filter runs from -100 down to -500, and the one for
    // the new filter from 300 down to -100. Both move downwards.
    const float from = CurStep == 2 ? HandTipPosY : HandTipPosY + 400;
    const float to = CurStep == 2 ? HandTipPosY - 400 : HandTipPosY;
    hand->SetLocalPosition({hand->localPosition().x, from, hand->localPosition().z});
    engine::Tween::MoveLocalY(hand, to, 1.0f).SetLoops(-1);
}

void ComOpeBaseChangeAirChip::RegisterTemplate() {
    const std::string path = engine::Format(ToolPrefabPath, OpeTypeName(OpeType::ChangeAirChip));
    engine::Resources::RegisterTemplate(path, [] {
        auto* root = engine::GameObject::Create("Ope_Tool_ChangeAirChip");
        engine::GameObject::Create("Tool", root->transform());
        auto* tool = root->AddComponent<ComOpeBaseChangeAirChip>();
        // The mark lets touches through, so a finger can drag the filter beneath it.
        ui::Node mark = ui::Panel("TipCanvas").Size(140, 140).Alpha(0.0f).BlocksRaycasts(false);
        mark.Add(ui::Image("Mark").Size(140, 140).Color("#FFD24A88").RaycastTarget(false));
        ui::Node bar = ui::Image("CurProgressBar").Size(420, 36).Pos(0, 470).Color("#33333399").RaycastTarget(false);
        bar.With<GameProgressBar>();
        mark.go()->transform()->SetParent(root->transform(), false);
        // As a child of the mark, the bar moves with it and shares its alpha.
        bar.go()->transform()->SetParent(mark.go()->transform(), false);
        tool->TipCanvas = mark.Get<engine::CanvasGroup>();
        tool->CurProgressBar = bar.Get<GameProgressBar>();
        return root;
    });
}
