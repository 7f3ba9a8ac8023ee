#pragma once
// Base of the repair tools: one tool per operation of a car, made from "_OpeTool/Ope_Tool_{0}" by the
// repair room, driven by the shared touch surface, and destroyed by itself once the operation is done.
//
// Completion contract of every tool: when its work is done it raises JubEvents::OpeToolFinishedAc(car,
// operation) once, after its leave animation JubEvents::SwitchNextOpeAc once, and then destroys its own
// object. A tool destroyed from outside (the room's skip) raises neither.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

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
    static constexpr const char* FinishedTipPath = "_Popup/GameOpeFinishedTip";
    static constexpr const char* FinishedTipFormat = "txt_ope_finished";
    static constexpr const char* FinishedTipSound = "_Sounds/LevleUp_01";
    static constexpr const char* PathNodePath = "_OpeTool/GameOpePathNode";
    static constexpr const char* HandTipIdleParam = "IsIdle";
    // Seconds an engine-bay tool waits after its success before it leaves.
    static constexpr float EngineBayLeaveDelay = 0.5f;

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
    virtual void ShowFinishedEffect();

    // The tip over the screen: child 0 "<operation>完成!" for the running operation, 1 and 2 the bumper's
    // hit and miss. It lives on its own and outlives the tool.
    static void ShowFinishedTip(int pType);

    // ---- Hand tip ----
    // Enabling shows the pointer after pDelay seconds (owned by LeanChild) and starts its motion;
    // disabling cancels both and hides it.
    virtual void ShowHandTip(bool pEnable, float pDelay);
    // The pointer's motion once shown (a path over the car, a tap on a button); the tools choose it.
    virtual void StartHandTipMotion() {}
    void SetHandTipIdle(bool pIdle);
    engine::Transform* HandTipTransform() const;
    // A hidden copy of the path template under pParent, and its points in pSpace's local space (children 0
    // and 1 in that order; each point is hidden as it is read).
    static engine::GameObject* CreatePathNode(engine::Transform* pParent);
    static std::vector<glm::vec3> CollectPathVecs(engine::GameObject* pPathNode, engine::Transform* pSpace);

    // ---- Engine bay (the six engine-bay tools) ----
    // True when the previous operation was an engine-bay one finished in this visit, so the camera and the
    // open hood are already in place.
    bool EngineBayInPlace() const;
    // Bay pose 1 for a rear-engine car, 2 otherwise.
    engine::Transform* EngineBayPose() const;
    // Runs pPrepare at once when the bay is in place; otherwise flies to the bay pose, opens the hood and
    // runs pPrepare when the hood is open.
    void ApproachEngineBay(std::function<void()> pPrepare);
    // After pDelay: ends at once when the next operation is an unfinished engine-bay one (it skips its
    // approach); otherwise flies back to the bay pose, closes the hood, flies to the overview pose and ends.
    void LeaveEngineBay(float pDelay = EngineBayLeaveDelay);
    // True when the next operation is an unfinished engine-bay one, which takes over camera and open hood.
    bool NextIsUnfinishedEngineBay() const;
    // The last step of every tool: SwitchNextOpeAc, then the tool destroys its own object.
    void EndTool();

    // ---- Close-ups and screen points (engine-bay, filter and wheel tools) ----
    static constexpr const char* CameraPosePath = "_Car/_Car_Camera_{0}";
    // The operation's close-up "_Car/_Car_Camera_{0}" under the car model at pWorldPos (and pWorldRot when
    // given), turned round for a rear-engine car when pTurnForRear; returns its disabled camera's node, moved
    // under the room with the template below it. Null with a log line when the template is missing.
    engine::Transform* CreateCameraPose(const glm::vec3& pWorldPos, const glm::quat* pWorldRot, bool pTurnForRear);
    // The room's camera flight (at most 1.5 s); pDone runs at once without a room or a pose.
    void FlyTo(engine::Transform* pPose, std::function<void()> pDone);
    // The UI world point over a 3D world point: the main camera's screen point, back through the UI camera.
    glm::vec3 UiPointOver(const glm::vec3& pWorld) const;
    // Where the tools put their screen parts: the room's tool layer, else the UI root.
    static engine::Transform* ToolUiParent();
    // For a car that lacks what the tool works on: logs pWhy and, shortly after, counts the operation as
    // done and leaves (the engine-bay leave for the engine-bay types).
    void FinishAtOnce(const std::string& pWhy);

    void OnDestroy() override;

private:
    void Subscribe(bool pOn);
    void CreateHandTip();
};
