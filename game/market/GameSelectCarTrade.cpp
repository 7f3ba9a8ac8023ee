// The market-level scene's start, per-frame refill, button dispatch, changing and refilling cars,
// opening spaces, buying and leaving.
#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameOperationControl.h"
#include "game/frame/framework/JubCurrencyBarControl.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubEvents.h"
#include "game/frame/framework/JubKeys.h"
#include "game/frame/framework/JubTipMessage.h"
#include "game/frame/GameLocalization.h"
#include "game/market/GameCarSpaceItem.h"
#include "game/market/GameCurLevelPopup.h"
#include "game/market/GameCurVITAddPopup.h"
#include "game/market/GameSelectCarManager.h"
#include "game/platform/JubAdsBtnRv.h"
#include "game/progression/GameCurrencyNotEnoughPopup.h"
#include "game/repair/GameRepairRoomManager.h"
#include "game/repair/GameUsedCarItem.h"
#include "game/state/CarData.h"
#include "game/state/GameData.h"

namespace {
constexpr float kTipHeight = 300;
// Seconds between starting the unlock animation and taking the gold; the refill of the space
// starts at the same moment as the charge.
constexpr float kUnlockDelay = 1.0f;
constexpr float kUnlockFade = 0.3f;
const std::vector<std::string> kBuyUi = {"BuyUiParent"};

// The lambda takes an unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for non-ASCII bytes.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Sets up one video button. The same key serves playback and analytics, and the bool handed to the
// click callback is dropped because neither caller needs it. A null button is skipped, so a scene
// without one still starts.
void ConfigureRv(JubAdsBtnRv* button, const char* key, const char* place, std::function<void(bool)> reward,
                 std::function<void()> click) {
    if (!button) return;
    button->RvKey = key;
    button->AnalysisKey = key;
    button->RvPlace = place;
    button->RvType = "内容";
    button->OnRewardAc = std::move(reward);
    button->OnRvClickAc = [click = std::move(click)](bool) { click(); };
}
}  // namespace

// ---- Lifecycle ---------------------------------------------------------------------------------------------

void GameSelectCarManager::Start() {
    Instance.Reset(this);
    JubEvents::uiButtonClickEvent.Add(this, &GameSelectCarManager::OnBtnClickEvent);
    JubEvents::MoveCanvasAc.Raise("AllCanvas", false, 0.2f);
    JubEvents::MoveCanvasAc.Raise("TopCenter_1", true, 0.2f);
    if (OpePanel) {
        // The panel stays off while the spaces are built; ProcessStartGame shows it once loading
        // has ended, so no swipe can arrive before there is something to select.
        OpePanel->gameObject()->SetActive(false);
        OpePanel->OnPressEvent.Add(this, &GameSelectCarManager::OnPressEvent);
        OpePanel->OnDragEvent.Add(this, &GameSelectCarManager::OnDragEvent);
    }
    // The shared touch surface would lie over this scene's own.
    if (GameManager::Instance) GameManager::Instance->SetOperateEnable(false);
    // OnDestroy undoes the subscriptions and the input switch only if this was set, so an object
    // destroyed before Start removes nothing and leaves the shared input alone.
    subscribed_ = true;
    tCanSwitch = true;
    engine::StartRoutine(this, ProcessStartGame());

    // The buttons keep these callbacks and a video may end late, so each callback tests the
    // reference before touching the scene.
    engine::Ref<GameSelectCarManager> self(this);
    ConfigureRv(
        BtnRv_Change.Get(), "Buy_ChangeCar_rv", "内容_RV换车",
        [self](bool reward) {
            if (self) self->OnChangeCarRvResult(reward);
        },
        [self] {
            if (self) self->OnChangeCarClickRVBtn();
        });
    ConfigureRv(
        BtnRv_Refrush.Get(), "Buy_RefrushCar_rv", "内容_RV加速刷车",
        [self](bool reward) {
            if (self) self->OnRefrushCarRvResult(reward);
        },
        [self] {
            if (self) self->OnRefrushCarClickRVBtn();
        });
    CameraToCarSapceAc.Add(this, &GameSelectCarManager::SelectCarSpace);
    DebugChangeCarSpaceAc.Add(this, &GameSelectCarManager::ChangeCarSpace);

    // Levels count from zero but template names count from one: level 0 loads the template
    // numbered 1.
    const std::string market = engine::Format(MarketPrefab, CurLevel() + 1);
    if (auto prefab = engine::Resources::Load<engine::Template>(market))
        engine::Instantiate(prefab, transform());
    else
        engine::LogError("GameSelectCarManager -> 没有车市模板 " + market);
    // Until BuyCar sets this, Leave goes to the CarsSell scene instead of Repair.
    IsBuyCar = false;
}

void GameSelectCarManager::OnDestroy() {
    if (subscribed_) {
        JubEvents::uiButtonClickEvent.Remove(this, &GameSelectCarManager::OnBtnClickEvent);
        CameraToCarSapceAc.Remove(this, &GameSelectCarManager::SelectCarSpace);
        DebugChangeCarSpaceAc.Remove(this, &GameSelectCarManager::ChangeCarSpace);
        if (OpePanel) {
            OpePanel->OnPressEvent.Remove(this, &GameSelectCarManager::OnPressEvent);
            OpePanel->OnDragEvent.Remove(this, &GameSelectCarManager::OnDragEvent);
        }
        if (GameManager::Instance) GameManager::Instance->SetOperateEnable(true);
        subscribed_ = false;
    }
    // The tutorial switches input off and waits for a purchase that leaves the scene.
    if (inputOffByFtue_ && GameManager::Instance && GameManager::Instance->CurEventSystem)
        GameManager::Instance->CurEventSystem->SetEnabled(true);
    // Cleared only while it still points here; another manager may have registered itself before
    // this one is destroyed, and its entry must survive.
    if (Instance.Identity() == this) Instance.Reset();
}

// Refills empty spaces whose wait has run out and shows the countdown of the selected one. Nothing
// happens to the spaces until ProcessStartGame sets setUpDone_, because a refill needs the holder
// and marker lists complete.
void GameSelectCarManager::Update() {
    if (setUpDone_) {
        auto& list = GameCardDatas()[CurLevel()];
        const engine::DateTime now = engine::Clock::Now();
        for (size_t i = 0; i < list.size(); ++i) {
            const int seat = static_cast<int>(i);
            if (SpaceState(seat) != CarSpaceState::Empty) continue;
            // A space already being filled waits for its animation.
            if (animatingSeats_.contains(seat)) continue;
            const engine::DateTime timer = list[i].Timer();
            // The test is strict, so a timer equal to the current time still goes to the countdown
            // branch and the refill comes on a later frame.
            if (timer < now) {
                RefreshCar(seat, false);
            } else if (seat == SelectIndex && LockTxt) {
                // Minutes and seconds are separate parts padded to two digits: 9 minutes and 5
                // seconds left reads 09:05.
                const engine::TimeSpan left = timer - now;
                LockTxt->SetText(engine::Format("{0:D2}:{1:D2}", left.Minutes(), left.Seconds()));
            }
        }
    }
    // Outside the set-up test, so the stamina text also follows changes while the scene is still
    // loading.
    if (GameCurLevelPopup::RefreshVIT()) UpDateCurVITUI();
}

// ---- Buttons -----------------------------------------------------------------------------------------------

void GameSelectCarManager::OnBtnClickEvent(const std::string& pName) {
    if (pName == "AddVITBtn") {
        // The map answers its own button; this is the scene's.
        if (GameCurLevelPopup::Instance || ClickAddVIT) return;
        // Held until AddVITPopup ends; it blocks a second popup and also any stamina spending
        // behind the open one.
        ClickAddVIT = true;
        engine::StartRoutine(this, AddVITPopup());
    } else if (pName == "VitBtn_Change") {
        SpendAndRefresh(true);
    } else if (pName == "VitBtn_Refrush") {
        SpendAndRefresh(false);
    } else if (pName == "LeftBtn") {
        SelectNextCar(-1);
    } else if (pName == "RightBtn") {
        SelectNextCar(1);
    } else if (pName == "SelectYesBtn") {
        BuyCar();
    } else if (pName == "LockBtn") {
        LockCarSpace();
    } else if (pName == "BackBtn") {
        if (IsClick) return;
        IsClick = true;
        Leave();
    }
}

// Pays one stamina for a new car in the selected space. With change true it replaces the parked
// car and counts towards the reward; with false it fills an empty space and leaves the counter
// alone.
void GameSelectCarManager::SpendAndRefresh(bool change) {
    // A space that is animating (or a purchase) takes no stamina.
    if (ClickAddVIT || !tCanSwitch) return;
    ClickAddVIT = true;
    if (!GameCurLevelPopup::HasVIT()) {
        // ClickAddVIT stays set on this path; AddVITPopup releases it when the popup has gone. The
        // press itself is not repeated after a top-up.
        engine::StartRoutine(this, AddVITPopup());
        return;
    }
    GameCurLevelPopup::SpendVIT();
    bool reward = false;
    if (change) {
        // The counter runs from 0 to RVPlayedCount - 1 and then wraps. If RVPlayedCount is 5, a
        // stored 4 becomes 5, exceeds 4 and turns into 0, so every fifth change asks for the
        // reward car.
        int count = ChangeCarRVCount() + 1;
        if (count > RVPlayedCount - 1) count = 0;
        SetChangeCarRVCount(count);
        reward = count == 0;
    }
    RefreshCar(SelectIndex, reward);
    // Can be released at once: RefreshCar has cleared tCanSwitch for an existing space, and that
    // blocks further presses until the animation ends.
    ClickAddVIT = false;
    UpDateCurVITUI();
}

// A watched video moves the same counter as a stamina change, so both kinds add up towards one
// reward. A video without reward, or one ending while a space animates, changes nothing.
void GameSelectCarManager::OnChangeCarRvResult(bool reward) {
    if (!reward || !tCanSwitch) return;
    int count = ChangeCarRVCount() + 1;
    if (count > RVPlayedCount - 1) count = 0;
    SetChangeCarRVCount(count);
    RefreshCar(SelectIndex, count == 0);
}

void GameSelectCarManager::OnRefrushCarRvResult(bool reward) {
    if (reward && tCanSwitch) RefreshCar(SelectIndex, false);
}

void GameSelectCarManager::UpDateCurVITUI() {
    if (CurVITtxt)
        CurVITtxt->SetText(engine::Format("{0}/{1}", GameCurLevelPopup::CurLevelVITCount.Get(), GameCurLevelPopup::CurLevelVITMaxCount));
}

// Waits until the popup object is gone, then adds the stamina if its callback reported true. If
// the popup can't be created the wait is skipped and ClickAddVIT is still released.
engine::Routine GameSelectCarManager::AddVITPopup() {
    // Shared with the callback, so the flag outlives whichever of the popup and this routine ends
    // first.
    auto bought = std::make_shared<bool>(false);
    engine::Ref<GameCurVITAddPopup> popup(JubDialogManager::CreatePopup<GameCurVITAddPopup>(GameCurLevelPopup::VITAddPopupPath));
    if (popup) popup->CurAddVITAc.Add(this, [bought](bool value) { *bought = value; }, this);
    while (popup) co_await engine::NextFrame();
    if (*bought) {
        GameCurLevelPopup::CurLevelVITCount.Add(GameCurLevelPopup::CurLevelVITRVCount);
        UpDateCurVITUI();
    }
    ClickAddVIT = false;
}

// ---- Cars in spaces ----------------------------------------------------------------------------------------

void GameSelectCarManager::RefreshCar(int seat, bool Reward) {
    CarMarketItem* record = Record(seat);
    if (!record) return;
    tCanSwitch = false;
    GenerateCar(*record, Reward, CarTypeList());
    UpdateCar(seat);
}

void GameSelectCarManager::UpdateCar(int seat) { engine::StartRoutine(this, UpdateCarSpace(seat)); }

// Fills every empty space at once, without looking at its timer and without touching models or
// markers. A space becomes Full only if a car was generated; otherwise it stays Empty.
void GameSelectCarManager::ExitRefrushCar() {
    auto& list = GameCardDatas()[CurLevel()];
    const std::vector<std::string> types = CarTypeList();
    for (auto& record : list) {
        if (SpaceState(record.index) != CarSpaceState::Empty) continue;
        if (GenerateCar(record, false, types)) SetCarSpaceState(record.index, CarSpaceState::Full);
    }
}

void GameSelectCarManager::ChangeCarSpace(const std::string& Type, int Index) {
    const std::vector<std::string> types = CarTypeList();
    auto& list = GameCardDatas()[CurLevel()];
    if (types.empty() || std::find(types.begin(), types.end(), Type) == types.end() || Index < 0 ||
        Index >= static_cast<int>(list.size())) {
        engine::LogError("没有这台车或没有这个车位");
        return;
    }
    // A fresh item replaces the whole record, so nothing of the former offer, such as its timer,
    // carries over.
    CarMarketItem item;
    item.index = Index;
    GenerateCar(item, false, types, Type);
    list[static_cast<size_t>(Index)] = item;
    tCanSwitch = false;
    UpdateCar(Index);
}

// ---- Opening a space ---------------------------------------------------------------------------------------

void GameSelectCarManager::LockCarSpace() {
    const auto& rows = GameData::Instance().AllCarSpaceGldList;
    // A space that animates, or one already open, takes nothing.
    if (!tCanSwitch || SelectIndex < 0 || SelectIndex >= static_cast<int>(rows.size()) || !IsLockedSpace(SelectIndex)) return;
    const CarSpaceGld& row = *rows[static_cast<size_t>(SelectIndex)];
    const float gold = JubKeys::GetCurrency(JubKeys::GoldKey);
    if (gold < static_cast<float>(row.Money)) {
        GameCurrencyNotEnoughPopup::ShowLevelGold(gold, static_cast<float>(row.Money), JubKeys::GoldKey);
        return;
    }
    if (JubKeys::GetCurrency(JubKeys::PopKey) < static_cast<float>(row.Popularity)) {
        JubTipMessage::Show(GameLocalization::Get(engine::Format("txt_tip_notenough_{0}", Lower(JubKeys::PopKey))), JubKeys::PopKey,
                            kTipHeight);
        return;
    }
    // Set before the delay starts, so neither a second press nor a change of selection gets
    // through while the lock opens.
    tCanSwitch = false;
    if (LockParticle) LockParticle->Play();
    const int seat = SelectIndex;
    if (seat < static_cast<int>(GameCarSpaceItemList.size()) && GameCarSpaceItemList[static_cast<size_t>(seat)])
        GameCarSpaceItemList[static_cast<size_t>(seat)]->SetUnlockAnim();
    JubEvents::SetListCanvasAlphaAc.Raise(kBuyUi, false, 0.0f, kUnlockFade);
    const int money = row.Money;
    engine::Ref<GameSelectCarManager> self(this);
    // A tween with an empty update serves as a timer. Charge and refill share its callback, so a
    // scene destroyed during the delay does neither. The space's saved state changes later, when
    // CarModelAnim marks it Full or Empty.
    engine::Tween::Value(this, 0.0f, 1.0f, kUnlockDelay, [](float) {}).OnComplete([self, money, seat] {
        if (!self) return;
        JubCurrencyBarControl::AddCurrency(JubKeys::GoldKey, -static_cast<float>(money), true, 0.0f);
        self->RefreshCar(seat, false);
    });
}

// ---- Buying and leaving ------------------------------------------------------------------------------------

void GameSelectCarManager::BuyCar() {
    // A second press, or a press while a space animates, buys nothing.
    if (buying_ || !tCanSwitch) return;
    // The shared pointer is copied from the holder, which CarModelAnim destroys later in the
    // purchase; the car must outlive it.
    std::shared_ptr<CarData> car;
    if (SelectIndex >= 0 && SelectIndex < static_cast<int>(GameUsedCarItems.size()) && GameUsedCarItems[static_cast<size_t>(SelectIndex)])
        car = GameUsedCarItems[static_cast<size_t>(SelectIndex)]->m_SelfCarData;
    if (!car) {
        engine::LogError(engine::Format("GameSelectCarManager -> BuyCar: 车位 {0} 没有车", SelectIndex));
        return;
    }
    // Not redundant with tCanSwitch: CarModelAnim turns that back on before the scene is left, and
    // this flag still stops a second purchase.
    buying_ = true;
    m_InMoveCamAnim = true;
    // Counted before use, so the first car ever bought gets number 1 and the comparison with 1
    // below recognises it.
    SetAllCarSales(AllCarSales() + 1);
    if (AllCarSales() == 1 && GameData::CurFtueStep.Get() < 1) GameData::CurFtueStep.Set(1);
    car->BuyCarNum = AllCarSales();
    car->BuyTimeStamp = std::to_string(DateTimeToTimeStamp(engine::Clock::Now()));
    if (car->carAttrition)
        engine::LogError(engine::Format("GameSelectCarManager -> BuyCar: {0} {1}", car->carAttrition->CarPreparingNum,
                                        car->carAttrition->SellCarPriceRange));
    // The car leaves the offers in the same write that adds it to the owned cars.
    GameData& data = GameData::Instance();
    // Both levels of the dictionary use decimal strings as keys: level 0, space 2 is found under
    // "0" and then "2". Only an existing slot is emptied, and its key stays.
    if (data.SaveData)
        if (auto* level = data.SaveData->MarketCarDic.find(std::to_string(CurLevel())))
            if (auto* slot = level->find(std::to_string(SelectIndex))) *slot = nullptr;
    data.BuyCar(car);
    // MoveCarCamera renders the icon from this, so it has to be set before that routine starts.
    NowCarData = car;
    GameData::CurCar = car;
    GameRepairRoomManager::CurSceneType = 0;
    engine::StartRoutine(this, MoveCarCamera());
    tCanSwitch = false;
    IsBuyCar = true;
}

// After a purchase the way leads to Repair, where GameData::CurCar is already the new car;
// otherwise it leads back to CarsSell.
void GameSelectCarManager::Leave() {
    if (IsBuyCar) {
        GameManager::EnterScene(SceneId::Repair);
        IsClick = false;
    } else {
        GameManager::EnterScene(SceneId::CarsSell);
    }
}
