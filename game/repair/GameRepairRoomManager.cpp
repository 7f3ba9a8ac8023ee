/*
 * Carries a visit from scene creation to exit. Awake claims Instance and switches off the shared
 * camera, Start finds the room's camera and subscribes to the event bus, ApplyMode starts the
 * routine for CurSceneType, and OnDestroy undoes the claims and subscriptions. Show mode is a
 * chain of routines: camera pose, car model, drive-in, then orbiting. During arrival, input is off
 * and WaitSceneInit holds the load; DriveIn releases it even when no car could be created.
 */
#include "game/repair/GameRepairRoomManager.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scenes.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "game/frame/GameManager.h"
#include "game/frame/SceneId.h"
#include "game/frame/framework/JubBackEventService.h"
#include "game/frame/framework/JubEvents.h"
#include "game/frame/framework/JubKeys.h"
#include "game/frame/framework/JubPopQue.h"
#include "game/lot/GameCarsSellManager.h"
#include "game/platform/JubAdsBtnRv.h"
#include "game/repair/GameCarHandler.h"
#include "game/repair/GameRefitUiControl.h"
#include "game/repair/GameRepairListPanel.h"
#include "game/state/CarData.h"
#include "game/state/GameConfig.h"
#include "game/state/GameData.h"

engine::Ref<GameRepairRoomManager> GameRepairRoomManager::Instance;
// 0 is repair, 1 refit, 2 show. It is static because callers choose the mode before the room
// exists.
int GameRepairRoomManager::CurSceneType = 0;
std::vector<OpeType> GameRepairRoomManager::FinishedOpes;
float GameRepairRoomManager::CameraView = 80;

namespace {

constexpr int kBarnListOrder = 100;
constexpr float kCarStartX = 10.0f;
constexpr float kDriveInTime = 0.75f;
constexpr float kWheelSpinTime = 0.7f;
// Six full turns (6 x 360), so setting the wheels to 0 at the end shows no jump.
constexpr float kWheelSpin = -2160.0f;
// Outlasts the 0.75 s drive and the 0.7 s wheel spin, so both are over when DriveIn returns.
constexpr double kAfterDriveIn = 0.85;

// The initializer runs once at start-up to register the reset. Its values must match the
// definitions above, so that a reset gives the same state as a fresh start.
[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] {
        GameRepairRoomManager::Instance.Reset();
        GameRepairRoomManager::CurSceneType = 0;
        GameRepairRoomManager::FinishedOpes.clear();
        GameRepairRoomManager::CameraView = 80;
    });
    return true;
}();

void SetEventSystem(bool pEnable) {
    if (!GameManager::Instance) return;
    if (engine::EventSystem* events = GameManager::Instance->CurEventSystem.Get()) events->SetEnabled(pEnable);
}

}  // namespace

// ---- Creation, start and destruction ----------------------------------------------------------------

void GameRepairRoomManager::Awake() {
    if (!GameManager::Instance) {
        // Started on its own: the game starts from its start-up scene instead.
        engine::Runtime::Current().scenes().LoadScene(static_cast<int>(SceneId::Init));
        // Instance has not been claimed, so OnDestroy returns at its first test and undoes
        // nothing.
        engine::Destroy(this);
        return;
    }
    Instance = this;
    JubBackEventService::Register(this);
    // The room's camera is the main camera while the room is loaded.
    if (engine::Camera* shared = GameManager::Instance->MainCam.Get(); shared && shared->enabled()) {
        shared->SetEnabled(false);
        // Remembered so that OnDestroy switches the shared camera on only if this room switched it
        // off.
        m_MainCamDisabled = true;
    }
}

void GameRepairRoomManager::Start() {
    SubscribeBus(true);
    // Looked up after Awake has disabled the shared camera; before that, the shared one could
    // still be found.
    MainCam = engine::Camera::main();
    // All canvases are hidden first, then the two the room needs come back; the other order would
    // hide these too.
    JubEvents::SetCanvasAlpha(JubKeys::AllCanvas, false, 0.0f, 0.0f);
    JubEvents::SetCanvasAlpha(TopCenterLayer, true, 1.0f, 0.0f);
    JubEvents::SetCanvasAlpha(RepairListLayer, true, 1.0f, 0.0f);
    if (SkipRvBtn) SkipRvBtn->transform()->SetLocalPosition({SkipBtnHiddenX, 0.0f, 0.0f});
    ApplyMode();
}

void GameRepairRoomManager::ApplyMode() {
    const bool refit = CurSceneType == 1;
    // A value other than 0, 1 or 2 leaves the environments as they are and starts no routine.
    if (CurSceneType == 0 || CurSceneType == 2 || refit) {
        if (Environment_Repair) Environment_Repair->SetActive(!refit);
        if (Environment_Refit) Environment_Refit->SetActive(refit);
    }
    if (BackBtn) BackBtn->SetActive(false);
    switch (CurSceneType) {
        case 0: engine::StartRoutine(this, ProcessStartRepair()); break;
        case 1: engine::StartRoutine(this, ProcessStartRefit()); break;
        case 2: engine::StartRoutine(this, ProcessShow()); break;
        default: break;
    }
}

void GameRepairRoomManager::OnDestroy() {
    if (Instance != this) return;
    if (GameRefitUiControl::Instance) GameRefitUiControl::Instance->CleanUi();
    JubBackEventService::Unregister(this);
    if (CamRotateEvent) {
        SubscribeTouch(false);
        engine::LogError(RemoveListenLog);
    }
    Instance.Reset();
    SubscribeBus(false);
    if (RoomUi) engine::Destroy(RoomUi.Get());
    if (m_MainCamDisabled && GameManager::Instance && GameManager::Instance->MainCam)
        GameManager::Instance->MainCam->SetEnabled(true);
    // Cleared only while it still points to this room's car, so a handler set by others survives.
    if (GameManager::Instance && GameManager::Instance->CurCarHandler == CarHandler_Repair.Get())
        GameManager::Instance->CurCarHandler.Reset();
    // The visit can end while a routine has input off; the event system belongs to GameManager and
    // would stay off.
    SetEventSystem(true);
}

void GameRepairRoomManager::SubscribeBus(bool pOn) {
    // Makes repeated calls harmless: without it a second subscribe would add the handlers twice.
    if (pOn == m_BusSubscribed) return;
    m_BusSubscribed = pOn;
    if (pOn) {
        JubEvents::OpeToolShowedAc.Add(this, [] {});
        JubEvents::OpeToolFinishedAc.Add(this, &GameRepairRoomManager::OnOpeFinishedEvent);
        JubEvents::SwitchNextOpeAc.Add(this, &GameRepairRoomManager::OnSwitchNextOpeEvent);
    } else {
        // The lambda added above cannot be named again, so it is removed by its owner.
        JubEvents::OpeToolShowedAc.Remove(this);
        JubEvents::OpeToolFinishedAc.Remove(this, &GameRepairRoomManager::OnOpeFinishedEvent);
        JubEvents::SwitchNextOpeAc.Remove(this, &GameRepairRoomManager::OnSwitchNextOpeEvent);
    }
}

bool GameRepairRoomManager::ProcessBackKeyEvent() {
    // Repair and show mode ignore the key; in refit mode the refit screen takes it as "BtnBack".
    if (CurSceneType == 1 && GameRefitUiControl::Instance) GameRefitUiControl::Instance->ClickChildBtn("BtnBack");
    return true;
}

// ---- Exits --------------------------------------------------------------------------------------------

void GameRepairRoomManager::BackToCarBarn() {
    GameData::CurCar.reset();
    // The next visit starts in repair mode unless the caller sets another; Leave keeps the mode as
    // it is.
    CurSceneType = 0;
    GameManager::EnterScene(SceneId::CarsSell);
    GameCarsSellManager::AddPop(std::make_shared<JubPopQue>(BarnListPopupPath, kBarnListOrder));
}

void GameRepairRoomManager::Leave() {
    m_Phase = "leaving";
    GameManager::EnterScene(SceneId::CarsSell);
    GameData::CurCar.reset();
}

engine::Routine GameRepairRoomManager::LeaveAfterLoading() {
    // Released before the loop, which would otherwise wait for a load that itself waits for the
    // scene. Input comes on as well because the loading screen may need a tap.
    GameManager::WaitSceneInit = false;
    SetEventSystem(true);
    while (GameManager::InLoading) co_await engine::NextFrame();
    Leave();
}

// ---- Arrival, car model and drive-in (every mode) ------------------------------------------------------

engine::Routine GameRepairRoomManager::ArrivalPose() {
    SetEventSystem(false);
    GameManager::WaitSceneInit = true;
    JubEvents::MoveCanvasAc.Raise(RepairListLayer, false, 0.3f);
    if (MainCam && !StartCamList.empty() && StartCamList[0]) {
        engine::Transform* pose = StartCamList[0].Get();
        MainCam->transform()->SetLocalPosition(pose->localPosition());
        MainCam->transform()->SetLocalEulerAngles(pose->localEulerAngles());
        auto* poseCam = pose->GetComponent<engine::Camera>();
        MainCam->fieldOfView = (poseCam ? poseCam->fieldOfView : CameraView) * GameConfig::ScreenRatio;
    }
    co_await engine::NextFrame();
}

engine::Routine GameRepairRoomManager::CreateCarModel(const std::shared_ptr<CarData>& pCar) {
    const std::string path = engine::Format(GameCarHandler::CarPrefabPath, pCar ? pCar->Type : std::string());
    auto prefab = engine::Resources::Load<engine::Template>(path);
    // On this path CarHandler_Repair is not set, which DriveIn takes as no car, so a failed load
    // does not block the visit.
    if (!prefab) {
        engine::LogError("GameRepairRoomManager -> 车模型预设不存在 " + path);
        co_return;
    }
    engine::GameObject* model = engine::Instantiate(prefab, CarRoot_Repair.Get());
    CarHandler_Repair = model->GetComponentInChildren<GameCarHandler>();
    if (!CarHandler_Repair) {
        engine::LogError("GameRepairRoomManager -> 车模型上没有 GameCarHandler " + path);
        co_return;
    }
    CarHandler_Repair->InitCar(pCar, false, 64);
    // Parked 10 units off along x; DriveIn brings it to 0.
    CarHandler_Repair->transform()->SetLocalPosition({kCarStartX, 0.0f, 0.0f});
    if (GameManager::Instance) GameManager::Instance->CurCarHandler = CarHandler_Repair.Get();
}

// The load is held until the car reports Inited; a car that is missing or destroyed ends the wait
// too.
engine::Routine GameRepairRoomManager::DriveIn() {
    while (CarHandler_Repair && !CarHandler_Repair->Inited()) co_await engine::NextFrame();
    GameManager::WaitSceneInit = false;
    if (GameManager::InLoading) {
        // The first load of a run waits for the loading screen's start button, which covers the room; with
        // input off it could never be tapped.
        SetEventSystem(true);
        while (GameManager::InLoading) co_await engine::NextFrame();
        SetEventSystem(false);
    }
    // Fetched after the waits, as the car may have been destroyed during them.
    GameCarHandler* car = CarHandler_Repair.Get();
    if (!car) co_return;
    engine::Tween::MoveLocalX(car->transform(), 0.0f, kDriveInTime).SetEase(engine::Ease::OutQuad);
    for (auto* hub : {&car->CreateRoot_WheelHub_1, &car->CreateRoot_WheelHub_2, &car->CreateRoot_WheelHub_3,
                      &car->CreateRoot_WheelHub_4}) {
        engine::GameObject* wheel = hub->Get();
        if (!wheel) continue;
        // The tween callbacks hold a reference they can test, so a wheel destroyed in mid-spin is
        // left alone.
        engine::Ref<engine::Transform> t(wheel->transform());
        engine::Tween::Value(wheel, 0.0f, kWheelSpin, kWheelSpinTime,
                             [t](float v) {
                                 if (t) t->SetLocalEulerAngles({v, 0.0f, 0.0f});
                             })
            .SetEase(engine::Ease::OutQuad)
            .OnComplete([t] {
                if (t) t->SetLocalEulerAngles(glm::vec3(0.0f));
            });
    }
    co_await engine::Seconds(kAfterDriveIn);
}

engine::Routine GameRepairRoomManager::ProcessShow() {
    co_await ArrivalPose();
    if (!GameData::CurCar) {
        SetCamDragEnable(true, true);
        GameManager::WaitSceneInit = false;
        co_return;
    }
    co_await CreateCarModel(GameData::CurCar);
    co_await DriveIn();
    // Dragging is set up before input returns, so the first touch can already turn the camera.
    SetCamDragEnable(true, true);
    SetEventSystem(true);
    if (BackBtn) BackBtn->SetActive(true);
    m_Phase = "show";
}
