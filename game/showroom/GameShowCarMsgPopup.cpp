/*
 * Shows the details of one owned car with a 3D model that can be turned, and carries out the
 * choices made there. SelfCar must be set before ProcessStart, which checks it through CanShow,
 * connects the drag panel and starts SetUpRoutine. That routine writes the texts, creates the rig
 * and waits for the model to be built. ClickChildBtn closes the popup for repair, remoulding and
 * selling, or switches between the normal and full-screen views. ClosePopup destroys the rig.
 */
#include "game/showroom/GameShowCarMsgPopup.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/gestures/PitchYawOrbit.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameOperationControl.h"
#include "game/frame/framework/JubEvents.h"
#include "game/frame/framework/JubKeys.h"
#include "game/repair/GameCarHandler.h"
#include "game/repair/GameEvaluateListItem.h"
#include "game/repair/GameRepairRoomManager.h"
#include "game/repair/GameUsedCarItem.h"
#include "game/showroom/GameAllCarsItem.h"
#include "game/showroom/GameAllCarsPopup.h"
#include "game/showroom/GameCarsPortManager.h"
#include "game/showroom/ShowCarItem.h"
#include "game/showroom/ShowroomCommon.h"
#include "game/state/GameData.h"

namespace {

constexpr const char* kYearKey = "txt_units_year";
constexpr const char* kKmKey = "txt_units_km";
constexpr int kModelTexSize = 64;
constexpr glm::vec3 kFirstChildTurn{0.0f, 45.0f, 0.0f};

// An unbound reference is skipped, so the callers need no checks of their own.
void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

// ---- Start and close ------------------------------------------------------------------------------------

void GameShowCarMsgPopup::ProcessStart() {
    JubPopupBase::ProcessStart();
    if (!CanShow()) {
        // Never shown: nothing to animate out, and no rig was made.
        DestroyPopup();
        return;
    }
    if (OpePanel) {
        OpePanel->OnPressEvent.Add(this, &GameShowCarMsgPopup::OnPress);
        OpePanel->OnDragEvent.Add(this, &GameShowCarMsgPopup::OnDrag);
    }
    // Has to come after CanShow, because ShowTexts dereferences SelfCar without a check.
    engine::StartRoutine(this, SetUpRoutine());
    SetActive(BackShowBtn, false);
}

// Finds the car by its BuyCarNum, turned into a string key. A null SelfCar, absent save data and a
// car the save does not hold end alike, in one log entry and false.
bool GameShowCarMsgPopup::CanShow() {
    if (!GameCarsPortManager::Instance) {
        engine::LogError(NoShowroomLog);
        return false;
    }
    const auto& save = GameData::Instance().SaveData;
    const auto owned = SelfCar && save ? save->AllCarDic.get(std::to_string(SelfCar->BuyCarNum)) : nullptr;
    if (!owned) {
        engine::LogError(NoCarLog);
        return false;
    }
    // The owned record, so what the buttons change is what the save file keeps.
    SelfCar = owned;
    return true;
}

void GameShowCarMsgPopup::ClosePopup() {
    // While handleBackEvent is false the request is ignored and the rig stays.
    if (!handleBackEvent) return;
    JubPopupBase::ClosePopup();
    if (ShowCarmre) engine::Destroy(ShowCarmre->gameObject());
    ShowCarmre.Reset();
    // Released without a Destroy of its own, since the model was created under the rig and goes
    // with it.
    CarItem.Reset();
}

// ---- Set-up ---------------------------------------------------------------------------------------------

void GameShowCarMsgPopup::ShowTexts() {
    const CarData& car = *SelfCar;
    // Switches the paired widgets: a clear car gets RemouldBtn and mark 2, any other gets
    // RepairBtn and mark 1.
    const bool ready = car.IsClear();
    SetActive(RemouldBtn, ready);
    SetActive(RepairBtn, !ready);
    SetActive(CarStates[0], car.IsSelect);
    SetActive(CarStates[1], !ready);
    SetActive(CarStates[2], ready);
    // RentState 1 and 3 share this mark and 2 has the next one; with another value both are off.
    SetActive(CarStates[3], car.RentState == 1 || car.RentState == 3);
    SetActive(CarStates[4], car.RentState == 2);

    const auto config = GameData::Instance().AllCarConfigurationDic.get(car.Type);
    if (LevelIcon) LevelIcon->SetSprite(ShowroomCommon::GradeSprite(car, false));
    SetText(destxt, config ? GameLocalization::Get(config->DesKey()) : std::string());
    SetText(NameText, ShowroomCommon::CarName(car));
    SetText(yearstxt, engine::Format("{0} {1}", car.AgeYears(), GameLocalization::Get(kYearKey)));
    SetText(kmtxt, engine::Format("{0} {1}", car.Mileage(), GameLocalization::Get(kKmKey)));
    SetText(TotalFunctionText, engine::Format("{0}%", car.ConditionPercent()));

    size_t i = 0;
    for (const char* key : JubKeys::CarScoreKeys) {
        if (i < gameEvaluateLists.size() && gameEvaluateLists[i]) {
            GameEvaluateListItem& bar = *gameEvaluateLists[i];
            bar.SelfCar = SelfCar;
            bar.InitUI(key, car.GetBaseScoreByType(key), car.GetAddScoreByType(key));
            bar.UpdateUI(0.0f);
        }
        // Counts on even when a slot is unset, so the bars keep their keys: with slot 1 missing,
        // the third key still goes to slot 2.
        ++i;
    }
    SetText(TotalPropertyText, std::to_string(GameAllCarsItem::CarScore(car)));
}

// Texts come first so they can be read while the model is built. If the rig, the model or its
// handler is missing, the routine ends early and the popup stays open with the texts.
engine::Routine GameShowCarMsgPopup::SetUpRoutine() {
    ShowTexts();
    GameCarsPortManager* showroom = GameCarsPortManager::Instance.Get();
    ShowCarItem* rig = showroom ? ShowCarItem::Create(showroom->transform(), SelfCar) : nullptr;
    if (!rig) co_return;
    ShowCarmre.Reset(rig);
    leanPitchYaw = rig->leanPitchYaw;
    GameUsedCarItem* model = GameUsedCarItem::Create(rig->tCarItemParent.Get(), SelfCar, false, kModelTexSize);
    if (!model) co_return;
    engine::Ref<engine::GameObject> item(model->gameObject());
    CarItem = item;
    if (item->transform()->childCount() > 0) item->transform()->GetChild(0)->SetLocalEulerAngles(kFirstChildTurn);
    engine::Ref<GameCarHandler> handler(item->GetComponentInChildren<GameCarHandler>(true));
    // Held lower by BuildDepth while it is being built, and moved back to zero once Inited is
    // true.
    if (handler) handler->transform()->SetLocalPosition(glm::vec3(0.0f, -BuildDepth, 0.0f));

    // A handler that has been destroyed also ends the wait, as when the popup closes during the
    // build; otherwise Inited would be called on an object that is gone.
    auto built = [handler] { return !handler || handler->Inited(); };
    co_await engine::Until(built);
    // Both are tested again, because the model may have disappeared during the wait.
    if (!item || !handler) co_return;
    handler->transform()->SetLocalPosition(glm::vec3(0.0f));
    ShowCarItem::MoveToCarLayer(item->transform());
    // Starts at size zero and grows to full size over PopInTime. m_CarShown is set as the growth
    // begins, not when it is over.
    item->transform()->SetLocalScale(glm::vec3(0.0f));
    engine::Tween::Scale(item->transform(), 1.0f, PopInTime);
    m_CarShown = true;
}

// ---- Buttons and views ----------------------------------------------------------------------------------

void GameShowCarMsgPopup::ClickChildBtn(const std::string& pName) {
    if (pName == "RepairBtn" || pName == "RemouldBtn") {
        GameAllCarsPopup::GameCarsPopuoCloseAc.Raise();
        ClosePopup();
        // Becomes CurSceneType: 0 for repair, 1 for remoulding.
        EnterRepairRoom(pName == "RepairBtn" ? 0 : 1);
    } else if (pName == "SellBtn") {
        GameAllCarsPopup::GameCarsPopuoCloseAc.Raise();
        ClosePopup();
        JubEvents::SellCarFinshedEvent.Raise(SelfCar);
    } else if (pName == "photograph") {
        engine::StartRoutine(this, FullScreenRoutine());
    } else if (pName == "BackShow") {
        engine::StartRoutine(this, NormalViewRoutine());
    }
}

// Moves the selection to this car: the previous current car loses IsSelect before this one gets
// it, and the record is saved only if the car changed. CurSceneType is set before the scene is
// entered, whether or not the car changed.
void GameShowCarMsgPopup::EnterRepairRoom(int pSceneType) {
    GameRepairRoomManager::CurSceneType = pSceneType;
    if (SelfCar && GameData::CurCar != SelfCar) {
        if (GameData::CurCar) GameData::CurCar->IsSelect = false;
        SelfCar->IsSelect = true;
        GameData::CurCar = SelfCar;
        GameData::Instance().SaveCarRecord();
    }
    GameManager::EnterScene(SceneId::Repair);
}

// The details disappear a frame before the back button appears, and NormalViewRoutine does the
// same in reverse. The rig is checked because set-up may have ended without one.
engine::Routine GameShowCarMsgPopup::FullScreenRoutine() {
    m_ScreenFull = true;
    if (ShowCarmre) ShowCarmre->SetCarmreVector(true);
    SetActive(CarMsgUIParent, false);
    co_await engine::NextFrame();
    SetActive(BackShowBtn, true);
}

engine::Routine GameShowCarMsgPopup::NormalViewRoutine() {
    m_ScreenFull = false;
    if (ShowCarmre) ShowCarmre->SetCarmreVector(false);
    SetActive(BackShowBtn, false);
    co_await engine::NextFrame();
    SetActive(CarMsgUIParent, true);
}

// ---- Turning --------------------------------------------------------------------------------------------

void GameShowCarMsgPopup::OnPress(bool pressed, const engine::PointerEventData& data) {
    if (pressed) m_StartPoint = data.position;
}

void GameShowCarMsgPopup::OnDrag(int /*state*/, const engine::PointerEventData& data) {
    // Movement since the last event, reversed: going from (100, 100) to (110, 95) gives (-10, 5).
    // The normal view then passes (10, 5) to Rotate and the full screen (5, -10).
    const glm::vec2 d = m_StartPoint - data.position;
    if (leanPitchYaw) leanPitchYaw->Rotate(m_ScreenFull ? glm::vec2(d.y, d.x) : glm::vec2(-d.x, d.y));
    // Moves the start along, so the next event measures its own step and not the whole drag again.
    m_StartPoint = data.position;
}
