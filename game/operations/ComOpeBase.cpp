/*
 * Carries the life cycle that the repair tools share. Create builds a tool and InitAssets finds
 * its cameras, sounds and hand pointer; ProcessStart then connects it to touch and mute events,
 * and ProcessFinished disconnects it. The leave goes through camera flights and hood movement
 * where needed and ends in EndTool, which hands over to the next operation. Those steps are
 * chained by callbacks that may arrive after the tool is gone, so they hold Refs and test them,
 * while delayed calls that capture the plain object are owned by an object that goes with it.
 */
#include "game/operations/ComOpeBase.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventData.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameOperationControl.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubEvents.h"
#include "game/frame/framework/JubSoundManager.h"
#include "game/operations/OperationTemplates.h"
#include "game/repair/GameRepairRoomManager.h"
#include "game/repair/GameCarHandler.h"
#include "game/state/CarData.h"
#include "game/state/GameData.h"
#include "game/state/OpeData.h"

ComOpeBase* ComOpeBase::Create(std::shared_ptr<CarData> pCar, std::shared_ptr<OpeData> pOpe,
                               engine::Transform* pParent) {
    // Registration comes before the lookup, which needs the template to be known. A null operation
    // still gives a path, the one for OpeType::None.
    OperationTemplates::Register();
    const std::string path = engine::Format(ToolPrefabPath, OpeTypeName(pOpe ? pOpe->Type : OpeType::None));
    auto prefab = engine::Resources::Load<engine::Template>(path);
    if (!prefab) {
        engine::LogError("ComOpeBase -> Create: 工具预设不存在！" + path);
        return nullptr;
    }
    engine::GameObject* go = engine::Instantiate(prefab, pParent);
    auto* tool = go->GetComponent<ComOpeBase>();
    if (!tool) {
        engine::LogError("ComOpeBase -> Create: 预设上没有工具组件 " + path);
        // The copy already sits under the parent, so it is removed before giving up.
        engine::Destroy(go);
        return nullptr;
    }
    tool->SelfCar = std::move(pCar);
    tool->SelfOpe = std::move(pOpe);
    tool->CurStep = 0;
    // Runs last, so that overrides of InitAssets can already read the car and the operation.
    tool->InitAssets();
    return tool;
}

void ComOpeBase::InitAssets() {
    // A MoveRoot set by the template is kept; otherwise the first child moves, or the tool itself
    // when it has no children.
    if (!MoveRoot) MoveRoot = transform()->childCount() > 0 ? transform()->GetChild(0) : transform();
    if (!SelfAudio) {
        SelfAudio = GetComponent<engine::AudioSource>();
        if (!SelfAudio) SelfAudio = gameObject()->AddComponent<engine::AudioSource>();
    }
    // The effect source sits on the moving part. When MoveRoot is the tool's own transform, this
    // lookup can return the same source as SelfAudio.
    if (!EffectAudio) {
        engine::GameObject* moving = MoveRoot->gameObject();
        EffectAudio = moving->GetComponent<engine::AudioSource>();
        if (!EffectAudio) EffectAudio = moving->AddComponent<engine::AudioSource>();
    }
    // Mute events are not subscribed until ProcessStart, so the current setting is applied by hand
    // here.
    OnAudioMuteEvent(SoundLayer::Main, !GameData::EnableEffectMusic.Get());
    MainCam = engine::Camera::main();
    if (JubDialogManager::Instance) UiCam = JubDialogManager::Instance->UiCamera;
    if (GameManager::Instance) CurCarHandler = GameManager::Instance->CurCarHandler;

    // Turns OffsetScreenY from local units of the UI root into screen pixels, in place: if 100
    // units span 50 pixels, it becomes 50. InitAssets must therefore run only once per tool.
    // Without a UI camera or root the number stays as it was.
    if (UiCam && JubDialogManager::Instance && JubDialogManager::Instance->uiParent) {
        engine::Transform* root = JubDialogManager::Instance->uiParent.Get();
        const float rootY = UiCam->WorldToScreenPoint(root->position()).y;
        const float liftY = UiCam->WorldToScreenPoint(root->TransformPoint(glm::vec3(0, OffsetScreenY, 0))).y;
        OffsetScreenY = liftY - rootY;
    }
    // Owns the hand pointer's delay, so that killing that delay leaves tweens on the tool's own
    // object alone.
    LeanChild = engine::GameObject::Create(LeanChildName, transform());
    CreateHandTip();
}

// The pointer is parented to the UI root, not to the tool, so destroying the tool does not take it
// along; ProcessFinished and OnDestroy remove it. Without a template HandTipAnim stays null and
// the hand tip methods do nothing.
void ComOpeBase::CreateHandTip() {
    auto prefab = engine::Resources::Load<engine::Template>(HandTipPrefabPath);
    if (!prefab) return;
    engine::Transform* parent =
        JubDialogManager::Instance ? JubDialogManager::Instance->uiParent.Get() : nullptr;
    engine::GameObject* tip = engine::Instantiate(prefab, parent);
    HandTipAnim = tip->GetComponentInChildren<engine::Animator>(true);
    tip->SetActive(false);
}

void ComOpeBase::ProcessShowed() {
    JubEvents::OpeToolShowedAc.Raise();
}

// The two branches must mirror each other: a handler added in one needs its removal in the other.
// RegistOperate records the state for ProcessDestroy.
void ComOpeBase::Subscribe(bool pOn) {
    GameOperationControl* control =
        GameManager::Instance ? GameManager::Instance->OperationControl.Get() : nullptr;
    if (pOn) {
        if (control) {
            control->OnDragEvent.Add(this, &ComOpeBase::ProcessDrag);
            control->OnPressEvent.Add(this, &ComOpeBase::ProcessPress);
        }
        GameManager::ForceOpeFinishAc.Add(this, &ComOpeBase::ProcessForceFinish);
        JubEvents::muteAudiEvent.Add(this, &ComOpeBase::OnAudioMuteEvent);
    } else {
        if (control) {
            control->OnDragEvent.Remove(this, &ComOpeBase::ProcessDrag);
            control->OnPressEvent.Remove(this, &ComOpeBase::ProcessPress);
        }
        GameManager::ForceOpeFinishAc.Remove(this, &ComOpeBase::ProcessForceFinish);
        JubEvents::muteAudiEvent.Remove(this, &ComOpeBase::OnAudioMuteEvent);
    }
    RegistOperate = pOn;
}

void ComOpeBase::ProcessStart() {
    Subscribe(true);
}

// Input stops here, before the leave animation, so touches no longer reach the tool while it moves
// away.
void ComOpeBase::ProcessFinished() {
    Subscribe(false);
    if (HandTipAnim) engine::Destroy(HandTipAnim->gameObject());
}

void ComOpeBase::ProcessDestroy() {
    // A tool destroyed in the middle of its work never reached ProcessFinished and is still
    // registered on static events that outlive it. After a normal finish the flag is false and
    // nothing is removed twice.
    if (RegistOperate) Subscribe(false);
}

// Tweens are killed before their owners are destroyed. The kill on LeanChild matters most: the
// pending call from ShowHandTip captures the plain tool pointer. An override must call this base
// version, or the pointer and the subscriptions stay behind.
void ComOpeBase::OnDestroy() {
    if (HandTipAnim) {
        engine::Tween::Kill(HandTipAnim->gameObject());
        engine::Destroy(HandTipAnim->gameObject());
    }
    if (LeanChild) {
        engine::Tween::Kill(LeanChild.Get());
        engine::Destroy(LeanChild.Get());
    }
    ProcessDestroy();
}

void ComOpeBase::OnAudioMuteEvent(SoundLayer pLayer, bool pMute) {
    // Mute changes of the other sound layers do not concern the tool's sources.
    if (pLayer != SoundLayer::Main) return;
    if (SelfAudio) SelfAudio->mute = pMute;
    if (EffectAudio) EffectAudio->mute = pMute;
}

void ComOpeBase::ProcessDrag(int /*pState*/, const engine::PointerEventData& /*pData*/) {}

void ComOpeBase::ProcessPress(bool /*pPress*/, const engine::PointerEventData& /*pData*/) {}

// pOffsetY is in local units of the UI root, so the point goes into that space, is lifted there
// and comes back to the screen. Without a UI camera or root the offset is added directly as
// pixels.
glm::vec3 ComOpeBase::GetUiScreenPos(const glm::vec3& pScreenPos, float pOffsetY) {
    engine::Transform* root =
        JubDialogManager::Instance ? JubDialogManager::Instance->uiParent.Get() : nullptr;
    if (!UiCam || !root) return pScreenPos + glm::vec3(0, pOffsetY, 0);
    glm::vec3 local = root->InverseTransformPoint(UiCam->ScreenToWorldPoint(pScreenPos));
    local.y += pOffsetY;
    return UiCam->WorldToScreenPoint(root->TransformPoint(local));
}

glm::vec3 ComOpeBase::GetUiLocalPos(const glm::vec3& pScreenPos) {
    engine::Transform* root =
        JubDialogManager::Instance ? JubDialogManager::Instance->uiParent.Get() : nullptr;
    // Without a UI camera or root the caller gets the screen point back unconverted.
    if (!UiCam || !root) return pScreenPos;
    return root->InverseTransformPoint(UiCam->ScreenToWorldPoint(pScreenPos));
}

void ComOpeBase::ProcessMovePos(const glm::vec3& pScreenPos) {
    // The tool is held above the finger: a touch at y 300 with an offset of 50 gives 350. The
    // incoming z is dropped, and PosZ sets the distance from the main camera.
    CurScreenPos = glm::vec3(pScreenPos.x, pScreenPos.y + OffsetScreenY, PosZ);
    if (MainCam && MoveRoot) MoveRoot->SetPosition(MainCam->ScreenToWorldPoint(CurScreenPos));
}

// ---- Finished tip -------------------------------------------------------------------------------------

void ComOpeBase::ShowFinishedEffect() {
    ShowFinishedTip(0);
}

void ComOpeBase::ShowFinishedTip(int pType) {
    OperationTemplates::Register();
    engine::GameObject* tip = JubDialogManager::CreateNewDialog(FinishedTipPath, false, false);
    auto* group = tip->GetComponent<engine::CanvasGroup>();
    // The type is a child index of the tip template; one out of range logs and removes the dialog
    // just created.
    if (pType < 0 || pType >= tip->transform()->childCount()) {
        engine::LogError(engine::Format("ComOpeBase -> ShowFinishedTip: 没有这个提示 {0}", pType));
        engine::Destroy(tip);
        return;
    }
    engine::Transform* child = tip->transform()->GetChild(pType);
    child->gameObject()->SetActive(true);
    child->SetLocalScale(glm::vec3(0.0f));
    if (pType == 0) {
        // This method is static and has no tool of its own, so the operation's name comes from the
        // room's current tool. Without one the text is formatted with an empty name.
        GameRepairRoomManager* room = GameRepairRoomManager::Instance.Get();
        ComOpeBase* current = room ? room->CurOpeBase.Get() : nullptr;
        const std::string name =
            current && current->SelfOpe ? GameLocalization::Get(current->SelfOpe->GetNameKey()) : std::string();
        if (auto* text = child->GetComponentInChildren<engine::Text>(true))
            text->SetText(GameLocalization::Format(FinishedTipFormat, name));
        JubSoundManager::Instance()->PlaySound(FinishedTipSound, SoundLayer::Main, false, nullptr, 1.0f, 0.0f);
    }
    // The tip outlives the tool and may itself be removed early, so the chain below holds only
    // Refs.
    engine::Ref<engine::GameObject> tipRef(tip);
    engine::Ref<engine::Transform> childRef(child);
    engine::Ref<engine::CanvasGroup> groupRef(group);
    // The tip grows in for 0.3 s, holds for 0.7 s, then doubles in size while fading for 0.3 s,
    // about 1.3 s in all.
    engine::Tween::Scale(child, 1.0f, 0.3f).SetEase(engine::Ease::OutBack).OnComplete([tipRef, childRef, groupRef] {
        if (!tipRef) return;
        engine::Tween::DelayedCall(tipRef.Get(), 0.7f, [tipRef, childRef, groupRef] {
            if (childRef) engine::Tween::Scale(childRef.Get(), 2.0f, 0.3f);
            auto destroy = [tipRef] {
                if (tipRef) engine::Destroy(tipRef.Get());
            };
            // The end of the fade destroys the tip. Without a CanvasGroup there is no fade to wait
            // for, so it goes at once.
            if (groupRef)
                engine::Tween::Alpha(groupRef.Get(), 0.0f, 0.3f).SetEase(engine::Ease::InQuad).OnComplete(destroy);
            else
                destroy();
        });
    });
}

// ---- Hand tip -----------------------------------------------------------------------------------------

void ComOpeBase::ShowHandTip(bool pEnable, float pDelay) {
    if (!HandTipAnim) return;
    engine::GameObject* hand = HandTipAnim->gameObject();
    if (!pEnable) {
        // Two owners are cleared: the hand object for its motion, and LeanChild for a delay still
        // running. Without the second, a pointer hidden during its delay would appear afterwards.
        engine::Tween::Kill(hand);
        if (LeanChild) engine::Tween::Kill(LeanChild.Get());
        hand->SetActive(false);
        return;
    }
    engine::Tween::DelayedCall(LeanChild.Get(), pDelay, [this] {
        if (!HandTipAnim) return;
        // The pointer is activated first, so StartHandTipMotion works on an active object.
        HandTipAnim->gameObject()->SetActive(true);
        StartHandTipMotion();
    });
}

void ComOpeBase::SetHandTipIdle(bool pIdle) {
    if (HandTipAnim) HandTipAnim->SetBool(HandTipIdleParam, pIdle);
}

engine::Transform* ComOpeBase::HandTipTransform() const {
    return HandTipAnim ? HandTipAnim->transform() : nullptr;
}

engine::GameObject* ComOpeBase::CreatePathNode(engine::Transform* pParent) {
    OperationTemplates::Register();
    auto prefab = engine::Resources::Load<engine::Template>(PathNodePath);
    // A null result can go straight into CollectPathVecs, which then returns no points.
    if (!prefab) return nullptr;
    engine::GameObject* node = engine::Instantiate(prefab, pParent);
    node->SetActive(false);
    return node;
}

std::vector<glm::vec3> ComOpeBase::CollectPathVecs(engine::GameObject* pPathNode, engine::Transform* pSpace) {
    std::vector<glm::vec3> points;
    if (!pPathNode) return points;
    engine::Transform* root = pPathNode->transform();
    // Only the first two groups count, joined into one path: groups of three and two points give
    // indexes 0 to 2 and 3 to 4. Without pSpace the points are world positions.
    for (int group = 0; group < 2 && group < root->childCount(); ++group) {
        engine::Transform* g = root->GetChild(group);
        for (int i = 0; i < g->childCount(); ++i) {
            engine::Transform* point = g->GetChild(i);
            point->gameObject()->SetActive(false);
            points.push_back(pSpace ? pSpace->InverseTransformPoint(point->position()) : point->position());
        }
    }
    return points;
}

// ---- Engine bay ---------------------------------------------------------------------------------------

bool ComOpeBase::EngineBayInPlace() const {
    GameRepairRoomManager* room = GameRepairRoomManager::Instance.Get();
    if (!room) return false;
    auto previous = room->GetOpeData(-1);
    // The operation's own finished flag is not enough; its type must also stand in the room's
    // FinishedOpes list.
    if (!previous || !OpeData::IsInNacelle(previous->Type) || !previous->IsFinished) return false;
    const auto& done = GameRepairRoomManager::FinishedOpes;
    return std::find(done.begin(), done.end(), previous->Type) != done.end();
}

engine::Transform* ComOpeBase::EngineBayPose() const {
    GameRepairRoomManager* room = GameRepairRoomManager::Instance.Get();
    if (!room) return nullptr;
    const size_t index = SelfCar && SelfCar->RearEngine() ? 1 : 2;
    // A rear-engine car needs at least two poses in the list and other cars three; a shorter list
    // gives null.
    return index < room->StartCamList.size() ? room->StartCamList[index].Get() : nullptr;
}

void ComOpeBase::ApproachEngineBay(std::function<void()> pPrepare) {
    GameRepairRoomManager* room = GameRepairRoomManager::Instance.Get();
    if (!room || EngineBayInPlace()) {
        if (pPrepare) pPrepare();
        return;
    }
    // The flight ends later, when the tool may have been destroyed; the Ref then reads null and
    // the preparation is dropped.
    engine::Ref<ComOpeBase> self(this);
    room->ChangeCamPos(
        EngineBayPose(),
        [self, pPrepare] {
            if (!self) return;
            // A car without a movable hood has nothing to wait for, so the preparation follows the
            // flight directly.
            if (self->CurCarHandler && self->CurCarHandler->ModHood)
                self->CurCarHandler->SetCoverOpen(true, pPrepare);
            else if (pPrepare)
                pPrepare();
        },
        GameRepairRoomManager::CamMoveMaxTime);
}

void ComOpeBase::LeaveEngineBay(float pDelay) {
    // The delay is owned by the tool's object, which is why it can capture the plain pointer; the
    // later steps switch to Refs.
    engine::Tween::DelayedCall(gameObject(), pDelay, [this] {
        GameRepairRoomManager* room = GameRepairRoomManager::Instance.Get();
        auto next = room ? room->GetOpeData(1) : nullptr;
        // Leaves camera and hood as they are for the next tool, whose ApproachEngineBay finds the
        // bay in place and skips the flight. Without a room there is nothing to fly, so the tool
        // ends too.
        if (!room || (next && OpeData::IsInNacelle(next->Type) && !next->IsFinished)) {
            EndTool();
            return;
        }
        engine::Ref<ComOpeBase> self(this);
        engine::Ref<GameRepairRoomManager> roomRef(room);
        // The second leg, run after the hood is closed. With no room or overview pose left it
        // still ends the tool, because otherwise SwitchNextOpeAc would never be raised.
        auto toOverview = [self, roomRef] {
            if (!self) return;
            if (!roomRef || roomRef->StartCamList.empty()) {
                self->EndTool();
                return;
            }
            roomRef->ChangeCamPos(
                roomRef->StartCamList[0].Get(),
                [self] {
                    if (self) self->EndTool();
                },
                GameRepairRoomManager::CamMoveMaxTime);
        };
        room->ChangeCamPos(
            EngineBayPose(),
            [self, toOverview] {
                if (!self) return;
                // SetCoverOpen calls toOverview when it is done; without a hood the second leg
                // starts directly.
                if (self->CurCarHandler && self->CurCarHandler->ModHood)
                    self->CurCarHandler->SetCoverOpen(false, toOverview);
                else
                    toOverview();
            },
            GameRepairRoomManager::CamMoveMaxTime);
    });
}

bool ComOpeBase::NextIsUnfinishedEngineBay() const {
    GameRepairRoomManager* room = GameRepairRoomManager::Instance.Get();
    auto next = room ? room->GetOpeData(1) : nullptr;
    // No room and no next operation both count as false.
    return next && OpeData::IsInNacelle(next->Type) && !next->IsFinished;
}

void ComOpeBase::EndTool() {
    // The event is raised before destruction is requested, so listeners run first. Callers should
    // do nothing with the tool after this call.
    JubEvents::SwitchNextOpeAc.Raise();
    engine::Destroy(gameObject());
}

// ---- Close-ups and screen points -----------------------------------------------------------------------

engine::Transform* ComOpeBase::CreateCameraPose(const glm::vec3& pWorldPos, const glm::quat* pWorldRot,
                                                bool pTurnForRear) {
    OperationTemplates::Register();
    const std::string path = engine::Format(CameraPosePath, OpeTypeName(SelfOpe ? SelfOpe->Type : OpeType::None));
    auto prefab = engine::Resources::Load<engine::Template>(path);
    // The car model root is needed as well as the template, since the pose is placed under it.
    if (!prefab || !CurCarHandler || !CurCarHandler->CarModelRoot) {
        engine::LogError("ComOpeBase -> CreateCameraPose: 镜头预设不存在！" + path);
        return nullptr;
    }
    engine::GameObject* pose = engine::Instantiate(prefab, CurCarHandler->CarModelRoot.Get());
    engine::Transform* root = pose->transform();
    root->SetPosition(pWorldPos);
    if (pWorldRot) root->SetRotation(*pWorldRot);
    // The half turn is added to the local angles after any world rotation was set, so it is
    // relative to the car model: a local yaw of 30 becomes 210.
    if (pTurnForRear && SelfCar && SelfCar->RearEngine())
        root->SetLocalEulerAngles(root->localEulerAngles() + glm::vec3(0, 180, 0));
    auto* cam = pose->GetComponentInChildren<engine::Camera>(true);
    if (!cam) {
        engine::LogError("ComOpeBase -> CreateCameraPose: 镜头预设里没有相机 " + path);
        engine::Destroy(pose);
        return nullptr;
    }
    // The camera only marks a pose for the room's flight and must not render itself.
    cam->SetEnabled(false);
    engine::Transform* node = cam->transform();
    GameRepairRoomManager* room = GameRepairRoomManager::Instance.Get();
    // Turns the hierarchy round: the camera node leaves the template first, and only then can the
    // template's root become its child, as the reverse order would form a loop. Destroying the
    // returned node therefore removes the whole template copy.
    node->SetParent(room ? room->transform() : nullptr, true);
    root->SetParent(node, true);
    return node;
}

void ComOpeBase::FlyTo(engine::Transform* pPose, std::function<void()> pDone) {
    GameRepairRoomManager* room = GameRepairRoomManager::Instance.Get();
    if (!room || !pPose) {
        if (pDone) pDone();
        return;
    }
    engine::Ref<ComOpeBase> self(this);
    room->ChangeCamPos(
        pPose,
        [self, pDone] {
            // pDone is dropped when the tool was destroyed during the flight, so callers may use
            // the tool inside it.
            if (self && pDone) pDone();
        },
        GameRepairRoomManager::CamMoveMaxTime);
}

glm::vec3 ComOpeBase::UiPointOver(const glm::vec3& pWorld) const {
    if (!MainCam || !UiCam) return glm::vec3(0.0f);
    glm::vec3 screen = MainCam->WorldToScreenPoint(pWorld);
    // WorldToScreenPoint puts the distance from the main camera into z. It is cleared because the
    // UI camera would read it as its own depth.
    screen.z = 0;
    return UiCam->ScreenToWorldPoint(screen);
}

engine::Transform* ComOpeBase::ToolUiParent() {
    GameRepairRoomManager* room = GameRepairRoomManager::Instance.Get();
    if (room && room->ToolUiRoot) return room->ToolUiRoot.Get();
    return JubDialogManager::Instance ? JubDialogManager::Instance->uiParent.Get() : nullptr;
}

void ComOpeBase::FinishAtOnce(const std::string& pWhy) {
    engine::LogError("ComOpeBase -> " + pWhy);
    // Waits before finishing, so a caller still in its setup returns first.
    engine::Tween::DelayedCall(gameObject(), EngineBayLeaveDelay, [this] {
        // Past every tool's last step: input is ignored from here.
        CurStep = 100;
        // The qualified call skips the tool's own override, whose finishing work may need the
        // parts this car lacks; only the subscriptions and the hand pointer are cleared.
        ComOpeBase::ProcessFinished();
        JubEvents::OpeToolFinishedAc.Raise(SelfCar, SelfOpe);
        // The wait has already passed, so the bay leave gets no further delay. Without a bay pose
        // the tool ends directly.
        if (SelfOpe && OpeData::IsInNacelle(SelfOpe->Type) && EngineBayPose())
            LeaveEngineBay(0.0f);
        else
            EndTool();
    });
}
