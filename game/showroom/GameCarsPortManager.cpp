/*
 * Runs one show port at a time: it fills the panel from the port's state, swaps the car model when
 * the selection moves, and handles unlocking, collecting earnings and leaving for the refit
 * screen. The static port map and SelectIndex are the shared state, and SelectedPort joins them
 * for nearly all the other methods. Awake registers the instance, Start subscribes the events and
 * launches SetUpRoutine, and button clicks then arrive through OnBtnClickEvent. Changes of state
 * end in InitUI, which redraws the whole panel, while the routines hide the layers and the drag
 * surface until the new car is in place.
 */
#include "game/showroom/GameCarsPortManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Parse.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scenes.h"
#include "engine/gestures/PitchYawOrbit.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frame/ComFlyIconTool.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameOperationControl.h"
#include "game/frame/framework/JubCurrencyBarControl.h"
#include "game/market/GameCarMsgItem.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubEvents.h"
#include "game/frame/framework/JubKeys.h"
#include "game/platform/GameKestraEvent.h"
#include "game/platform/JubAdsBtnRv.h"
#include "game/platform/JubAnalysisManager.h"
#include "game/progression/GameTaskControl.h"
#include "game/repair/GameCarHandler.h"
#include "game/repair/GameRepairRoomManager.h"
#include "game/repair/GameUsedCarItem.h"
#include "game/showroom/GameRefitCarListPopup.h"
#include "game/showroom/GameRefitEarningsControl.h"
#include "game/showroom/ShowroomCommon.h"
#include "game/state/GameData.h"

engine::Ref<GameCarsPortManager> GameCarsPortManager::Instance;
// Static, so the selection outlives the component: a later visit opens on the same port unless
// Start forces another or the static reset sets it back to 0.
int GameCarsPortManager::SelectIndex = 0;
engine::Event<> GameCarsPortManager::CurHandTipAc;

namespace {
std::map<int, std::shared_ptr<CarRefitPort>> g_ports;

// The initializer exists for its side effect, registering the reset. Emptying g_ports there
// matters because AllCarRefitPortDic rebuilds from GameData just when the map is empty; ports left
// over would keep pointing at the old rows.
[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] {
        GameCarsPortManager::Instance.Reset();
        GameCarsPortManager::SelectIndex = 0;
        GameCarsPortManager::CurHandTipAc.Clear();
        g_ports.clear();
    });
    return true;
}();

constexpr float kFadeTime = 0.1f;
constexpr float kSlideTime = 0.2f;
constexpr float kSlideX = 5.0f;
// Where a new model waits, out of sight, while it builds.
constexpr float kBuildDepth = 100.0f;

void FadeLayers(std::vector<std::string> names, bool touch, float alpha, float time) {
    JubEvents::SetListCanvasAlphaAc.Raise(names, touch, alpha, time);
}

// Scene references may be unset. This helper and SetText skip a null one, so a panel that lacks a
// part still shows the rest.
void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}
}  // namespace

// ---- Show ports ------------------------------------------------------------------------------------------

std::map<int, std::shared_ptr<CarRefitPort>>& GameCarsPortManager::AllCarRefitPortDic() {
    // Built on first use and then reused. With no show rows the map stays empty, so the next call
    // scans the list again.
    if (!g_ports.empty()) return g_ports;
    std::vector<std::shared_ptr<CarSpaceGld>> rows;
    for (const auto& row : GameData::Instance().AllCarSpaceGldList)
        if (row && row->carSpaceType == CarSpaceType::Show) rows.push_back(row);
    // Ports are numbered by their place after sorting, not by the row's own Index: rows with Index
    // 3 and 7 become ports 0 and 1. SelectNextCar and the seat bar depend on this gapless
    // numbering from 0. Rows with equal Index keep their list order.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->Index < b->Index; });
    for (size_t k = 0; k < rows.size(); ++k) {
        auto port = std::make_shared<CarRefitPort>();
        port->Index = static_cast<int>(k);
        port->spaceGld = rows[k];
        // A row marked UnLock opens without a purchase. The test for -1 leaves a port that is
        // already empty (0) or occupied (1) as it was.
        if (rows[k]->UnLock && port->State() == -1) port->SetState(0);
        g_ports[port->Index] = port;
    }
    return g_ports;
}

std::shared_ptr<CarRefitPort> GameCarsPortManager::SelectedPort() {
    auto& ports = AllCarRefitPortDic();
    auto it = ports.find(SelectIndex);
    return it == ports.end() ? nullptr : it->second;
}

std::shared_ptr<CarData> GameCarsPortManager::CarOrEmpty(const CarRefitPort& port) {
    // Returns the car of an occupied port, and repairs the port on the way: state 1 with no car
    // behind it drops to 0, so the InitUI that follows offers the empty panel instead of a blank
    // one.
    if (port.State() != 1) return nullptr;
    auto car = port.Car();
    if (!car) port.SetState(0);
    return car;
}

// ---- Waking, start and the set-up -------------------------------------------------------------------------

void GameCarsPortManager::Awake() {
    // Without a GameManager the scene was entered directly, so scene 0 is loaded instead. Instance
    // stays unset on this path, which is what makes Start return early and OnDestroy leave the
    // shared state alone.
    if (!GameManager::Instance) {
        engine::Runtime::Current().scenes().LoadSceneAsync(0, engine::LoadSceneMode::Single);
        engine::Destroy(this);
        return;
    }
    Instance.Reset(this);
}

void GameCarsPortManager::Start() {
    if (Instance.Get() != this) return;
    // Tutorial steps above 89100 and up to 89999 open on the second port: 89200 sets SelectIndex
    // to 1, while 89100 itself keeps the port chosen before.
    const int step = GameData::CurFtueStep.Get();
    // An index that names no port (no show rows, or fewer than the forced 1) leaves the panel empty with
    // the back button; Left and Right then step onto a real port.
    if (step > 89100 && step <= 89999) SelectIndex = 1;

    JubEvents::uiButtonClickEvent.Add(this, &GameCarsPortManager::OnBtnClickEvent);
    // The scene has its own touch surface; the shared one would cover its panel.
    GameManager::Instance->SetOperateEnable(false);
    JubEvents::MoveCanvasAc.Raise(JubKeys::AllCanvas, false, 0.2f);
    JubEvents::MoveCanvasAc.Raise(TopCenter_1, true, 0.2f);
    // The drag surface stays off until SetUpRoutine has finished its camera move, so a drag cannot
    // turn the orbit during the entrance.
    if (OpePanel) {
        OpePanel->gameObject()->SetActive(false);
        OpePanel->OnPressEvent.Add(this, &GameCarsPortManager::OnPress);
        OpePanel->OnDragEvent.Add(this, &GameCarsPortManager::OnDrag);
    }
    subscribed_ = true;
    SetUpVideoButton();
    BuildSeatBar();
    engine::StartRoutine(this, SetUpRoutine());
    CurHandTipAc.Add(this, &GameCarsPortManager::CurViewTips);
}

void GameCarsPortManager::OnDestroy() {
    // Start may have returned before subscribing, so the flag decides whether there is anything to
    // remove. The two events are static and outlive the scene; a handler left on them would be
    // called on a destroyed component.
    if (subscribed_) {
        JubEvents::uiButtonClickEvent.Remove(this, &GameCarsPortManager::OnBtnClickEvent);
        CurHandTipAc.Remove(this, &GameCarsPortManager::CurViewTips);
        if (OpePanel) {
            OpePanel->OnPressEvent.Remove(this, &GameCarsPortManager::OnPress);
            OpePanel->OnDragEvent.Remove(this, &GameCarsPortManager::OnDrag);
        }
        subscribed_ = false;
    }
    // A component that never became the Instance must neither clear another's registration nor
    // switch the shared touch surface back on.
    if (Instance.Identity() == this) {
        Instance.Reset();
        if (GameManager::Instance) GameManager::Instance->SetOperateEnable(true);
    }
    HideHandTip();
}

void GameCarsPortManager::SetUpVideoButton() {
    if (!BtnRv) return;
    BtnRv->RvKey = RvKey;
    BtnRv->AnalysisKey = RvKey;
    BtnRv->RvPlace = RvPlace;
    BtnRv->RvType = RvType;
    // The video can finish after the scene has closed. The callback holds a Ref and tests it, so a
    // late result is dropped instead of reaching a destroyed manager.
    engine::Ref<GameCarsPortManager> self(this);
    BtnRv->OnRewardAc = [self](bool success) {
        if (self) self->OnRvResult(success);
    };
    BtnRv->OnRvClickAc = [](bool) {};
}

void GameCarsPortManager::BuildSeatBar() {
    SeatStateImage.clear();
    if (!SeatStateParent) return;
    // Counting down keeps the remaining child indexes valid, since DestroyImmediate shortens the
    // list at once.
    for (int i = SeatStateParent->childCount() - 1; i >= 0; --i)
        engine::DestroyImmediate(SeatStateParent->GetChild(i)->gameObject());
    auto seat = engine::Resources::Load<engine::Template>(PrefabSeat);
    if (!seat) return;
    for (size_t k = 0; k < AllCarRefitPortDic().size(); ++k) {
        engine::GameObject* go = engine::Instantiate(seat, SeatStateParent.Get());
        go->SetName(engine::Format("Seat_{0}", k));
        // Seat k stands for port k. A prefab without an Image still adds a null entry, which
        // ShowSeats skips, so the later seats keep their numbers.
        SeatStateImage.emplace_back(go->GetComponent<engine::Image>());
    }
}

engine::Routine GameCarsPortManager::SetUpRoutine() {
    // The flag stays up while the selected port's car is built and drops before the wait on
    // InLoading. The panel layers are at alpha 0 meanwhile, so the InitUI call inside CarRoutine
    // fills them unseen.
    GameManager::WaitSceneInit = true;
    FadeLayers({ShowUiParent, LoadingUiParent, ControlUIParent}, false, 0.0f, 0.0f);
    engine::Transform* rig = leanPitchYaw ? leanPitchYaw->transform() : nullptr;
    if (rig) rig->SetLocalPosition(FirstPos);
    if (auto port = SelectedPort()) {
        if (auto car = CarOrEmpty(*port)) co_await CarRoutine(car);
    }
    GameManager::WaitSceneInit = false;
    co_await engine::Until([] { return !GameManager::InLoading; });

    if (rig && CarPortTran)
        engine::Tween::MoveLocal(rig, CarPortTran->position(), tAnimTime).SetEase(engine::Ease::OutExpo);
    // Started, not awaited: the tutorial runs beside the camera move and makes its own wait of
    // tAnimTime, while this routine goes on to show the panel.
    engine::StartRoutine(this, StartFtue());
    co_await engine::Seconds(tAnimTime);
    if (OpePanel) OpePanel->gameObject()->SetActive(true);
    FadeLayers({ShowUiParent}, true, 1.0f, kFadeTime);
    FadeLayers({ControlUIParent}, true, 1.0f, kFadeTime);
    InitUI();
}

// ---- The panel ---------------------------------------------------------------------------------------------

void GameCarsPortManager::InitUI() {
    // Everything that belongs to a state is switched off first, then the branch for the current
    // state turns its own parts on. That keeps parts of the previous port from lingering. BtnState
    // is indexed 0 for empty, 1 for occupied and 2 for locked; CarEmtyState is 0 for empty and 1
    // for locked.
    for (auto& group : BtnState) SetActive(group, false);
    for (auto& look : CarEmtyState) SetActive(look, false);
    ShowSeats();
    if (CarSpaceFullMsg) CarSpaceFullMsg->gameObject()->SetActive(false);
    SetActive(NoneEarningBg, false);
    SetActive(CarEmtySeat, false);
    SetActive(EarningBG, false);
    auto port = SelectedPort();
    if (!port) {
        SetActive(AllEarningBG, false);
        return;
    }
    switch (port->State()) {
        case -1:
            ShowLockedPort(*port);
            break;
        case 0:
            ShowEmptyPort();
            break;
        case 1:
            if (auto car = port->Car()) ShowOccupiedPort(car);
            break;
        default:
            break;
    }
    // Uncollected earnings are shown whatever the state, so they do not depend on a car still
    // standing on the port.
    SetEarningState(port->EarningsPrice() > 0);
    HideHandTip();
}

void GameCarsPortManager::ShowSeats() {
    for (size_t i = 0; i < SeatStateImage.size(); ++i) {
        engine::Image* seat = SeatStateImage[i].Get();
        if (!seat) continue;
        const bool selected = static_cast<int>(i) == SelectIndex;
        seat->SetColor(SeatStateColor[selected ? 1 : 0]);
        if (auto* rect = dynamic_cast<engine::RectTransform*>(seat->transform()))
            rect->SetSizeDelta(selected ? SelectedSeatSize : SeatSize);
    }
}

void GameCarsPortManager::ShowLockedPort(const CarRefitPort& port) {
    // Ports count from 0 but the label counts from 1: SelectIndex 0 reads #1.
    SetText(CarPaceSeatTxt, engine::Format(SeatFormat, SelectIndex + 1));
    SetActive(CarEmtyState[1], true);
    SetActive(CarEmtySeat, true);
    SetText(CarlockPriceTxt, JubKeys::GetStringStr(port.spaceGld->Money));
    // The Popularity shown here is the same value UnLockPort passes to LevelReached, so the title
    // and the check agree.
    SetText(CarLockTitleTxt, GameLocalization::Format(LockTitleFormat, port.spaceGld->Popularity));
    SetActive(BtnState[2], true);
}

void GameCarsPortManager::ShowEmptyPort() {
    SetText(CarPaceSeatTxt, engine::Format(SeatFormat, SelectIndex + 1));
    SetActive(CarEmtyState[0], true);
    SetActive(CarEmtySeat, true);
    SetActive(BtnState[0], true);
}

void GameCarsPortManager::ShowOccupiedPort(const std::shared_ptr<CarData>& carData) {
    const CarData& car = *carData;
    SetActive(EarningBG, car.IsRefit);
    // The cast drops the fraction before formatting: earnings of 12.9 show as 12.
    SetText(EarningsTxt, GameLocalization::Format(EarningsFormat, static_cast<int>(CarRefitPort::CarEarnings(car))));
    SetActive(BtnState[1], true);
    if (CarSpaceFullMsg) {
        CarSpaceFullMsg->gameObject()->SetActive(true);
        CarSpaceFullMsg->Init(carData);
    }
    // The video is offered once per car: OnRvResult sets IsEarnRV, and from then on the button
    // stays hidden for it.
    if (BtnRv) BtnRv->gameObject()->SetActive(!car.IsEarnRV);
    SetActive(NoneEarningBg, !car.IsRefit);
    GameKestraEvent::SendEvent(RefitKestraEvent,
                               {{"carid", static_cast<int64_t>(engine::ParseInt(car.Type))}, {"gameresult", int64_t{2}}});
}

void GameCarsPortManager::SetEarningState(bool show) {
    SetActive(AllEarningBG, show);
    if (!show) return;
    if (auto port = SelectedPort()) SetText(AllEarningsTxt, JubKeys::GetStringStr(port->EarningsPrice()));
}

void GameCarsPortManager::Update() {
    auto port = SelectedPort();
    if (!port) return;
    // Polled each frame so the amount follows the port as it grows. This branch can just turn the
    // display on; InitUI and ClickEarning turn it off.
    if (port->EarningsPrice() > 0) SetEarningState(true);
    if (port->State() != 1 || !EProgress) return;
    auto car = port->Car();
    // The bar shows the elapsed share of the current period, so a timer at half of EarningPeriod
    // fills it to 0.5. A car without a refit leaves the fill untouched.
    if (car && car->IsRefit) EProgress->SetFillAmount(port->EarningTimer() / CarRefitPort::EarningPeriod);
}

// ---- Buttons -----------------------------------------------------------------------------------------------

void GameCarsPortManager::OnBtnClickEvent(const std::string& pName) {
    // The event carries button names from the shared UI, so a name not listed here is ignored.
    // FtueRefitPart also calls this directly with RefitBtn to follow the same path as a click.
    if (pName == "LeftBtn") {
        SelectNextCar(-1);
    } else if (pName == "RightBtn") {
        SelectNextCar(1);
    } else if (pName == "SelectYesBtn") {
        JubDialogManager::CreatePopup<GameRefitCarListPopup>(CarListPath);
    } else if (pName == "RefitBtn") {
        GoToRefit();
    } else if (pName == "ClickEarningBtn") {
        ClickEarning();
    } else if (pName == "UnLockBtn") {
        UnLockPort();
    } else if (pName == "BackBtn") {
        GameManager::EnterScene(SceneId::CarsSell);
        GameRefitEarningsControl::UpdateRefitEaringStateAc.Raise();
    }
}

void GameCarsPortManager::GoToRefit() {
    auto port = SelectedPort();
    // The car and the scene type are handed over through statics, so both must be set before
    // EnterScene.
    GameData::CurCar = port ? port->Car() : nullptr;
    GameRepairRoomManager::CurSceneType = 1;
    GameManager::EnterScene(SceneId::Repair);
}

void GameCarsPortManager::ClickEarning() {
    auto port = SelectedPort();
    const float earned = port ? port->EarningsPrice() : 0.0f;
    if (earned > 0) {
        if (auto* gold = JubCurrencyBarControl::GetCurrencyBar(JubKeys::GoldKey)) {
            gold->AddValue(earned, true, GameData::Instance().ComFlyTime);
            if (AllEarningsTxt && gold->IconTrans)
                ComFlyIconTool::FlyIcon(JubKeys::GoldKey, AllEarningsTxt->transform()->position(),
                                        gold->IconTrans->position(), false);
        }
        // Cleared in the same call that pays out, so a second click finds 0 and pays nothing.
        port->SetEarningsPrice(0);
        GameTaskControl::UpdateDailyTaskAc.Raise(GameTaskType::ClickEarningCount);
    }
    SetEarningState(false);
}

void GameCarsPortManager::UnLockPort() {
    auto port = SelectedPort();
    if (!port || port->State() != -1) return;
    const CarSpaceGld& row = *port->spaceGld;
    // The level is checked before the gold, so a player short of both sees just the popularity
    // tip.
    if (!ShowroomCommon::LevelReached(row.Popularity)) {
        ShowroomCommon::ShowPopularityTip();
        return;
    }
    const float gold = JubKeys::GetCurrency(JubKeys::GoldKey);
    // Gold equal to the price is enough: with a price of 500, 500 passes and 499 opens the
    // shortage message. FreeUnlockStep waives this test alone; the deduction below still runs.
    if (gold < static_cast<float>(row.Money) && GameData::CurFtueStep.Get() != FreeUnlockStep) {
        ShowroomCommon::ShowLevelGold(gold, static_cast<float>(row.Money), JubKeys::GoldKey);
        return;
    }
    JubCurrencyBarControl::AddCurrency(JubKeys::GoldKey, -static_cast<float>(row.Money), true, 0.5f);
    port->SetState(0);
    InitUI();
    JubAnalysisManager::SendEvent(engine::Format(UnlockEvent, SelectIndex));
}

void GameCarsPortManager::OnRvResult(bool success) {
    if (!success) return;
    if (BtnRv) BtnRv->gameObject()->SetActive(false);
    auto port = SelectedPort();
    auto car = port ? port->Car() : nullptr;
    if (car) {
        // The flag must be set before InitUI, because ShowOccupiedPort reads it to decide whether
        // the video button comes back.
        car->IsEarnRV = true;
        GameData::Instance().SaveCarRecord();
    }
    InitUI();
}

// ---- Switching ports and the car on display ---------------------------------------------------------------

void GameCarsPortManager::SelectNextCar(int step) {
    const int count = static_cast<int>(AllCarRefitPortDic().size());
    if (count == 0) return;
    MoveLeft = step < 0;
    // Wraps at both ends. With 3 ports, a step of -1 from 0 gives -1 and then 2, and a step of 1
    // from 2 gives 3 and then 0. Any overshoot lands on the end port, so this is meant for single
    // steps.
    int n = SelectIndex + step;
    if (n < 0) n = count - 1;
    if (n >= count) n = 0;
    SelectIndex = n;
    FadeLayers({ShowUiParent}, false, 0.0f, 0.0f);
    if (OpePanel) OpePanel->gameObject()->SetActive(false);
    engine::StartRoutine(this, SwitchRoutine());
}

engine::Routine GameCarsPortManager::SwitchRoutine() {
    FadeLayers({LoadingUiParent}, true, 1.0f, kFadeTime);
    co_await engine::Seconds(kFadeTime);
    if (engine::GameObject* old = CarItem.Get()) {
        engine::Ref<engine::GameObject> leaving(old);
        // A step to the left sends the old car to x = 5 and brings the new one in from -5, so both
        // travel the same way; a step to the right mirrors this.
        engine::Tween::MoveLocalX(old->transform(), MoveLeft ? kSlideX : -kSlideX, kSlideTime);
        engine::Tween::Scale(old->transform(), 0.0f, kSlideTime).OnComplete([this, leaving] {
            // CarRoutine may already have destroyed the old model, in which case there is nothing
            // left to do. The identity test keeps this callback from clearing CarItem once it
            // points at the new car.
            if (!leaving) return;
            if (CarItem.Identity() == leaving.Identity()) CarItem.Reset();
            engine::Destroy(leaving.Get());
        });
    }
    co_await engine::Seconds(kSlideTime);
    if (auto port = SelectedPort()) {
        if (auto car = CarOrEmpty(*port)) co_await CarRoutine(car);
    }
    // Lets the arriving car finish its slide before the loading layer fades out.
    co_await engine::Seconds(kSlideTime);
    FadeLayers({LoadingUiParent}, false, 0.0f, kFadeTime);
    co_await engine::Seconds(kFadeTime);
    if (OpePanel) OpePanel->gameObject()->SetActive(true);
    FadeLayers({ShowUiParent}, true, 1.0f, kFadeTime);
    // CarRoutine has refreshed the panel for an occupied port, but locked and empty ports skip it
    // and rely on this call.
    InitUI();
    SnapOrbit();
}

void GameCarsPortManager::DestroyCarItem() {
    if (engine::GameObject* old = CarItem.Get()) engine::DestroyImmediate(old);
    CarItem.Reset();
}

engine::Routine GameCarsPortManager::CarRoutine(std::shared_ptr<CarData> car) {
    DestroyCarItem();
    // Made under the holder, not at the root: a root made now would belong to the main scene and
    // outlive the showroom.
    GameUsedCarItem* item = ShowCarModels ? GameUsedCarItem::Create(CarPortTran.Get(), car, false, 64) : nullptr;
    if (!item) {
        InitUI();
        co_return;
    }
    // The routine keeps its own Ref because CarItem may be replaced by another CarRoutine while
    // this one is suspended. The car parameter is taken by value for a similar reason: it must
    // live across the waits.
    engine::Ref<engine::GameObject> model(item->gameObject());
    CarItem = model;
    // Parked 100 units below the holder until the handler reports Inited, so the half-built model
    // is not seen.
    model->transform()->SetLocalPosition(glm::vec3(0.0f, -kBuildDepth, 0.0f));
    engine::Ref<GameCarHandler> handler(model->GetComponentInChildren<GameCarHandler>(true));
    // Named: see engine/core/Routine.h on capturing lambdas inside co_await.
    auto inited = [handler] { return !handler || handler->Inited(); };
    co_await engine::Until(inited);
    // The wait may have outlived the model or the scene, so both are tested again before use.
    if (!model || !CarPortTran) co_return;
    engine::Transform* t = model->transform();
    t->SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    t->SetLocalPosition({MoveLeft ? -kSlideX : kSlideX, 0.0f, 0.0f});
    t->SetLocalScale(glm::vec3(0.0f));
    engine::Tween::Scale(t, 1.0f, kSlideTime);
    engine::Tween::MoveLocalX(t, 0.0f, kSlideTime);
    InitUI();
}

void GameCarsPortManager::CreateCar(const std::shared_ptr<CarData>& carData) {
    auto port = SelectedPort();
    if (!port || !carData || port->State() == 1) return;
    // The port is filled in before the routine starts, because CarRoutine ends in InitUI, which
    // reads the state and looks the car up through the port. The timer restarts so the new car
    // does not inherit a part-run period.
    port->SetState(1);
    port->SetEarningTimer(0);
    port->SetCarKey(std::to_string(carData->BuyCarNum));
    engine::StartRoutine(this, CarRoutine(carData));
}

engine::RoutineHandle GameCarsPortManager::CarCreateCorountine(engine::Routine routine) {
    return engine::StartRoutine(this, std::move(routine));
}

// ---- Turning the car ---------------------------------------------------------------------------------------

void GameCarsPortManager::OnPress(bool pressed, const engine::PointerEventData& data) {
    if (pressed) m_StartPoint = data.position;
}

void GameCarsPortManager::OnDrag(int, const engine::PointerEventData& data) {
    if (leanPitchYaw) leanPitchYaw->Rotate(data.position - m_StartPoint);
    // Moving the start point makes each drag turn by the change since the last event: a press at
    // 100, then drags to 110 and 115, turn by 10 and then 5.
    m_StartPoint = data.position;
}

void GameCarsPortManager::SnapOrbit() {
    if (!leanPitchYaw) return;
    // Goes to a nearby full turn instead of back to 0, so the orbit does not unwind several turns:
    // 370 has remainder 10 and becomes 360, 350 becomes 360, and 730 becomes 720. Exactly 180 goes
    // down to 0.
    auto snap = [](float angle) {
        const float r = std::fmod(angle, 360.0f);
        if (r == 0) return angle;
        return r > 180.0f ? angle - r + 360.0f : angle - r;
    };
    leanPitchYaw->SetPitch(snap(leanPitchYaw->pitch));
    leanPitchYaw->SetYaw(snap(leanPitchYaw->yaw));
}

// ---- The back-button hint ----------------------------------------------------------------------------------

void GameCarsPortManager::CurViewTips() {
    if (!BackBtn) return;
    if (!HandTip) {
        auto tip = engine::Resources::Load<engine::Template>(PrefabHandTip);
        if (!tip) return;
        HandTip.Reset(engine::Instantiate(tip, BackBtn->transform()->parent()));
    }
    // Scale 0 keeps the hint invisible until PulseBackBtn finishes. The tip shares the button's
    // parent, which is why the local position can be copied directly.
    HandTip->transform()->SetLocalScale(glm::vec3(0.0f));
    HandTip->SetActive(true);
    HandTip->transform()->SetLocalPosition(BackBtn->transform()->localPosition());
    engine::StartRoutine(this, PulseBackBtn());
}

engine::Routine GameCarsPortManager::PulseBackBtn() {
    constexpr float t = GameRefitEarningsControl::PulseTime;
    // Two beats, each growing to 1.5 and shrinking back, take four times PulseTime. The button is
    // tested again after each wait because the scene may close in between, and InitUI may have
    // removed the tip by the end.
    for (int i = 0; i < 2 && BackBtn; ++i) {
        engine::Tween::Scale(BackBtn->transform(), 1.5f, t);
        co_await engine::Seconds(t);
        if (!BackBtn) co_return;
        engine::Tween::Scale(BackBtn->transform(), 1.0f, t);
        co_await engine::Seconds(t);
    }
    if (HandTip) HandTip->transform()->SetLocalScale(glm::vec3(1.0f));
}

void GameCarsPortManager::HideHandTip() {
    if (HandTip) engine::Destroy(HandTip.Get());
    // Cleared after the destroy so that the next CurViewTips creates a fresh tip.
    HandTip.Reset();
}
