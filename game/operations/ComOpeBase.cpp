#include "game/operations/ComOpeBase.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventData.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameOperationControl.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubEvents.h"
#include "game/repair/GameCarHandler.h"
#include "game/state/CarData.h"
#include "game/state/GameData.h"
#include "game/state/OpeData.h"

ComOpeBase* ComOpeBase::Create(std::shared_ptr<CarData> pCar, std::shared_ptr<OpeData> pOpe,
                               engine::Transform* pParent) {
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
        engine::Destroy(go);
        return nullptr;
    }
    tool->SelfCar = std::move(pCar);
    tool->SelfOpe = std::move(pOpe);
    tool->CurStep = 0;
    tool->InitAssets();
    return tool;
}

void ComOpeBase::InitAssets() {
    if (!MoveRoot) MoveRoot = transform()->childCount() > 0 ? transform()->GetChild(0) : transform();
    if (!SelfAudio) {
        SelfAudio = GetComponent<engine::AudioSource>();
        if (!SelfAudio) SelfAudio = gameObject()->AddComponent<engine::AudioSource>();
    }
    if (!EffectAudio) {
        engine::GameObject* moving = MoveRoot->gameObject();
        EffectAudio = moving->GetComponent<engine::AudioSource>();
        if (!EffectAudio) EffectAudio = moving->AddComponent<engine::AudioSource>();
    }
    OnAudioMuteEvent(SoundLayer::Main, !GameData::EnableEffectMusic.Get());
    MainCam = engine::Camera::main();
    if (JubDialogManager::Instance) UiCam = JubDialogManager::Instance->UiCamera;
    if (GameManager::Instance) CurCarHandler = GameManager::Instance->CurCarHandler;

    if (UiCam && JubDialogManager::Instance && JubDialogManager::Instance->uiParent) {
        engine::Transform* root = JubDialogManager::Instance->uiParent.Get();
        const float rootY = UiCam->WorldToScreenPoint(root->position()).y;
        const float liftY = UiCam->WorldToScreenPoint(root->TransformPoint(glm::vec3(0, OffsetScreenY, 0))).y;
        OffsetScreenY = liftY - rootY;
    }
    LeanChild = engine::GameObject::Create(LeanChildName, transform());
    CreateHandTip();
}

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

void ComOpeBase::ProcessFinished() {
    Subscribe(false);
    if (HandTipAnim) engine::Destroy(HandTipAnim->gameObject());
}

void ComOpeBase::ProcessDestroy() {
    if (RegistOperate) Subscribe(false);
}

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
    if (pLayer != SoundLayer::Main) return;
    if (SelfAudio) SelfAudio->mute = pMute;
    if (EffectAudio) EffectAudio->mute = pMute;
}

void ComOpeBase::ProcessDrag(int /*pState*/, const engine::PointerEventData& /*pData*/) {}

void ComOpeBase::ProcessPress(bool /*pPress*/, const engine::PointerEventData& /*pData*/) {}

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
    if (!UiCam || !root) return pScreenPos;
    return root->InverseTransformPoint(UiCam->ScreenToWorldPoint(pScreenPos));
}

void ComOpeBase::ProcessMovePos(const glm::vec3& pScreenPos) {
    CurScreenPos = glm::vec3(pScreenPos.x, pScreenPos.y + OffsetScreenY, PosZ);
    if (MainCam && MoveRoot) MoveRoot->SetPosition(MainCam->ScreenToWorldPoint(CurScreenPos));
}
