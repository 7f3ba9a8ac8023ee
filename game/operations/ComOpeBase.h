#pragma once
// Base of the repair tools: one tool per operation of a car, made from "_OpeTool/Ope_Tool_{0}" by the
// repair room, driven by the shared touch surface, and destroyed by itself once the operation is done.
//
// Completion contract of every tool: when its work is done it raises JubEvents::OpeToolFinishedAc(car,
// operation) once, after its leave animation JubEvents::SwitchNextOpeAc once, and then destroys its own
// object. A tool destroyed from outside (the room's skip) raises neither.

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/frame/framework/SoundLayer.h"

namespace engine {
class Animator;
class AudioSource;
class Camera;
class GameObject;
class Transform;
class PointerEventData;
}  // namespace engine

class CarData;
class ComPaintHandler;
class GameCarHandler;
class OpeData;

class ComOpeBase : public engine::Component {
public:
    static constexpr const char* ToolPrefabPath = "_OpeTool/Ope_Tool_{0}";
    static constexpr const char* HandTipPrefabPath = "ComHandTip";
    static constexpr const char* LeanChildName = "LeanChild";

    std::shared_ptr<CarData> SelfCar;
    std::shared_ptr<OpeData> SelfOpe;
    int CurStep = 0;
    engine::Ref<GameCarHandler> CurCarHandler;
    engine::Ref<engine::Transform> MoveRoot;
    glm::vec3 ShowPos{0.0f}, ShowEulr{0.0f};
    glm::vec3 HidePos{0.0f}, HideEulr{0.0f};
    float PosZ = 0;
    bool RegistOperate = false;
    engine::Ref<engine::Camera> MainCam;
    engine::Ref<engine::Camera> UiCam;
    std::vector<engine::Ref<ComPaintHandler>> TargetHandlers;
    float OffsetScreenY = 100;
    glm::vec3 CurScreenPos{0.0f};
    float OffsetPosY = 0;
    float PaintBrushSize = 0.25f;
    float PaintFinishPercent = 0.9f;
    float PaintMaxPercent = 0.98f;
    float ShowFinishPercent = 0.89f;
    engine::Ref<engine::Animator> HandTipAnim;
    engine::Ref<engine::GameObject> LeanChild;
    float HandWaitTime = 3;
    engine::Ref<engine::AudioSource> SelfAudio;
    engine::Ref<engine::AudioSource> EffectAudio;
    float CompleteBrushRadius = 10000;
    bool WatchedRv = false;

    // The tool of `pOpe`'s type under `pParent`, set up but not yet shown; null with a log line when the
    // type has no tool template.
    static ComOpeBase* Create(std::shared_ptr<CarData> pCar, std::shared_ptr<OpeData> pOpe,
                              engine::Transform* pParent);

    virtual void InitAssets();
    virtual void ShowTool() {}
    virtual void HideTool() {}
    virtual void ProcessShowed();
    virtual void ProcessDestroy();
    virtual void ProcessStart();
    virtual void ProcessFinished();
    virtual void OnAudioMuteEvent(SoundLayer pLayer, bool pMute);
    virtual void ProcessDrag(int pState, const engine::PointerEventData& pData);
    virtual void ProcessPress(bool pPress, const engine::PointerEventData& pData);
    virtual void ProcessFinalPaint() {}
    virtual void ProcessForceFinish() {}
    virtual glm::vec3 GetUiScreenPos(const glm::vec3& pScreenPos, float pOffsetY);
    virtual glm::vec3 GetUiLocalPos(const glm::vec3& pScreenPos);
    virtual void ProcessMovePos(const glm::vec3& pScreenPos);
    // The finished tip and the hand tip's motion come with the tools themselves.
    virtual void ShowFinishedEffect() {}

    void OnDestroy() override;

private:
    void Subscribe(bool pOn);
    void CreateHandTip();
};
