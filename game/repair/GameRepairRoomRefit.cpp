// The repair room in refit mode: the car is built out of sight, the refit screen is made once the model
// is ready, the car drops into place and the screen's panels slide in.
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "game/frame/GameManager.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/platform/GameKestraEvent.h"
#include "game/repair/GameCarHandler.h"
#include "game/repair/GameRefitUiControl.h"
#include "game/repair/GameRepairRoomManager.h"
#include "game/state/CarData.h"
#include "game/state/GameData.h"

namespace {

// This is local to CarRoot_Refit. The model stays this far below the room while its parts are
// created, so no half-built car is seen.
constexpr glm::vec3 kHiddenPos{0.0f, -10.5f, 0.0f};
constexpr glm::vec3 kDropFrom{0.0f, 0.5f, 0.0f};
constexpr float kDropTime = 0.4f;
constexpr double kAfterDrop = 0.3;

// Does nothing when there is no GameManager or it has no event system, so each exit of the routine
// below may call it unconditionally.
void EnableEvents(bool pEnable) {
    if (!GameManager::Instance) return;
    if (engine::EventSystem* events = GameManager::Instance->CurEventSystem.Get()) events->SetEnabled(pEnable);
}

}  // namespace

engine::Routine GameRepairRoomManager::ProcessStartRefit() {
    co_await ArrivalPose();
    const std::shared_ptr<CarData> car = GameData::CurCar;
    if (!car) {
        // This exit has to leave the room usable by itself: the lines that clear WaitSceneInit and
        // turn input on for a normal visit lie further down and are not reached.
        SetCamDragEnable(true, true);
        GameManager::WaitSceneInit = false;
        EnableEvents(true);
        co_return;
    }
    // atoll reads the leading digits of the type, so "1203" is sent as 1203 and a type that starts
    // with a letter is sent as 0.
    GameKestraEvent::SendEvent(GameRefitUiControl::RefitEvent,
                               {{"carid", static_cast<int64_t>(std::atoll(car->Type.c_str()))}, {"gameresult", int64_t{0}}});

    const std::string path = engine::Format(GameCarHandler::CarPrefabPath, car->Type);
    auto prefab = engine::Resources::Load<engine::Template>(path);
    // A missing template, a failed instance and a model without a GameCarHandler all end as a null
    // handler, so the one check below covers all three.
    engine::GameObject* model = prefab ? engine::Instantiate(prefab, CarRoot_Refit.Get()) : nullptr;
    CarHandler_Refit = model ? model->GetComponentInChildren<GameCarHandler>() : nullptr;
    if (!CarHandler_Refit) {
        engine::LogError("GameRepairRoomManager -> 改装车模型不存在 " + path);
        co_await LeaveAfterLoading();
        co_return;
    }
    CarHandler_Refit->InitCar(car, false, 64);
    CarHandler_Refit->transform()->SetLocalPosition(kHiddenPos);
    CarHandler_Refit->transform()->SetLocalScale(glm::vec3(1.0f));
    if (GameManager::Instance) GameManager::Instance->CurCarHandler = CarHandler_Refit.Get();
    CarHandler_Refit->InitEngine();

    while (CarHandler_Refit && !CarHandler_Refit->Inited()) co_await engine::NextFrame();
    // Reached when the handler reports Inited, or when it has been destroyed during the wait. The
    // screen is created before WaitSceneInit is cleared, so it already exists when the scene
    // counts as ready.
    JubDialogManager::CreateNewDialog(RefitScreenPath, false, false);
    GameManager::WaitSceneInit = false;
    if (GameManager::InLoading) {
        // The first load of a run waits for the loading screen's start button.
        EnableEvents(true);
        while (GameManager::InLoading) co_await engine::NextFrame();
        // Input goes off again so that no tap lands during the drop; it comes back once the panels
        // have been told to show.
        EnableEvents(false);
    }

    // The waits above span many frames, so the handler is read afresh from its reference instead
    // of being kept in a raw pointer from before them.
    GameCarHandler* handler = CarHandler_Refit.Get();
    if (!handler) co_return;
    handler->transform()->SetLocalScale(glm::vec3(1.0f));
    handler->transform()->SetLocalPosition(kDropFrom);
    // OutBack runs past its target, so the car sinks slightly below 0 and comes back up within the
    // drop time.
    engine::Tween::MoveLocalY(handler->transform(), 0.0f, kDropTime).SetEase(engine::Ease::OutBack);
    // The two waits add up: 0.4 s for the drop and 0.3 s of rest, so the panels start 0.7 s after
    // the car is let go.
    co_await engine::Seconds(kDropTime);
    co_await engine::Seconds(kAfterDrop);

    if (GameRefitUiControl::Instance) GameRefitUiControl::Instance->ShowRefitUis();
    EnableEvents(true);
    m_Phase = "refit";
    co_await StartFtue();
}
