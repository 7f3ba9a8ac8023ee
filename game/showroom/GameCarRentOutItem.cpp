/*
 * Runs one row of the rent-out list: it shows the slot as locked, empty or rented, acts on the
 * row's buttons and drives the car's icon over the map. Init binds the row to its slot and has to
 * come first. User actions that change the slot or car end in UpdateUis, which resolves SelfCar
 * again from the slot and refreshes buttons, timer and icon. ProcessUpdate moves the icon along
 * random paths and redraws the unlock timer once a second. The rows share g_VideoSlot, which ties
 * an unlock video to the row that was tapped.
 */
#include "game/showroom/GameCarRentOutItem.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/Nav.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/frame/ComFlyIconTool.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/GamePathNode.h"
#include "game/frame/GameProgressBar.h"
#include "game/frame/GameSprites.h"
#include "game/frame/framework/JubCurrencyBarControl.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubEvents.h"
#include "game/frame/framework/JubKeys.h"
#include "game/frame/framework/JubTipMessage.h"
#include "game/platform/JubAdsBtnRv.h"
#include "game/progression/GameTaskControl.h"
#include "game/showroom/GameCarRentControl.h"
#include "game/showroom/GameCarRentEventPopup.h"
#include "game/showroom/GameCarRentMapItem.h"
#include "game/showroom/GameCarRentSelectPopup.h"
#include "game/showroom/RentSlotData.h"
#include "game/showroom/RentUi.h"
#include "game/showroom/ShowroomCommon.h"
#include "game/state/EconomyRows.h"
#include "game/state/GameData.h"

namespace {

// The slot whose unlock video is playing: every locked video row shares the placement key, and only the
// row the player tapped may open.
std::string g_VideoSlot;
// The bool exists so that its initializer runs at startup. It registers a reset that forgets the
// claimed slot, which would otherwise carry over.
[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] { g_VideoSlot.clear(); });
    return true;
}();

// Colours and texts are numbered apart, so one state has two indexes: an event is colour 2 but
// text 1. The colour numbers follow the order in which RegisterTemplate fills ColorState, the text
// numbers the order of StateKeys.
constexpr int kColorWork = 0;
constexpr int kColorEvent = 2;
constexpr int kColorEmpty = 3;
constexpr int kColorLock = 4;
constexpr int kTextWork = 0;
constexpr int kTextEvent = 1;
constexpr int kTextEmpty = 2;
constexpr int kTextLock = 3;
constexpr const char* kSlotBgSprite = "_rent/bg_rent_slot_{0}";
constexpr const char* kColorPartGroup = "3";

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// A car is free when no slot holds it and IsShow is off. Without a save there is no free car.
bool HasFreeCar() {
    const auto& save = GameData::Instance().SaveData;
    if (!save) return false;
    for (const auto& [key, car] : save->AllCarDic)
        if (car && car->RentSlot.empty() && !car->IsShow) return true;
    return false;
}

}  // namespace

// Can run again for another slot: the texts are cleared before they are filled, and the path
// starts out empty. pSlot is read right away, so it must not be null.
void GameCarRentOutItem::Init(const std::shared_ptr<RentSlotData>& pSlot) {
    StrState.clear();
    for (const char* key : StateKeys) StrState.push_back(GameLocalization::Get(key));
    CurPathData = GamePathData();
    SelfData = pSlot;
    TimeRvUnlock = pSlot->UnlockTime();
    if (TextRvUnlockTime) TextRvUnlockTime->gameObject()->SetActive(false);
    if (TextPopularityLock) TextPopularityLock->SetText(engine::Format("{0}", pSlot->Price));
    // The callback is stored in the map item, a separate object, so it tests the Ref before it
    // touches the row.
    engine::Ref<GameCarRentOutItem> self(this);
    if (SelfItem)
        SelfItem->ClickStateIconAc = [self] {
            if (self) self->ClickItemStateBtn();
        };
    UpdateUis();
    // A repeated Init must not add the two handlers a second time.
    if (!m_Subscribed) {
        m_Subscribed = true;
        JubEvents::RefreshRentSlotAc.Add(this, &GameCarRentOutItem::OnRefreshSlotEvent);
        JubEvents::RentSlotAddCurrencyAc.Add(this, &GameCarRentOutItem::OnSlotAddCurrencyEvent);
    }
}

// The events hold a plain pointer to this row, so both handlers must go before it does, or a later
// event would call into a dead object.
void GameCarRentOutItem::OnDestroy() {
    if (!m_Subscribed) return;
    JubEvents::RefreshRentSlotAc.Remove(this, &GameCarRentOutItem::OnRefreshSlotEvent);
    JubEvents::RentSlotAddCurrencyAc.Remove(this, &GameCarRentOutItem::OnSlotAddCurrencyEvent);
}

// An index past the end of its list leaves the colour or text as it was. The text index is kept in
// any case, so StateText can answer even for a row without a TextState.
void GameCarRentOutItem::SetState(int pColor, int pText) {
    m_StateText = pText;
    if (ImageState && pColor < static_cast<int>(ColorState.size()))
        ImageState->SetColor(ColorState[static_cast<size_t>(pColor)]);
    if (TextState && pText < static_cast<int>(StrState.size()))
        TextState->SetText(StrState[static_cast<size_t>(pText)]);
}

std::string GameCarRentOutItem::StateText() const {
    return m_StateText < static_cast<int>(StrState.size()) ? StrState[static_cast<size_t>(m_StateText)] : "";
}

// Rebuilds the row from its slot. SelfCar is dropped first and found again only for an open slot,
// so a locked row ends up without a car and the calls further down hide its map icon.
void GameCarRentOutItem::UpdateUis() {
    if (!SelfData) return;
    // Taken before SelfCar is dropped, to tell a newly arrived car from a mere refresh.
    const bool hadCar = SelfCar != nullptr;
    SelfCar = nullptr;
    auto background = [this](int i) {
        if (ImageBg && i < static_cast<int>(SpriteBg.size()))
            ImageBg->SetSprite(SpriteBg[static_cast<size_t>(i)]);
    };
    if (SelfData->IsLocked()) {
        SetState(kColorLock, kTextLock);
        background(1);
        Show(LockUi, true);
        Show(EmptyUi, false);
        Show(NormalUi, false);
        // LockType 1 opens by video, so it gets the video button; another locked type gets
        // BtnUnlock.
        const bool video = SelfData->LockType == 1;
        Show(BtnUnlock, !video);
        if (RvBtn) {
            RvBtn->gameObject()->SetActive(video);
            if (video) {
                RvBtn->RvKey = UnlockRvKey;
                RvBtn->AnalysisKey = UnlockRvKey;
                RvBtn->RvPlace = UnlockRvPlace;
                RvBtn->RvType = RvType;
                engine::Ref<GameCarRentOutItem> self(this);
                // The click callback needs nothing but the id, so it takes a copy and doesn't hold
                // the row. It claims the slot only when the video is ready; OnRvResultEvent later
                // compares that claim.
                const std::string id = SelfData->Id;
                RvBtn->OnRvClickAc = [id](bool ready) {
                    if (ready) g_VideoSlot = id;
                };
                RvBtn->OnRewardAc = [self](bool ok) {
                    if (self) self->OnRvResultEvent(ok);
                };
            }
        }
    } else {
        background(0);
        if (RvBtn) RvBtn->gameObject()->SetActive(false);
        Show(LockUi, false);
        const std::string id = SelfData->InUseCar();
        if (auto car = GameCarRentControl::OwnedCar(id)) {
            SelfCar = car;
        } else if (!id.empty()) {
            // The id points to a car the player doesn't own, so it is erased and the slot shows as
            // empty.
            SelfData->SetInUseCar("");
        }
        Show(EmptyUi, !SelfCar);
        Show(NormalUi, SelfCar != nullptr);
        if (!SelfCar) SetState(kColorEmpty, kTextEmpty);
    }
    // These three read SelfCar, so they have to come after it is settled above.
    UpdateRentBtnState();
    UpdateTimers();
    SetCarIcon();
    if (SelfCar) {
        // Only a row that had no car before this call starts its drive afresh. On a plain refresh
        // the icon carries on along its path and doesn't jump.
        if (!hadCar) CurCarState = 0;
        if (ImageLevel) {
            ImageLevel->SetSprite(ShowroomCommon::GradeSprite(*SelfCar, false));
            ImageLevel->SetNativeSize();
        }
        if (TextYear)
            TextYear->SetText(
                engine::Format("{0} {1}", SelfCar->AgeYears(), GameLocalization::Get("txt_units_year")));
        if (TextRoad)
            TextRoad->SetText(
                engine::Format("{0} {1}", SelfCar->Mileage(), GameLocalization::Get("txt_units_km")));
        if (TextName) TextName->SetText(GameLocalization::Get(SelfCar->NameKey()));
        if (TextRentPrice)
            TextRentPrice->SetText(engine::Format(RentUi::RentPriceFormat, SelfCar->GetRentPrice()));
    }
    // Raised last, so listeners find the row already up to date.
    if (JubEvents::RefreshRentPopupAc.HasHandlers()) JubEvents::RefreshRentPopupAc.Raise();
}

// Picks the buttons by rent state: 1 (working) offers change and recall, 2 (bonus ready) the
// reward, 3 the event. State 2 keeps the working colour and text, so the button is what sets it
// apart in the row. Another state leaves the buttons alone.
void GameCarRentOutItem::UpdateRentBtnState() {
    if (!SelfCar) {
        if (SelfItem) SelfItem->SetUiEnable(false);
        return;
    }
    if (SelfItem) {
        SelfItem->SelfCar = SelfCar;
        SelfItem->SetUiEnable(true);
        SelfItem->SetStateUi();
    }
    switch (SelfCar->RentState) {
        case 1:
            Show(BtnChange, true), Show(BtnRecall, true), Show(BtnReward, false), Show(BtnEvent, false);
            SetState(kColorWork, kTextWork);
            break;
        case 2:
            Show(BtnChange, false), Show(BtnRecall, false), Show(BtnReward, true), Show(BtnEvent, false);
            SetState(kColorWork, kTextWork);
            break;
        case 3:
            Show(BtnChange, false), Show(BtnRecall, false), Show(BtnReward, false), Show(BtnEvent, true);
            SetState(kColorEvent, kTextEvent);
            break;
        default:
            break;
    }
}

// Empty while the timer is hidden, so text left over from an earlier countdown isn't reported.
std::string GameCarRentOutItem::UnlockTimerText() const {
    if (!TextRvUnlockTime || !TextRvUnlockTime->gameObject()->activeSelf()) return "";
    return TextRvUnlockTime->text();
}

// Concerns LockType 1 slots alone: the time left is shown while the slot is open and hidden while
// it is locked. This touches just the timer text; the locked look comes from UpdateUis.
void GameCarRentOutItem::UpdateTimers() {
    if (!SelfData || SelfData->LockType != 1 || !TextRvUnlockTime) return;
    const bool open = !SelfData->IsLocked();
    TextRvUnlockTime->gameObject()->SetActive(open);
    if (!open) return;
    engine::TimeSpan left = TimeRvUnlock - engine::Clock::Now();
    // The deadline can pass between the lock check and this line, and the text must not turn
    // negative.
    if (left < engine::TimeSpan::Zero()) left = engine::TimeSpan::Zero();
    // Total hours, so a span over a day doesn't wrap: 26 h 5 min 9 s reads "26:05:09".
    TextRvUnlockTime->SetText(engine::Format("{0:D2}:{1:D2}:{2:D2}", static_cast<int>(left.TotalHours()),
                                             left.Minutes(), left.Seconds()));
}

// Sets the picture once per car and then returns early through m_HasIcon. Code that swaps the car
// must clear that flag, as OnSelectCarEvent does, or the old picture and tint stay.
void GameCarRentOutItem::SetCarIcon() {
    if (!SelfCar) {
        if (m_HasIcon && ImageIcon) ImageIcon->SetSprite(nullptr);
        m_HasIcon = false;
        return;
    }
    if (m_HasIcon) return;
    m_HasIcon = true;
    RentUi::SetCarIcon(ImageIcon.Get(), *SelfCar);
    const auto part = SelfCar->CurPartDic.get(kColorPartGroup);
    if (!part || !SelfItem || !SelfItem->ImageIcon) return;
    engine::Color tint = engine::Color::white();
    // A part with a non-zero Star carries its colour as hex digits in Icon, hence the added "#".
    // With Star 0 the car's own colour is looked up by type, then by ColorIndex as text. If that
    // lookup finds nothing, the tint is white.
    if (part->Star != 0) {
        engine::Color::TryParseHtmlString("#" + part->Icon, tint);
    } else if (const auto* colors = GameData::CarColorDic.find(SelfCar->Type)) {
        if (const auto* c = colors->find(std::to_string(SelfCar->ColorIndex))) tint = *c;
    }
    SelfItem->ImageIcon->SetColor(tint);
}

// Adds up steps so far apart that the larger one decides: locked, then no car, then lock type,
// rent state and Index. This holds while Index stays below 1,000. An open LockType 1 slot with
// Index 3 and a working car gives 3 + 10,000 + 3,000 = 13,003; a locked, empty LockType 2 slot
// with Index 5 gives 1,120,005. Among rented cars a ready bonus weighs least, then an event, then
// work. SelfData must be set.
int GameCarRentOutItem::GetUiOderWeight() {
    int weight = SelfData->Index;
    if (SelfData->IsLocked()) weight += 1'000'000;
    if (SelfData->LockType == 2)
        weight += 20'000;
    else if (SelfData->LockType == 1)
        weight += 10'000;
    const std::string id = SelfData->InUseCar();
    auto car = GameCarRentControl::OwnedCar(id);
    if (!car) {
        // Like UpdateUis, this erases an id with no owned car, so asking for the weight can change
        // the slot.
        if (!id.empty()) SelfData->SetInUseCar("");
        return weight + 100'000;
    }
    switch (car->RentState) {
        case 1:
            return weight + 3'000;
        case 2:
            return weight + 1'000;
        case 3:
            return weight + 2'000;
        default:
            return weight;
    }
}

// The names are the click names given in RegisterTemplate, which can differ from the object names:
// BtnChange sends "BtnEmpty", so changing a car and filling an empty slot take the same path, and
// BtnUnlock sends "BtnLock". Unknown names do nothing.
void GameCarRentOutItem::ClickChildBtn(const std::string& pName) {
    if (pName == "BtnEmpty") {
        OpenCarChoice();
    } else if (pName == "BtnLock") {
        // The tap only tells the player that popularity is short; it doesn't open the slot.
        JubTipMessage::Show(GameLocalization::Get(JubKeys::GetNotEnoughKey(JubKeys::PopKey)), JubKeys::PopKey,
                            ShowroomCommon::TipHeight);
    } else if (pName == "BtnRecall") {
        if (!SelfCar) return;
        // The rental has to end before UpdateUis, which reads the slot again and then shows it as
        // empty.
        EndRent(SelfData, SelfCar);
        GameCarRentControl::RequestSave();
        UpdateUis();
    } else if (pName == "BtnReward") {
        CollectBonus();
    } else if (pName == "BtnEvent") {
        OpenEvent();
    }
}

void GameCarRentOutItem::OpenCarChoice() {
    // Checked before the popup is made, so the player gets a tip and not a choice with no cars in
    // it.
    if (!HasFreeCar()) {
        JubTipMessage::Show(GameLocalization::Get(NoCarKey), "", ShowroomCommon::TipHeight);
        return;
    }
    auto* choice = JubDialogManager::CreatePopup<GameCarRentSelectPopup>(SelectPopupPath);
    if (!choice) return;
    engine::Ref<GameCarRentOutItem> self(this);
    choice->SelectCarAc = [self](std::shared_ptr<CarData> car) {
        if (self) self->OnSelectCarEvent(car);
    };
}

// Puts the car back to work and pays what the current popularity row lists. Without a controller
// or such a row nothing is paid, but the car still returns to state 1.
void GameCarRentOutItem::CollectBonus() {
    if (!SelfCar) return;
    SelfCar->RentState = 1;
    if (auto* control = GameCarRentControl::Instance.Get(); control && control->CurPopGld) {
        for (const auto& [currency, amount] : control->CurPopGld->RentRewardDic) {
            if (amount <= 0) continue;
            auto* bar = JubCurrencyBarControl::GetCurrencyBar(currency);
            // With no bar for this currency there is nowhere for an icon to fly to, so the amount
            // is added directly. Otherwise the bar takes it over ComFlyTime, while the icon is on
            // its way.
            if (!bar) {
                JubCurrencyBarControl::AddCurrency(currency, static_cast<float>(amount), true, 0);
                continue;
            }
            if (BtnReward && bar->IconTrans)
                ComFlyIconTool::FlyIcon(JubKeys::GetCurrencyIcon(currency),
                                        BtnReward->transform()->position(), bar->IconTrans->position(),
                                        false);
            bar->AddValue(static_cast<float>(amount), true, GameData::Instance().ComFlyTime);
        }
    }
    GameCarRentControl::RequestSave();
    UpdateUis();
}

void GameCarRentOutItem::OpenEvent() {
    if (!SelfCar) return;
    auto* popup = JubDialogManager::CreatePopup<GameCarRentEventPopup>(EventPopupPath);
    if (!popup) return;
    popup->SelfCar = SelfCar;
    engine::Ref<GameCarRentOutItem> self(this);
    // Captured apart from the row: SelfCar may change or the row may go while the popup is open,
    // and the result must still reach the car whose event this was.
    auto car = SelfCar;
    popup->SelectResultAc = [self, car](int result) {
        // Closed without a choice: the car stays in state 3, so the event can be opened again and
        // counts for no task.
        if (result == 0) return;
        GameTaskControl::UpdateAchievementAc.Raise(GameAchievementType::RentRandomEventCount);
        GameTaskControl::UpdateDailyTaskAc.Raise(GameTaskType::RentRandomEventCount);
        car->RentState = 1;
        GameCarRentControl::RequestSave();
        if (self) self->UpdateUis();
    };
}

// A tap on the map icon does what the row's visible button would do. For a working car it does
// nothing.
void GameCarRentOutItem::ClickItemStateBtn() {
    if (!SelfCar) return;
    if (SelfCar->RentState == 3)
        ClickChildBtn("BtnEvent");
    else if (SelfCar->RentState == 2)
        ClickChildBtn("BtnReward");
}

// Undoes both halves of a rental, the slot's car id and the car's state and slot id. With just the
// first cleared, HasFreeCar would still take the car as rented. Either argument may be null.
void GameCarRentOutItem::EndRent(const std::shared_ptr<RentSlotData>& pSlot,
                                 const std::shared_ptr<CarData>& pCar) {
    if (pSlot) pSlot->SetInUseCar("");
    if (pCar) pCar->SetRentState(0, "");
}

// Puts a car to work in this slot. A swap keeps the time left to the next reward, so changing cars
// neither gains nor loses any: with a duration of 60 and 25 left, the new car is due in 25. An
// empty slot starts with the full 60.
void GameCarRentOutItem::OnSelectCarEvent(const std::shared_ptr<CarData>& pCar) {
    if (!pCar || !SelfData) return;
    const float now = engine::Time::time();
    float left = SelfData->RewardDuration;
    if (auto current = GameCarRentControl::OwnedCar(SelfData->InUseCar())) {
        left = SelfData->RewardTime - now;
        EndRent(SelfData, current);
    }
    // RewardTime holds a full period while the two setters below run; the time carried over goes
    // in after them.
    SelfData->RewardTime = now + SelfData->RewardDuration;
    SelfData->SetInUseCar(std::to_string(pCar->BuyCarNum));
    pCar->SetRentState(1, SelfData->Id);
    SelfData->RewardTime = now + left;
    // Without this SetCarIcon would return early and keep the former car's picture.
    m_HasIcon = false;
    if (ImageIcon) ImageIcon->SetSprite(nullptr);
    UpdateUis();
    GameCarRentControl::RequestSave();
}

// The video rows share one placement key, so a result can reach a row that wasn't tapped; the
// claimed id lets only the right one through. Clearing the claim keeps a repeated result from
// extending the unlock.
void GameCarRentOutItem::OnRvResultEvent(bool pSuccess) {
    if (!pSuccess || !SelfData || g_VideoSlot != SelfData->Id) return;
    g_VideoSlot.clear();
    TimeRvUnlock = engine::Clock::Now() + engine::TimeSpan::FromHours(UnlockHours);
    SelfData->SetUnlockTime(TimeRvUnlock);
    // Makes the next ProcessUpdate redraw the timer at once and not wait out the current second.
    TimeCounter = 0;
    UpdateUis();
}

// Slots are matched by Id, so another object for the same slot counts too.
void GameCarRentOutItem::OnRefreshSlotEvent(std::shared_ptr<RentSlotData> pSlot) {
    if (pSlot && SelfData && pSlot->Id == SelfData->Id) UpdateUis();
}

std::string GameCarRentOutItem::AddRewardText() const {
    return TextAddReward ? TextAddReward->text() : "";
}

// Shows the floating "+n" above the map icon. The label is made at the first payment and used
// again after that, so a second payment during the animation restarts it and doesn't add another
// label.
void GameCarRentOutItem::OnSlotAddCurrencyEvent(std::shared_ptr<RentSlotData> pSlot,
                                                const std::string& pCurrency, int pAmount) {
    if (!pSlot || !SelfData || pSlot->Id != SelfData->Id || !SelfItem) return;
    engine::Transform* mapRoot = SelfItem->transform()->parent();
    if (!CanvasAddReward) {
        auto prefab = engine::Resources::Load<engine::Template>(GameCarRentMapItem::AddCurrencyPath);
        // The label goes one level above the icons' parent, not among the icons. Without such a
        // level there is no label.
        engine::Transform* parent = mapRoot ? mapRoot->parent() : nullptr;
        if (!prefab || !parent) return;
        engine::GameObject* go = engine::Instantiate(prefab, parent);
        CanvasAddReward.Reset(go->GetComponent<engine::CanvasGroup>());
        ImageAddReward.Reset(go->GetComponentInChildren<engine::Image>(true));
        TextAddReward.Reset(go->GetComponentInChildren<engine::Text>(true));
        if (!CanvasAddReward) return;
    }
    engine::Transform* t = CanvasAddReward->transform();
    // The last rise and fade may still be running and would go on moving and fading the label
    // after it is reset here.
    engine::Tween::Kill(t);
    engine::Tween::Kill(CanvasAddReward.Get());
    CanvasAddReward->SetAlpha(1);
    if (ImageAddReward) {
        ImageAddReward->SetSprite(
            engine::Resources::Load<engine::Sprite>(JubKeys::GetCurrencyIcon(pCurrency)));
        ImageAddReward->SetNativeSize();
    }
    if (TextAddReward) TextAddReward->SetText(engine::Format("+{0}", pAmount));
    // The icon has a different parent, so the start is copied as a world position and then raised
    // in the label's own local units.
    t->SetPosition(SelfItem->transform()->position());
    glm::vec3 local = t->localPosition();
    local.y += 70;
    t->SetLocalPosition(local);
    // Starts 70 above the icon and climbs 80 more in one second. The fade waits 0.6 s and takes
    // 0.4 s, so both end together.
    engine::Tween::MoveLocalY(t, local.y + 80, 1.0f);
    engine::Tween::Alpha(CanvasAddReward.Get(), 0.0f, 0.4f).SetDelay(0.6f).SetEase(engine::Ease::InQuad);
}

void GameCarRentOutItem::ProcessUpdate() {
    ProcessCarRun();
    const float now = engine::Time::time();
    // The car moves on each call, but the timer text needs a redraw only once a second.
    if (TimeCounter <= now) {
        TimeCounter = now + 1;
        UpdateTimers();
    }
}

// Updates the payout bar, then takes one step of the drive. CurCarState 0 places a new car
// somewhere on a first path, 1 lays the next path from where the icon stands, and 2 drives. States
// 0 and 1 last a single call and hand over to 2.
void GameCarRentOutItem::ProcessCarRun() {
    if (!SelfCar || !SelfData) return;
    const int state = SelfCar->RentState;
    const bool working = state == 1 || state == 2;
    if (working && SelfItem && SelfItem->ProgressBar) {
        const float duration = SelfData->RewardDuration;
        // Clamped, because a payout may be overdue. With a duration of 60 and 15 left the bar
        // stands at 0.75; an overdue one shows full, as does a duration of 0, which would
        // otherwise divide by zero.
        const float left = std::clamp(SelfData->RewardTime - engine::Time::time(), 0.0f, duration);
        SelfItem->ProgressBar->SetProgress(duration > 0 ? 1 - left / duration : 1);
    }
    switch (CurCarState) {
        case 0:
            CurMoveIndex = 0;
            IsRestart = true;
            CreatePath();
            // Starts the car 20 to 60 percent along, so it appears already under way: on a path of
            // 500 that is between 100 and 300.
            CurPathData.CurLength = engine::Random::Range(0.2f, 0.6f) * CurPathData.PathLength;
            SetCarPos();
            CurCarState = 2;
            break;
        case 1:
            CurMoveIndex = 0;
            IsRestart = false;
            CreatePath();
            SetCarPos();
            CurCarState = 2;
            break;
        case 2:
            // A car waiting on an event stands still and resumes the same path once it is back at
            // work.
            if (!working) break;
            if (CurPathData.IsArriveEnd()) {
                CurCarState = 1;
            } else {
                // Scaled by the frame time, so the speed doesn't depend on the frame rate, and
                // capped so that the car stops exactly at the end, where IsArriveEnd is tested.
                CurPathData.CurLength = std::min(
                    CurPathData.CurLength + DriveSpeed * engine::Time::deltaTime(), CurPathData.PathLength);
                SetCarPos();
            }
            break;
        default:
            break;
    }
}

// Chooses a start and a target among the map's nodes, grouped by Order, and asks the navigation
// for the way between them. Without nodes or a map icon the path is left empty, which SetCarPos
// skips.
void GameCarRentOutItem::CreatePath() {
    std::map<int, std::vector<glm::vec3>> groups;
    if (PathNodeParent)
        for (auto* node : PathNodeParent->gameObject()->GetComponentsInChildren<GamePathNode>(true))
            groups[node->Order].push_back(node->transform()->localPosition());
    if (groups.empty() || !SelfItem) {
        CurPathData = GamePathData();
        return;
    }
    std::vector<int> keys;
    for (const auto& [order, nodes] : groups) keys.push_back(order);
    auto anyNode = [](const std::vector<glm::vec3>& nodes) {
        return nodes[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(nodes.size())))];
    };
    glm::vec3 start;
    int startGroup = keys.front();
    if (IsRestart) {
        const int at = engine::Random::Range(0, static_cast<int>(keys.size()));
        startGroup = keys[static_cast<size_t>(at)];
        // The start's group is taken out, so a first path leads to another group. A follow-up path
        // removes none and may pick any of them.
        keys.erase(keys.begin() + at);
        start = anyNode(groups[startGroup]);
    } else {
        // The icon sits in scaled map units and the nodes in unscaled ones. SetCarPos multiplies
        // by MapScale, so this divides by it: at a scale of 2, an icon at x 100 matches a node at
        // x 50.
        const glm::vec3 icon = SelfItem->transform()->localPosition() / MapScale;
        start = glm::vec3(icon.x, icon.y, 0.0f);
    }
    // With a single group there is no other group to drive to: another node of the same one.
    const std::vector<glm::vec3>& targets =
        keys.empty()
            ? groups[startGroup]
            : groups[keys[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(keys.size())))]];
    const glm::vec3 target = anyNode(targets);
    std::vector<glm::vec3> corners = engine::Nav::CalculatePath(start, target);
    // With no usable route the car goes in a straight line, which also gives the two points
    // SetCarPos asks for.
    if (corners.size() <= 1) corners = {start, target};
    CurPathData.Init(std::move(corners));
}

// Places the icon at CurLength along the path and turns its picture to the way it just moved.
void GameCarRentOutItem::SetCarPos() {
    if (!SelfItem || CurPathData.CurPathVecs.size() < 2) return;
    engine::Transform* t = SelfItem->transform();
    // Read before the move, since the heading is the difference between the two positions.
    const glm::vec3 before = t->localPosition();
    const glm::vec3 point = CurPathData.GetPoint(CurPathData.CurLength) * MapScale;
    t->SetLocalPosition(glm::vec3(point.x, point.y, 0.0f));
    const glm::vec2 heading(point.x - before.x, point.y - before.y);
    // When the icon has hardly moved there is no direction to normalize, so the picture keeps its
    // angle.
    if (SelfItem->ImageIcon && glm::length(heading) > 0.0001f) {
        const glm::vec2 to = glm::normalize(heading);
        engine::Transform* mark = SelfItem->ImageIcon->transform();
        const float angle = glm::radians(mark->localEulerAngles().z);
        // The picture points up at angle 0, so this is its present direction. The atan2 below
        // reverses it: a heading of (1, 0) gives -90 degrees, a clockwise turn to the right.
        glm::vec2 up(-std::sin(angle), std::cos(angle));
        // The first two placements of a path turn at once: the first can be a jump from the old
        // place, so its heading means little, and the second shows the real direction. After that
        // the turn is eased, 6 percent for a frame of 0.02 s, and the cap of 1 stops a long frame
        // from turning too far.
        up = CurMoveIndex > 1 ? glm::mix(up, to, std::min(1.0f, 3 * engine::Time::deltaTime())) : to;
        // Two opposite directions can cancel out in the mix, leaving no angle to compute.
        if (glm::length(up) > 0.0001f)
            mark->SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, glm::degrees(std::atan2(-up.x, up.y))));
    }
    ++CurMoveIndex;
}

void GameCarRentOutItem::RegisterTemplate() {
    namespace ui = engine::ui;
    // Registered ahead of the builder, which loads both by name: 0 is the open background, 1 the
    // locked one.
    for (int i = 0; i < 2; ++i)
        RentUi::SolidSprite(engine::Format(kSlotBgSprite, i), i == 0 ? "#F4EBDC" : "#C9C2B6");
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        ui::Node root =
            ui::Image("GameCarRentOutItem").Size(700, 170).Sprite(engine::Format(kSlotBgSprite, 0));
        auto* item = root.go()->AddComponent<GameCarRentOutItem>();
        // Takes the object name and the click name apart, so two buttons can share one action in
        // ClickChildBtn.
        auto button = [item](const char* name, const char* key, const char* click) {
            const std::string clickName = click;
            engine::Ref<GameCarRentOutItem> ref(item);
            return RentUi::CallButton(name, key, item, [ref, clickName] {
                if (ref) ref->ClickChildBtn(clickName);
            });
        };
        ui::Node stateMark = ui::Image("ImageState").Size(24, 24).Pos(-330, 60);
        ui::Node state = ui::Text("TextState", "", 24).Size(200, 30).Pos(-210, 60);
        // Added to the root and not to NormalUi, so an opened video slot shows its countdown even
        // while it is empty.
        ui::Node timer = ui::Text("TextRvUnlockTime", "", 24).Size(160, 30).Pos(250, 60).Active(false);

        ui::Node icon = ui::Image("ImageIcon").Size(140, 100).Pos(-260, -20);
        ui::Node name = ui::Text("TextName", "", 26).Size(240, 34).Pos(-50, 40);
        ui::Node level = ui::Image("ImageLevel").Size(40, 40).Pos(100, 40);
        ui::Node year = ui::Text("TextYear", "", 22).Size(150, 30).Pos(-100, 0);
        ui::Node road = ui::Text("TextRoad", "", 22).Size(170, 30).Pos(70, 0);
        ui::Node rent = ui::Text("TextRentPrice", "", 26).Size(150, 34).Pos(-100, -40);
        ui::Node perMinute =
            RentUi::Label("TextPerMinute", GameLocalization::Get(RentUi::PerMinuteKey), 20, 150, 30)
                .Pos(40, -40);
        ui::Node change = button("BtnChange", RentUi::ChangeKey, "BtnEmpty").Size(120, 60).Pos(160, -40);
        ui::Node recall = button("BtnRecall", RentUi::RecallKey, "BtnRecall").Size(120, 60).Pos(285, -40);
        // Reward and event cover the same place as change and recall, so UpdateRentBtnState must
        // show just one set at a time.
        ui::Node reward =
            button("BtnReward", RentUi::RewardKey, "BtnReward").Size(200, 60).Pos(240, -40).Active(false);
        ui::Node event =
            button("BtnEvent", RentUi::EventKey, "BtnEvent").Size(200, 60).Pos(240, -40).Active(false);
        ui::Node normal = ui::Panel("NormalUi")
                              .Size(700, 170)
                              .Add(icon)
                              .Add(name)
                              .Add(level)
                              .Add(year)
                              .Add(road)
                              .Add(rent)
                              .Add(perMinute)
                              .Add(change)
                              .Add(recall)
                              .Add(reward)
                              .Add(event);

        ui::Node emptyText =
            RentUi::Label("TextEmpty", GameLocalization::Get("txt_rent_state_empty"), 26, 300, 40)
                .Pos(-150, -20);
        ui::Node empty = ui::Panel("EmptyUi").Size(700, 170).Add(emptyText).Add(
            button("BtnEmpty", RentUi::ChooseKey, "BtnEmpty").Size(220, 70).Pos(200, -20));

        ui::Node lockText = ui::Text("TextPopularityLock", "", 26).Size(200, 40).Pos(-150, -20);
        ui::Node unlock = button("BtnUnlock", RentUi::UnlockKey, "BtnLock").Size(220, 70).Pos(200, -20);
        JubAdsBtnRv* rv = nullptr;
        // Sits on the same spot as BtnUnlock; UpdateUis shows one of the two by lock type.
        ui::Node rvBtn = RentUi::VideoButton("RvBtn", RentUi::VideoKey, &rv).Pos(200, -20);
        ui::Node lock = ui::Panel("LockUi").Size(700, 170).Add(lockText).Add(unlock).Add(rvBtn);

        root.Add(stateMark).Add(state).Add(timer).Add(normal).Add(empty).Add(lock);
        item->NormalUi.Reset(normal.go());
        item->ImageBg.Reset(root.Get<engine::Image>());
        for (int i = 0; i < 2; ++i)
            item->SpriteBg.push_back(
                engine::Resources::Load<engine::Sprite>(engine::Format(kSlotBgSprite, i)));
        item->ImageIcon.Reset(icon.Get<engine::Image>());
        item->TextState.Reset(state.Get<engine::Text>());
        item->ImageState.Reset(stateMark.Get<engine::Image>());
        // The order matters, as the kColor constants index this list: 0 working, 2 event, 3 empty,
        // 4 locked.
        for (const char* c : {"#3FA34D", "#FFFFFF", "#E8533A", "#9A9A9A", "#5A5A5A"}) {
            engine::Color color;
            engine::Color::TryParseHtmlString(c, color);
            item->ColorState.push_back(color);
        }
        item->TextName.Reset(name.Get<engine::Text>());
        item->ImageLevel.Reset(level.Get<engine::Image>());
        item->TextYear.Reset(year.Get<engine::Text>());
        item->TextRoad.Reset(road.Get<engine::Text>());
        item->TextRentPrice.Reset(rent.Get<engine::Text>());
        item->BtnChange.Reset(change.go());
        item->BtnRecall.Reset(recall.go());
        item->BtnReward.Reset(reward.go());
        item->BtnEvent.Reset(event.go());
        item->EmptyUi.Reset(empty.go());
        item->LockUi.Reset(lock.go());
        item->BtnUnlock.Reset(unlock.go());
        item->RvBtn.Reset(rv);
        item->TextPopularityLock.Reset(lockText.Get<engine::Text>());
        item->TextRvUnlockTime.Reset(timer.Get<engine::Text>());
        return root.go();
    });
}
