// The market-level scene's view: the set-up that places cars, holders, markers and list rows behind the
// loading screen, the camera that glides from space to space, swipes, the drive-off and roll-in of a
// space, the steps after a purchase and the info panel of the selected space.
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameOperationControl.h"
#include "game/frame/framework/JubEvents.h"
#include "game/frame/framework/JubSoundManager.h"
#include "game/market/CarIconWait.h"
#include "game/market/GameCarMsgItem.h"
#include "game/market/GameCarSpaceItem.h"
#include "game/market/GameCarSpaceListItem.h"
#include "game/market/GameSelectCarManager.h"
#include "game/platform/JubAdsBtnRv.h"
#include "game/repair/GameCarHandler.h"
#include "game/repair/GameUsedCarItem.h"
#include "game/state/CarData.h"
#include "game/state/GameData.h"

namespace {
constexpr const char* kCarSound = "_Sounds/car";
constexpr const char* kCameraState = "CameraAnim";
constexpr const char* kSoldText = "txt_market_space_sold";
// Used for the reward countdown text when the configuration has no row for it.
constexpr int kRefrushCountDefault = 5;
constexpr float kFadeTime = 0.1f;
constexpr float kBuyFade = 0.3f;
constexpr float kDriveOff = 10.0f;
constexpr float kDriveOffTime = 0.7f;
constexpr float kRollInTime = 1.0f;
constexpr float kNodAngle = -0.3f;
// How long a space stays empty after its car has gone, before Update may refill it.
constexpr int kEmptyMinutes = 10;
const std::vector<std::string> kBuyUi = {"BuyUiParent"};

// Two overloads: one switches an object itself, the other the object that carries a component.
// Both ignore null, so optional interface parts need no test at the call.
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
void Show(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}
void PlayCarSound() {
    if (JubSoundManager* sound = JubSoundManager::Instance()) sound->PlaySound(kCarSound, SoundLayer::Main);
}
}  // namespace

// Spaces stand in a row along x. With a start of 1 and a distance of 4, space 2 lies at x = 9.
// Models, markers and the camera all use this, so they stay aligned.
glm::vec3 GameSelectCarManager::SpacePosition(int seat) const {
    return {carSpaceposX + carSpaceDistance * static_cast<float>(seat), 0.0f, 0.0f};
}

void GameSelectCarManager::FadeBuyUi(bool on, float time) {
    JubEvents::SetListCanvasAlphaAc.Raise(kBuyUi, on, on ? 1.0f : 0.0f, time);
}

// A car model for a car, or an empty holder that keeps the space's place in the list.
GameUsedCarItem* GameSelectCarManager::MakeHolder(int seat, const std::shared_ptr<CarData>& car) {
    GameUsedCarItem* item = car ? GameUsedCarItem::Create(CarTrans.Get(), car, false, CarTexSize) : nullptr;
    if (item) {
        if (item->transform()->childCount() > 0) item->transform()->GetChild(0)->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    } else {
        auto* holder = engine::GameObject::Create(engine::Format(EmptyHolderName, seat));
        holder->transform()->SetParent(CarTrans.Get(), false);
        item = holder->AddComponent<GameUsedCarItem>();
        // A car whose type has no model stays buyable from its holder.
        item->m_SelfCarData = car;
    }
    // Set for both kinds of holder; a caller that wants the car to roll in moves it back
    // afterwards.
    item->transform()->SetLocalPosition(SpacePosition(seat));
    item->transform()->SetLocalScale(glm::vec3(1.0f));
    return item;
}

// A handler that no longer exists counts as finished, as does an empty list; otherwise one
// destroyed model would keep the loading screen up for good.
bool GameSelectCarManager::InitedAll(const std::vector<engine::Ref<GameCarHandler>>& handlers) const {
    for (const auto& handler : handlers)
        if (handler && !handler->Inited()) return false;
    return true;
}

// ---- Set-up ------------------------------------------------------------------------------------------------

engine::Routine GameSelectCarManager::ProcessStartGame() {
    GameManager::WaitSceneInit = true;
    for (const char* group : {"BuyPriceParent", "SellPriceParent", "BuyUiParent"})
        JubEvents::SetListCanvasAlphaAc.Raise({group}, false, 0.0f, 0.0f);
    // The three lists grow together, one entry per record, and a failed marker or row is stored as
    // null. A space's index therefore means the same in all of them.
    GameCarSpaceItemList.clear();
    GameUsedCarItems.clear();
    GameCarSpaceLists.clear();
    auto rowTemplate = engine::Resources::Load<engine::Template>(ListItemPath);
    if (!rowTemplate) engine::LogError(std::string("GameSelectCarManager -> 缺少模板 ") + ListItemPath);

    // Copied: building a car model may not reshape the list, but a refill later may.
    const std::vector<CarMarketItem> records = GameCardDatas()[CurLevel()];
    for (const CarMarketItem& record : records) {
        const int i = record.index;
        GameUsedCarItem* holder = MakeHolder(i, record.carData);
        GameUsedCarItems.emplace_back(holder);
        // A record that holds a car gets a Full marker whatever state was saved for the space.
        const CarSpaceState state = record.carData ? CarSpaceState::Full : SpaceState(i);
        GameCarSpaceItem* marker = GameCarSpaceItem::Create(CarTrans.Get(), state);
        if (marker) marker->transform()->SetLocalPosition(SpacePosition(i));
        GameCarSpaceItemList.emplace_back(marker);
        GameCarSpaceListItem* row = nullptr;
        if (rowTemplate && CarSpaceUITran)
            if (engine::GameObject* go = engine::Instantiate(rowTemplate, CarSpaceUITran.Get())) {
                go->SetName(engine::Format(GameCarSpaceListItem::NameFormat, i + 1));
                row = go->GetComponent<GameCarSpaceListItem>();
            }
        if (row) row->Init(record, SpaceState(i));
        GameCarSpaceLists.emplace_back(row);
        // Models are built one after another: several building at once would make the loading screen's
        // frames long. The screen waits for all of them below.
        engine::Ref<GameCarHandler> building(holder ? holder->GetComponentInChildren<GameCarHandler>(true) : nullptr);
        while (building && !building->Inited()) co_await engine::NextFrame();
    }

    const int step = GameData::CurFtueStep.Get();
    // Two tutorial steps open on a particular space: 30020 on index 2 and 30010 on index 1. All
    // others begin at index 0, as does a level with too few spaces for the step.
    SelectIndex = step == 30020 ? 2 : (step == 30010 ? 1 : 0);
    if (SelectIndex >= static_cast<int>(GameUsedCarItems.size())) SelectIndex = 0;
    if (MainCam && !GameUsedCarItems.empty()) {
        // Placed directly rather than tweened, so the scene opens already looking at the selected
        // space. SelectNextCar glides to the same offset and angles.
        MainCam->transform()->SetLocalPosition(SpacePosition(SelectIndex) + CamOffsetPos);
        MainCam->transform()->SetLocalEulerAngles(CamRotatiomPos);
    }

    std::vector<engine::Ref<GameCarHandler>> handlers;
    for (const auto& holder : GameUsedCarItems)
        if (holder)
            for (auto* handler : holder->gameObject()->GetComponentsInChildren<GameCarHandler>(true)) handlers.emplace_back(handler);
    while (!InitedAll(handlers)) co_await engine::NextFrame();
    // Lowered before the wait on InLoading; the loading screen is held by this flag, so waiting
    // first would leave each side waiting for the other.
    GameManager::WaitSceneInit = false;
    setUpDone_ = true;
    while (GameManager::InLoading) co_await engine::NextFrame();

    BtnState(SelectIndex);
    Show(OpePanel.Get(), true);
    FadeBuyUi(true, kFadeTime);
    UpdateUIState();
    engine::StartRoutine(this, StartFtue());
}

// ---- Selection ---------------------------------------------------------------------------------------------

void GameSelectCarManager::SelectNextCar(int pDir) {
    const int next = SelectIndex + pDir;
    if (!tCanSwitch || next < 0 || next >= static_cast<int>(GameUsedCarItems.size())) {
        m_InMoveCamAnim = false;
        return;
    }
    m_InMoveCamAnim = true;
    SelectIndex = next;
    // Swipes stop here and resume halfway through the glide, when the timer below shows the panel
    // again.
    Show(OpePanel.Get(), false);
    FadeBuyUi(false, 0.0f);
    if (CamAnim) CamAnim->Play(kCameraState, -1, 0.0f);
    if (MainCam) {
        engine::Transform* cam = MainCam->transform();
        // The panel returns before the camera has arrived, so a new selection can begin during a
        // glide. Without this the old and new tweens would both drive the camera.
        engine::Tween::Kill(cam);
        engine::Ref<GameSelectCarManager> self(this);
        engine::Tween::MoveLocal(cam, SpacePosition(next) + CamOffsetPos, tAnimTime).SetEase(engine::Ease::OutExpo);
        engine::Tween::RotateLocal(cam, CamRotatiomPos, tAnimTime).SetEase(engine::Ease::OutQuad).OnComplete([self] {
            if (self) self->m_InMoveCamAnim = false;
        });
    }
    UpdateUIState();
    engine::Ref<GameSelectCarManager> self(this);
    // Half the glide time: with tAnimTime at 0.6 seconds the interface returns after 0.3. It fades
    // in while the slow end of the camera's movement still runs.
    engine::Tween::Value(this, 0.0f, 1.0f, tAnimTime * 0.5f, [](float) {}).OnComplete([self] {
        if (!self) return;
        self->FadeBuyUi(true, kFadeTime);
        PlayCarSound();
        // Reads the selection when the timer ends, so after two quick changes the arrows match the
        // latest space.
        self->BtnState(SelectIndex);
        Show(self->OpePanel.Get(), true);
    });
}

// Turns an absolute index into the offset that SelectNextCar expects; choosing the current space
// starts no animation.
void GameSelectCarManager::SelectCarSpace(int Index) {
    if (Index != SelectIndex) SelectNextCar(Index - SelectIndex);
}

void GameSelectCarManager::BtnState(int index) {
    if (index <= 0) {
        Show(leftBtn, false);
        Show(rightBtn, true);
        return;
    }
    Show(leftBtn, true);
    // Hides the right arrow on the last space: with five spaces it shows at index 3 and is gone at
    // index 4.
    Show(rightBtn, index < static_cast<int>(GameUsedCarItems.size()) - 1);
}

// Moves to the nearest other space holding a car. With space 2 selected and cars in 0, 1 and 3,
// the distances are 2, 1 and 1, and space 1 is taken. If no other space has a car, the selection
// stays and the panel is refreshed in place.
void GameSelectCarManager::CutCarSpace() {
    const auto& list = GameCardDatas()[CurLevel()];
    const int n = static_cast<int>(list.size());
    int found = -1;
    // One more than the number of spaces exceeds any possible distance, so the first car met is
    // accepted.
    int best = n + 1;
    for (int i = 0; i < n; ++i) {
        if (i == SelectIndex || !list[static_cast<size_t>(i)].carData) continue;
        const int distance = std::abs(i - SelectIndex);
        // The lower index wins a tie: it is met first.
        if (distance < best) {
            best = distance;
            found = i;
        }
        // The selected space itself is skipped, so no distance can be smaller than 1 and the
        // search may end.
        if (best == 1) break;
    }
    if (found >= 0) {
        SelectNextCar(found - SelectIndex);
        return;
    }
    m_InMoveCamAnim = false;
    UpdateUIState();
    FadeBuyUi(true, kFadeTime);
}

// Handles both ends of a swipe: the press stores the start and the release compares. From x = 400
// to x = 250 the difference is 150, and with a limit below that the next space to the right is
// chosen. Vertical movement is ignored, and a release without a drag does nothing.
void GameSelectCarManager::OnPressEvent(bool pDown, const engine::PointerEventData& data) {
    if (pDown) {
        m_StartPoint = data.position;
        return;
    }
    if (!m_Draged) return;
    const glm::vec2 d = m_StartPoint - data.position;
    // Goes through the button handler, so a swipe and an arrow press follow the same path.
    if (d.x < -m_SwipeLimit) OnBtnClickEvent("LeftBtn");
    else if (d.x > m_SwipeLimit) OnBtnClickEvent("RightBtn");
    m_Draged = false;
}

// Only pointer 0 marks a drag; further fingers can't turn a tap into a swipe.
void GameSelectCarManager::OnDragEvent(int pIndex, const engine::PointerEventData&) {
    if (pIndex == 0) m_Draged = true;
}

// ---- A space's animation -----------------------------------------------------------------------------------

engine::Routine GameSelectCarManager::UpdateCarSpace(int seat) {
    // Keeps Update away from this space until the animation has written its new state. Without the
    // entry, an expired timer on a space still marked Empty would start another refill each frame.
    animatingSeats_.insert(seat);
    FadeBuyUi(false, kFadeTime);
    co_await CarModelAnim(seat);
    animatingSeats_.erase(seat);
    // A timed refill can hit a space the player isn't looking at; the info panel and the sound are
    // then left alone.
    if (seat == SelectIndex) {
        UpdateUIState();
        PlayCarSound();
    }
    FadeBuyUi(true, kFadeTime);
}

// Drives the old model off, then either leaves an empty holder or rolls the record's new car in.
// Callers clear tCanSwitch and every exit here sets it back; an exit that forgot it would leave
// selection, buying and refilling blocked.
engine::Routine GameSelectCarManager::CarModelAnim(int seat) {
    if (seat < 0 || seat >= static_cast<int>(GameUsedCarItems.size())) {
        tCanSwitch = true;
        co_return;
    }
    const size_t at = static_cast<size_t>(seat);
    const glm::vec3 position = SpacePosition(seat);
    engine::Ref<GameUsedCarItem> holder = GameUsedCarItems[at];
    // An empty holder has no model to drive off, so its space skips the wait and goes straight on.
    if (holder && holder->GetComponentInChildren<GameCarHandler>(true)) {
        engine::Transform* t = holder->transform();
        engine::Tween::MoveLocalZ(t, t->localPosition().z - kDriveOff, kDriveOffTime).SetEase(engine::Ease::InQuint);
        // The drive takes 0.7 seconds, so the model is out of its place for about 0.3 seconds
        // before it is destroyed.
        co_await engine::Seconds(1.0);
        co_await engine::NextFrame();
    }
    if (holder) engine::Destroy(holder->gameObject());
    GameUsedCarItems[at].Reset();

    // Looked up after the wait, so the branch below follows what the record holds now and not what
    // it held when the old car left.
    CarMarketItem* record = Record(seat);
    GameCarSpaceItem* marker = at < GameCarSpaceItemList.size() ? GameCarSpaceItemList[at].Get() : nullptr;
    if (!record || !record->carData) {
        // Renewed together with the Empty state, because Update refills an empty space as soon as
        // its timer has passed. A space emptied at 12:00 waits until just after 12:10.
        if (record) record->SetTimer(engine::Clock::Now().AddMinutes(kEmptyMinutes));
        if (marker) marker->InitState(CarSpaceState::Empty);
        SetCarSpaceState(seat, CarSpaceState::Empty);
        // The empty holder keeps the slot filled, so the indexes of the later spaces and the
        // number of selectable spaces don't change.
        GameUsedCarItems[at].Reset(MakeHolder(seat, nullptr));
        tCanSwitch = true;
        co_return;
    }
    if (marker) marker->InitState(CarSpaceState::Full);
    SetCarSpaceState(seat, CarSpaceState::Full);
    GameUsedCarItem* model = MakeHolder(seat, record->carData);
    GameUsedCarItems[at].Reset(model);
    // MakeHolder puts the car on its final place; it is moved back by the distance the old one
    // drove off, so it comes in from the same side.
    model->transform()->SetLocalPosition(position + glm::vec3(0.0f, 0.0f, -kDriveOff));
    engine::Ref<GameCarHandler> handler(model->GetComponentInChildren<GameCarHandler>(true));
    while (handler && !handler->Inited()) co_await engine::NextFrame();
    engine::Ref<GameUsedCarItem> rolled(model);
    if (rolled) engine::Tween::MoveLocal(rolled->transform(), position, kRollInTime).SetEase(engine::Ease::InOutCirc);
    co_await engine::Seconds(kRollInTime);

    // The body nods as the car stops.
    if (handler && handler->CarBodyRoot) {
        engine::Transform* body = handler->CarBodyRoot.Get();
        const glm::vec3 a = body->localEulerAngles();
        const glm::vec3 p = body->localPosition();
        const glm::vec3 nod(kNodAngle, 0.0f, 0.0f);
        engine::Tween::RotateLocal(body, a + nod, 0.1f);
        engine::Tween::MoveLocal(body, p, 0.1f);
        co_await engine::Seconds(0.1);
        // Tested again after each pause, since the car may have been destroyed in the meantime.
        if (handler && handler->CarBodyRoot) {
            engine::Tween::RotateLocal(body, a - nod, 0.2f);
            engine::Tween::MoveLocal(body, p, 0.2f);
        }
        co_await engine::Seconds(0.2);
        if (handler && handler->CarBodyRoot) {
            engine::Tween::RotateLocal(body, a, 0.1f);
            body->SetLocalPosition(p);
        }
    }
    tCanSwitch = true;
}

// Runs the steps after a purchase: icon, effect, fade, drive-off, leaving. It awaits CarModelAnim
// directly instead of using UpdateCarSpace, so the buying interface doesn't fade back in before
// the scene changes.
engine::Routine GameSelectCarManager::MoveCarCamera() {
    co_await CarIconWait::Render(this, NowCarData);
    if (BuyParticle) BuyParticle->Play();
    // Must come before CarModelAnim, which would otherwise roll the sold car back in. NowCarData
    // and GameData::CurCar still hold the car.
    if (CarMarketItem* record = Record(SelectIndex)) record->carData = nullptr;
    FadeBuyUi(false, kBuyFade);
    co_await engine::Seconds(kBuyFade);
    co_await CarModelAnim(SelectIndex);
    // IsBuyCar is set by now, so the usual leave path leads to Repair.
    OnBtnClickEvent("BackBtn");
}

// ---- Info panel --------------------------------------------------------------------------------------------

void GameSelectCarManager::UpdateUIState() {
    const auto& rows = GameData::Instance().AllCarSpaceGldList;
    if (SelectIndex < 0 || SelectIndex >= static_cast<int>(rows.size())) return;
    const CarSpaceGld& row = *rows[static_cast<size_t>(SelectIndex)];
    const std::string seatText =
        engine::Format("{0} {1}", SelectIndex + 1, GameLocalization::Get("txt_title_carspace"));
    const CarSpaceState state = SpaceState(SelectIndex);
    // The state called UnLock marks a space that is still closed. It counts as locked only if its
    // row also asks for unlocking; otherwise it falls through to the full layout.
    const bool locked = state == CarSpaceState::UnLock && row.UnLock;
    // All three layouts hide both video buttons; changing and refilling are offered through the
    // stamina buttons.
    auto hideVideos = [this] {
        Show(BtnRv_Change.Get(), false);
        Show(BtnRv_Refrush.Get(), false);
    };
    if (locked) {
        Show(CarSpaceEmptyMsg, false);
        Show(CarSpaceFullMsg.Get(), false);
        Show(CarSpaceUnlockMsg, true);
        Show(LockBtn, true);
        Show(BuyBtn, false);
        if (LockPriceText) LockPriceText->SetText(engine::Format("{0}", row.Money));
        if (PopularityText) PopularityText->SetText(engine::Format("≥ {0}", row.Popularity));
        hideVideos();
        Show(VitChangeBtn, false);
        Show(VitRefrushBtn, false);
        if (CarSpaceSeattxt) CarSpaceSeattxt->SetText(seatText);
    } else if (state == CarSpaceState::Empty) {
        Show(CarSpaceEmptyMsg, true);
        Show(CarSpaceUnlockMsg, false);
        Show(CarSpaceFullMsg.Get(), false);
        Show(LockBtn, false);
        Show(BuyBtn, false);
        hideVideos();
        Show(VitChangeBtn, false);
        Show(VitRefrushBtn, true);
        if (CarSpaceSeattxt) CarSpaceSeattxt->SetText(seatText);
        if (LockTxt) {
            // A placeholder: once the space is no longer animating, Update replaces it with the
            // remaining time.
            LockTxt->SetText(GameLocalization::Get(kSoldText));
            if (LockTxt->transform()->childCount() > 0) LockTxt->transform()->GetChild(0)->gameObject()->SetActive(false);
        }
    } else {
        Show(CarSpaceEmptyMsg, false);
        Show(CarSpaceFullMsg.Get(), true);
        Show(CarSpaceUnlockMsg, false);
        Show(LockBtn, false);
        Show(BuyBtn, true);
        // Taken from the holder, as in BuyCar, so the price shown belongs to the car that a press
        // would buy. Without a car the price reads 0.
        std::shared_ptr<CarData> car;
        if (SelectIndex < static_cast<int>(GameUsedCarItems.size()) && GameUsedCarItems[static_cast<size_t>(SelectIndex)])
            car = GameUsedCarItems[static_cast<size_t>(SelectIndex)]->m_SelfCarData;
        if (PriceText) PriceText->SetText(engine::Format("{0}", car ? car->BuyPrice : 0));
        hideVideos();
        Show(VitChangeBtn, true);
        Show(VitRefrushBtn, false);
        if (CarSpaceFullMsg && car) CarSpaceFullMsg->Init(car);
        if (CarSpaceSeattxt) CarSpaceSeattxt->SetText("");
        int total = kRefrushCountDefault;
        if (auto param = GameData::Instance().AllCommonParamDic.get(CommonParamType::RefrushCarCount)) {
            total = static_cast<int>(param->minValue);
        } else if (!refrushRowMissingLogged_) {
            // This method runs on each selection and refresh, so the flag keeps the missing row
            // from filling the log.
            refrushRowMissingLogged_ = true;
            engine::LogError("GameSelectCarManager -> 杂项配置表没有刷新出现精品车的次数，按5次计");
        }
        // Shows the changes left before the reward: with a total of 5 and a counter of 2 the text
        // begins with 3.
        const std::string left = engine::Format("{0} {1}", total - ChangeCarRVCount(), GameLocalization::Get("txt_tip_refrush_carspace"));
        for (const auto& text : GameRefrushCountTXt)
            if (text) text->SetText(left);
    }
    // Every row is refreshed, not just the selected one, because a timed refill may have changed
    // another space. The shorter list sets the limit, and rows that couldn't be created are null.
    const auto& list = GameCardDatas()[CurLevel()];
    for (size_t i = 0; i < GameCarSpaceLists.size() && i < list.size(); ++i)
        if (GameCarSpaceLists[i]) GameCarSpaceLists[i]->Init(list[i], SpaceState(static_cast<int>(i)));
    UpDateCurVITUI();
}
