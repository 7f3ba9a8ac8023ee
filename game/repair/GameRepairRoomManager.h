#pragma once
// The repair room (scene 2): the car of the visit drives in and, by mode, has its repair operations
// played one tool after another (repair), opens the refit screen (refit) or is shown on a turntable
// (show). It owns the camera rig the tools and the refit screen use: the reference poses, the animated
// camera moves and the drag-to-orbit with momentum and idle turning. Callers set CurSceneType and
// GameData::CurCar before they enter the scene.

#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/frame/framework/IBackEventLister.h"
#include "game/state/OpeType.h"

namespace engine {
class Camera;
class GameObject;
class ParticleSystem;
class PitchYawOrbit;
class PointerEventData;
class Transform;
}  // namespace engine

class CarData;
class ComOpeBase;
class GameCarHandler;
class GameRefitUiItem;
class JubAdsBtnRv;
class OpeData;

class GameRepairRoomManager : public engine::Component, public IBackEventLister {
public:
    static constexpr const char* RepairListLayer = "RepairList";
    static constexpr const char* TopCenterLayer = "TopCenter_1";
    static constexpr const char* StartPopupPath = "_Popup/GameStartRepairPopup";
    static constexpr const char* EvaluatePopupPath = "_Popup/GameEvaluatePopup";
    static constexpr const char* DialogPopupPath = "_Popup/GameDialogPopup";
    static constexpr const char* BarnListPopupPath = "_Popup/GameCarBarnListPopup";
    static constexpr const char* RemoveListenLog = "移除监听移除监听移除监听1111";
    static constexpr const char* ChangeCamPosLog = "ChangeCamPosXXXXX ";
    static constexpr float SkipBtnHiddenX = -10;
    static constexpr float SkipBtnShownX = 310;
    static constexpr float CamMoveMaxTime = 1.5f;

    // ---- Fields, in the room's order ----
    static engine::Ref<GameRepairRoomManager> Instance;
    static int CurSceneType;
    engine::Ref<engine::ParticleSystem> FinishedParticle;
    engine::Ref<engine::Transform> CamRotateY;
    engine::Ref<engine::Transform> CamRotateX;
    engine::Ref<engine::PitchYawOrbit> CamRotateYaw;
    engine::Ref<engine::Camera> MainCam;
    int CurOpeIndex = 0;
    engine::Ref<ComOpeBase> CurOpeBase;
    std::vector<engine::Ref<engine::Transform>> StartCamList;
    std::vector<engine::Ref<engine::Transform>> EndCamList;
    std::vector<std::shared_ptr<OpeData>> CurOpeList;
    static std::vector<OpeType> FinishedOpes;
    engine::Ref<engine::Transform> CarRoot_Repair;
    engine::Ref<engine::Transform> CarRoot_Refit;
    engine::Ref<GameCarHandler> CarHandler_Repair;
    engine::Ref<GameCarHandler> CarHandler_Refit;
    engine::Ref<engine::GameObject> Environment_Repair;
    engine::Ref<engine::GameObject> Environment_Refit;
    engine::Ref<JubAdsBtnRv> SkipRvBtn;
    engine::Ref<engine::GameObject> BackBtn;
    // The room's layer of the UI, above the touch surface and below the popups; the tools put their
    // buttons there.
    engine::Ref<engine::Transform> ToolUiRoot;
    engine::Ref<engine::GameObject> RoomUi;
    // The room's own camera; it is the engine's main camera while the room is loaded.
    engine::Ref<engine::Camera> RoomCamera;
    static constexpr int CheckFtueStep1 = 20000;
    static constexpr int CheckFtueStep2 = 60000;
    static constexpr int CheckFtueStep3 = 87000;
    bool EnableAutoRotateCar = false;
    bool EnablePress = false;
    static float CameraView;
    glm::vec2 m_DragDelta{0.0f};
    bool m_DragLerp = false;
    bool CamRotateEvent = false;

    // ---- Queries the tools use ----
    // The operation at CurOpeIndex + pOffset, or null outside the list.
    std::shared_ptr<OpeData> GetOpeData(int pOffset) const;
    // Seconds a move to `pCamTrans` takes: distance x 0.5, at least 0.5, then at most pAnimTime.
    float CamMoveTime(engine::Transform* pCamTrans, float pAnimTime) const;

    // ---- Camera rig ----
    void ChangeCamPos(engine::Transform* pCamTrans, std::function<void()> pEndAc, float pAnimTime);
    static void SetCamViewByCurve(float pYaw, engine::Camera* pCam, bool pUseLerp);
    void SetCamDragEnable(bool pEnable, bool pAutoRotate);
    void ProcessUiDrag(int pState, const engine::PointerEventData& pData);
    void ProcessUiPress(bool pPress, const engine::PointerEventData& pData);
    void SetStartCamera(int pIndex);

    // ---- Exits and the all-cars popup ----
    void BackToCarBarn();
    void ProcessChangeCar(std::shared_ptr<CarData> /*pCar*/) {}
    void SetStartBtnState(int /*pState*/) {}
    bool ProcessBackKeyEvent() override;

    // ---- Repair start and operation sequence ----
    engine::Routine ProcessStartRepair();
    engine::Routine ProcessSkipRepair();
    bool ShowOpeTools();
    void TryShowTools(bool pIsStart);
    void OnOpeFinishedEvent(std::shared_ptr<CarData> pCar, std::shared_ptr<OpeData> pOpe);
    void OnSwitchNextOpeEvent();
    void OnSkipRvResEvent(bool pSuccess);

    // ---- End of a repair ----
    engine::Routine ProgressFinished();

    // ---- Refit mode and the refit tutorial ----
    static constexpr const char* RefitScreenPath = "_Popup/GameRefitUiControl";
    static constexpr int RefitFtueStep = 90000;
    static constexpr int RefitFtueDoneStep = 100000;
    engine::Routine ProcessStartRefit();
    engine::Routine StartFtue();
    // The tutorial's refit item, hand popup and narrator while it runs.
    engine::Ref<GameRefitUiItem> FtueItem;
    engine::Ref<engine::GameObject> FtueHand;
    engine::Ref<engine::GameObject> FtueDialog;

    // ---- What the front end and the tests read ----
    // "start", "tools", "finish", "evaluate", "leaving": where the visit is.
    const char* Phase() const { return m_Phase; }
    bool InFlyBy() const { return m_InFlyBy; }

    // Registers the scene's builder and the room's templates (idempotent).
    static void RegisterScene();

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    engine::Routine ProcessShow();
    engine::Routine ArrivalPose();
    engine::Routine CreateCarModel(const std::shared_ptr<CarData>& pCar);
    engine::Routine DriveIn();
    engine::Routine ShowIntroduction(const std::shared_ptr<CarData>& pCar);
    engine::Routine WaitPopupGone(engine::GameObject* pPopup);
    // The tutorial's narrator says one line (as written, not looked up) and waits for the player's tap.
    engine::Routine ShowFtueLine(const char* pPlace, const char* pLine);
    engine::Routine RenderCarIcon(const std::shared_ptr<CarData>& pCar);
    engine::Routine FlyBy();
    engine::Routine SettleOrder(const std::shared_ptr<CarData>& pCar);
    engine::Routine ShowEvaluation(const std::shared_ptr<CarData>& pCar);
    void ApplyTutorialCar();
    void SendRepairEvent(const CarData& pCar);
    void ShowSkipButton();
    void SlideSkipButton(bool pShow);
    void CountRepair(const CarData& pCar);
    void SendStarEvent(const CarData& pCar);
    void Leave();
    // For a visit that cannot go on: releases the loading screen and leaves once the load has ended.
    engine::Routine LeaveAfterLoading();
    void SubscribeBus(bool pOn);
    void SubscribeTouch(bool pOn);
    void ApplyMode();

    const char* m_Phase = "start";
    bool m_InFlyBy = false;
    bool m_Finishing = false;
    bool m_BusSubscribed = false;
    bool m_MainCamDisabled = false;
};
