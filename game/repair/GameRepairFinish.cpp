// The end of a repair: the celebration, the counters and the first-repair story, the car's icon, the
// three-shot fly-by with the engine sound, and the outcome by the customer order that sent the car.
#include <iterator>
#include <memory>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game/frame/GameCarScreenImage.h"
#include "game/frame/GameManager.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubSoundManager.h"
#include "game/messages/ComDialogPopup.h"
#include "game/messages/MessageItem.h"
#include "game/platform/GameKestraEvent.h"
#include "game/platform/JubAnalysisManager.h"
#include "game/progression/GameTaskControl.h"
#include "game/repair/GameCarHandler.h"
#include "game/repair/GameEvaluatePopup.h"
#include "game/repair/GameRepairListPanel.h"
#include "game/repair/GameRepairRoomManager.h"
#include "game/state/CarData.h"
#include "game/state/GameConfig.h"
#include "game/state/GameData.h"

namespace {

// The star count is filled in, so a three-star car is reported as "Get_3_star_car".
constexpr const char* kStarEvent = "Get_{0}_star_car";
constexpr const char* kCelebrateSound = "_Sounds/sahua";
constexpr const char* kFuelEngineSound = "_Sounds/engine_01";
constexpr const char* kElectricEngineSound = "_Sounds/engine_02";
constexpr const char* kGuideEvent = "kestra_game_guide";
// Used both as the description in the guide event and as the place passed to ShowFtueLine, so
// changing it affects the two together.
constexpr const char* kDonePlace = "Ftue_整备完成";
constexpr const char* kDoneLine = "txt_ftue_repair_done_1";
constexpr const char* kRepairOrderWithEvaluation = "S_R8";

// The story a car type tells when it is repaired for the first time without an order.
struct StoryRow {
    const char* type;
    const char* group;
};
constexpr StoryRow kFirstRepairStories[] = {
    {"1004000", "S_Fat"},          {"1005000", "S_Fat_Fix_brz86"}, {"1007000", "S_Wuling_VS_AE86"},
    {"1009000", "S_Q-A_Corolla"},  {"1010000", "S_Old_Jatta2"},    {"1011000", "S_TuoHai_AE86"},
    {"1012000", "S_TuoHai_Civic"}, {"1018000", "S_Audi_A6"},       {"1021000", "S_Mustang"},
    {"1023000", "S_Dont_chat"},    {"1029000", "S_Shadow"},
};
// Find-car orders after which the player keeps the car.
constexpr const char* kKeptCarGroups[] = {"R_Car_sell", "S_Q-A_Corolla", "S_G63", "S_458"};

// Compares the text of the whole group name, so a longer name that merely begins with a listed one
// does not match.
bool KeepsCar(const std::string& group) {
    for (const char* g : kKeptCarGroups)
        if (group == g) return true;
    return false;
}

// A camera move between two entries of EndCamList, given by index, and its duration in seconds.
struct FlyShot {
    size_t from, to;
    float seconds;
};
// The hidden phone pays the order and closes; without it the order only ends.
engine::Routine FinishOrder() {
    if (ComDialogPopup* phone = ComDialogPopup::Instance.Get()) {
        co_await phone->ProcessFinishTask();
    } else {
        engine::LogError("GameRepairRoomManager -> 订单完成时没有消息弹窗");
        // Without the phone nobody else clears the order here, and a message left behind would
        // make the next repair count as that order.
        ComDialogPopup::CurMessage.reset();
    }
}

// Uses six poses and four seconds in all. The poses are pairs: the camera jumps to the first of
// each pair and glides to the second.
constexpr FlyShot kShots[] = {{0, 1, 1.0f}, {2, 3, 1.0f}, {4, 5, 2.0f}};

}  // namespace

void GameRepairRoomManager::CountRepair(const CarData& pCar) {
    GameData::AddRepairCarNume(pCar.Type);
    // The count is raised before it is read, so the first repair of a type reads 1 and queues its
    // story; later ones stop here.
    if (GameData::GetRepairCarNum(pCar.Type) != 1) return;
    for (const StoryRow& row : kFirstRepairStories)
        if (pCar.Type == row.type) GameManager::AddMessageInQue(row.group);
}

void GameRepairRoomManager::SendStarEvent(const CarData& pCar) {
    // A car without a rating is reported with 0 stars instead of being skipped.
    const int star = pCar.CarStar ? pCar.CarStar->Star : 0;
    JubAnalysisManager::SendEventByDic(engine::Format(kStarEvent, star), {{"Car_name", pCar.Type}});
}

// The car is taken by reference across suspensions, so the caller has to hold its pointer until
// the routine ends, as the awaiting callers here do.
engine::Routine GameRepairRoomManager::RenderCarIcon(const std::shared_ptr<CarData>& pCar) {
    GameCarScreenImage* capture = GameCarScreenImage::Create(pCar);
    // The Ref is tested again each frame, so the wait also ends when the capture object is
    // destroyed early or was never created.
    engine::Ref<GameCarScreenImage> ref(capture);
    while (ref && !ref->CreateFinished()) co_await engine::NextFrame();
}

engine::Routine GameRepairRoomManager::FlyBy() {
    m_InFlyBy = true;
    GameCarHandler* car = GameManager::Instance ? GameManager::Instance->CurCarHandler.Get() : nullptr;
    engine::Transform* cam = MainCam ? MainCam->transform() : nullptr;
    for (size_t i = 0; i < std::size(kShots); ++i) {
        const FlyShot& shot = kShots[i];
        // A missing pose ends the fly-by rather than failing. With four poses, the first two shots
        // play and the third stops the loop because index 5 is out of range.
        if (!cam || shot.to >= EndCamList.size() || !EndCamList[shot.from] || !EndCamList[shot.to]) break;
        engine::Transform* from = EndCamList[shot.from].Get();
        engine::Transform* to = EndCamList[shot.to].Get();
        if (i == 0) {
            // Set for the first shot only, so the later shots keep the same field of view. A pose
            // without a camera falls back to CameraView.
            auto* poseCam = from->GetComponent<engine::Camera>();
            MainCam->fieldOfView = (poseCam ? poseCam->fieldOfView : CameraView) * GameConfig::ScreenRatio;
        }
        // A hard cut to the start pose. Local values are copied, so camera and poses need parents
        // that share the same space.
        cam->SetLocalPosition(from->localPosition());
        cam->SetLocalEulerAngles(from->localEulerAngles());
        if (i == 0 && car) {
            // Ends the looping effect that ProgressFinished started on the car, just as the engine
            // sound and exhaust begin.
            if (car->FinishedParticle) car->FinishedParticle->Stop();
            const auto config = car->SelfData ? GameData::Instance().AllCarConfigurationDic.get(car->SelfData->Type) : nullptr;
            // A car without a configuration, or with CarType 0, gets the fuel engine sound; other
            // types get the electric one.
            const char* sound = config && config->CarType != 0 ? kElectricEngineSound : kFuelEngineSound;
            JubSoundManager::Instance()->PlayOnTarget(car->gameObject(), sound, SoundLayer::Main, false, 1.0f);
            car->SetGasTailEnable(true);
        }
        engine::Tween::MoveLocal(cam, to->localPosition(), shot.seconds).SetEase(engine::Ease::InOutQuad);
        engine::Tween::RotateLocal(cam, to->localEulerAngles(), shot.seconds).SetEase(engine::Ease::InOutQuad);
        // Waits exactly as long as both tweens run, so the next cut does not compete with a
        // movement still in progress.
        co_await engine::Seconds(shot.seconds);
    }
    // Also reached when the loop broke off early, so sound and exhaust do not stay on.
    if (car) {
        JubSoundManager::Instance()->StopOnTarget(car->gameObject());
        car->SetGasTailEnable(false);
    }
    m_InFlyBy = false;
}

engine::Routine GameRepairRoomManager::ShowEvaluation(const std::shared_ptr<CarData>& pCar) {
    m_Phase = "evaluate";
    auto* popup = JubDialogManager::CreatePopup<GameEvaluatePopup>(EvaluatePopupPath);
    if (!popup) {
        engine::LogError("GameRepairRoomManager -> 评估界面缺失 " + std::string(EvaluatePopupPath));
        // A missing popup only skips the rating; the caller carries on with the order and the
        // exit.
        co_return;
    }
    popup->SelfCar = pCar;
    // The player may turn the camera only while the rating is open; dragging is locked again once
    // the popup is gone.
    SetCamDragEnable(true, true);
    co_await WaitPopupGone(popup->gameObject());
    SetCamDragEnable(false, true);
}

engine::Routine GameRepairRoomManager::SettleOrder(const std::shared_ptr<CarData>& pCar) {
    // Holds its own pointer, because finishing the order can clear CurMessage while this routine
    // still reads the message.
    const std::shared_ptr<MessageItem> message = ComDialogPopup::CurMessage;
    if (!message) {
        if (GameData::CurFtueStep.Get() == CheckFtueStep1) {
            GameKestraEvent::SendEvent(kGuideEvent, {{"guideid", static_cast<int64_t>(CheckFtueStep1)},
                                                     {"guidedesc", std::string(kDonePlace)}});
            co_await ShowFtueLine(kDonePlace, kDoneLine);
        }
        co_await ShowEvaluation(pCar);
        co_return;
    }
    if (message->Type == PhoneMessageType::FindCar) {
        message->SelfCar = pCar;
        GameData& data = GameData::Instance();
        if (KeepsCar(message->DialogGroup)) {
            // Set before saving so that the saved record includes it. Star event and icon follow
            // here because ProgressFinished leaves them out for cars that came with an order.
            pCar->GetChanel = 1;
            data.SaveCarRecord();
            SendStarEvent(*pCar);
            co_await RenderCarIcon(pCar);
        } else if (data.SaveData && data.SaveData->AllCarDic.contains(std::to_string(pCar->BuyCarNum))) {
            data.SaveData->AllCarDic.erase(std::to_string(pCar->BuyCarNum));
            data.SaveCarRecord();
            GameData::AddSellCarNum(pCar->Type);
        }
        co_await FinishOrder();
    } else if (message->Type == PhoneMessageType::Repair) {
        if (message->DialogGroup == kRepairOrderWithEvaluation) co_await ShowEvaluation(pCar);
        co_await FinishOrder();
    }
}

engine::Routine GameRepairRoomManager::ProgressFinished() {
    if (m_Finishing) co_return;
    // Set before the first wait, so a second call during the sequence returns at once and nothing
    // is counted or paid twice.
    m_Finishing = true;
    m_Phase = "finish";
    // Keeps one car for the whole sequence, even if CurCar changes during the waits.
    const std::shared_ptr<CarData> car = GameData::CurCar;
    SetCamDragEnable(false, true);
    GameCarHandler* model = GameManager::Instance ? GameManager::Instance->CurCarHandler.Get() : nullptr;
    if (model && model->FinishedParticle) {
        model->FinishedParticle->loop = true;
        model->FinishedParticle->Play();
    }
    GameRepairListPanel::ShowOrHideUi(false);
    SlideSkipButton(false);
    if (!StartCamList.empty()) {
        // The callback shares ownership of the flag, so it can still write to it whenever the
        // camera arrives; the loop checks it once per frame.
        auto arrived = std::make_shared<bool>(false);
        ChangeCamPos(StartCamList[0].Get(), [arrived] { *arrived = true; }, CamMoveMaxTime);
        while (!*arrived) co_await engine::NextFrame();
    }
    co_await engine::Seconds(0.2);

    if (GameTaskControl::UpdateDailyTaskAc.Count() > 0) GameTaskControl::UpdateDailyTaskAc.Raise(GameTaskType::RepairCarCount);
    // Has to run before SettleOrder, which can clear CurMessage. Only cars without an order are
    // counted and reported here.
    if (car && !ComDialogPopup::CurMessage) {
        CountRepair(*car);
        SendStarEvent(*car);
        co_await RenderCarIcon(car);
    }
    JubSoundManager::Instance()->PlaySound(kCelebrateSound, SoundLayer::Main, false, nullptr, 1.0f, 0.0f);
    if (FinishedParticle) FinishedParticle->Play(true);
    co_await engine::Seconds(1.0);

    co_await FlyBy();
    // Without a car there is nothing to settle, but the room is still left.
    if (car) co_await SettleOrder(car);
    Leave();
}
