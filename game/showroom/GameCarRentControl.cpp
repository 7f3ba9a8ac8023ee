/*
 * Runs the rentals of the owned cars on two clocks kept in engine time. The slot tick handles each
 * slot by its LockType and pays the car in it; the event clock picks one working car and gives it
 * a bonus or an event to answer. A car and its slot name each other through RentSlot and InUseCar,
 * so ending a rental has to clear both sides. Changes mostly just set ShouldSave, and LateUpdate
 * then writes the car file once. RentState is 0 at home, 1 working, 2 with a bonus waiting and 3
 * with an event waiting.
 */
#include "game/showroom/GameCarRentControl.h"

#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"
#include "game/frame/framework/JubCurrencyBarControl.h"
#include "game/frame/framework/JubEvents.h"
#include "game/frame/framework/JubKeys.h"
#include "game/progression/GameCurPopularityLevel.h"
#include "game/showroom/RentSlotData.h"
#include "game/state/GameConfig.h"
#include "game/state/GameData.h"

engine::Ref<GameCarRentControl> GameCarRentControl::Instance;

namespace {
// Clears Instance on a static reset; otherwise the next Init could return at its guard and create
// no controller.
[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] { GameCarRentControl::Instance.Reset(); });
    return true;
}();

void RaiseSlot(const std::shared_ptr<RentSlotData>& slot) {
    if (JubEvents::RefreshRentSlotAc.HasHandlers()) JubEvents::RefreshRentSlotAc.Raise(slot);
}
}  // namespace

void GameCarRentControl::Init() {
    if (Instance) return;
    auto* go = engine::GameObject::Create("GameCarRentControl");
    engine::DontDestroyOnLoad(go);
    Instance.Reset(go->AddComponent<GameCarRentControl>());
    engine::RandomGenerator split = engine::Random::Current();
    // Drawn in a statement of its own because C++ does not fix which operand of | is evaluated
    // first; two draws in one expression could swap the halves of the seed.
    const std::uint64_t high = split.NextUInt();
    Instance->m_Random.Seed((high << 32) | split.NextUInt());
}

bool GameCarRentControl::OfflineTimeInited() {
    return engine::Prefs::HasKey(RentOfflineTimeKey);
}

engine::DateTime GameCarRentControl::GetOfflineTime() {
    // A missing key gives the minimum date, and the same date is passed to Parse as its fallback.
    if (!OfflineTimeInited()) return engine::DateTime::MinValue();
    return engine::DateTime::Parse(engine::Prefs::GetString(RentOfflineTimeKey),
                                   engine::DateTime::MinValue());
}

void GameCarRentControl::SetOfflineTime(engine::DateTime pTime, bool pClear) {
    if (pClear) {
        engine::Prefs::DeleteKey(RentOfflineTimeKey);
        return;
    }
    engine::Prefs::SetString(RentOfflineTimeKey, pTime.ToString());
}

// Gives null for an empty id, before the save is loaded, or for a car that is not in it, so
// callers have to test the result.
std::shared_ptr<CarData> GameCarRentControl::OwnedCar(const std::string& pId) {
    const auto& save = GameData::Instance().SaveData;
    if (pId.empty() || !save) return nullptr;
    return save->AllCarDic.get(pId);
}

std::shared_ptr<RentSlotData> GameCarRentControl::Slot(const std::string& pId) {
    return pId.empty() ? nullptr : GameData::Instance().AllRentSlotDic.get(pId);
}

// Only a missing row gives false; a row without positive amounts pays nothing and still gives
// true.
bool GameCarRentControl::PayBonus(const std::shared_ptr<CarPopularityLevelGLD>& pLevel) {
    if (!pLevel) return false;
    for (const auto& [currency, amount] : pLevel->RentRewardDic)
        if (amount > 0) JubCurrencyBarControl::AddCurrency(currency, static_cast<float>(amount), true, 0);
    return true;
}

void GameCarRentControl::RequestSave() {
    // Without a controller no LateUpdate would serve the flag, so the file is written at once.
    if (Instance)
        Instance->ShouldSave = true;
    else
        GameData::Instance().SaveCarRecord();
}

void GameCarRentControl::Start() {
    FreeLostCars();
    InitRentTime();
}

// A car whose slot is no longer in the table would stay rented in no row for good.
void GameCarRentControl::FreeLostCars() {
    const auto& save = GameData::Instance().SaveData;
    if (!save) return;
    for (const auto& [key, car] : save->AllCarDic) {
        // Only a car that names a slot which cannot be found passes this line; cars at home and
        // cars in existing slots are skipped.
        if (!car || car->RentSlot.empty() || Slot(car->RentSlot)) continue;
        engine::LogWarning(
            engine::Format("GameCarRentControl: 车{0}的租车位{1}不存在，收回车辆", key, car->RentSlot));
        car->SetRentState(0, "");
        ShouldSave = true;
    }
}

void GameCarRentControl::InitRentTime() {
    CurPopGld = GameCurPopularityLevel::GetCurPopGld();
    const float now = engine::Time::time();
    if (!CurPopGld) {
        // Without a level row the event clock still runs, and RandomRentEvent calls this method
        // again after the delay to look for a row.
        RentEventTime = now + NoLevelEventDelay;
        return;
    }
    const int min = CurPopGld->RentTimeMin;
    const int max = CurPopGld->RentTimeMax;
    // Range leaves out its upper bound: with 3 and 6 the draw is 3, 4 or 5 minutes, so 180, 240 or
    // 300 seconds. When max is not above min, min is used as it is.
    const int minutes = max > min ? m_Random.Range(min, max) : min;
    RentEventTime = now + 60.0f * static_cast<float>(minutes);
}

void GameCarRentControl::Update() {
    if (!ShouldRefresh) return;
    const float now = engine::Time::time();
    if (RefreshTime < now) {
        // Counted from now and not from the previous due time, so a long frame is followed by one
        // tick and not by a burst of them.
        RefreshTime = now + SlotTickPeriod;
        for (const auto& [id, slot] : GameData::Instance().AllRentSlotDic) {
            if (!slot) continue;
            // Type 0 is worked at all times, type 1 until its UnlockTime passes, and type 2 once
            // it is no longer locked.
            switch (slot->LockType) {
                case 0:
                    UpdateSlotNormal(slot);
                    break;
                case 1:
                    UpdateSlotRv(slot);
                    break;
                case 2:
                    UpdateSlotPopularity(slot);
                    break;
                default:
                    break;
            }
        }
    }
    if (RentEventTime < now) RandomRentEvent();
}

void GameCarRentControl::LateUpdate() {
    if (!ShouldSave) return;
    // Cleared before the write, so a request made while saving is kept for the next frame.
    ShouldSave = false;
    ++SaveCount;
    GameData::Instance().SaveCarRecord();
}

void GameCarRentControl::UpdateSlotNormal(const std::shared_ptr<RentSlotData>& pSlot) {
    const std::string id = pSlot->InUseCar();
    if (id.empty()) return;
    if (auto car = OwnedCar(id)) {
        ProcessCarBenifit(car, pSlot);
        return;
    }
    // The slot names a car that is not owned; emptying it makes the slot usable again.
    pSlot->SetInUseCar("");
    ShouldSave = true;
}

void GameCarRentControl::UpdateSlotPopularity(const std::shared_ptr<RentSlotData>& pSlot) {
    if (pSlot->IsLocked()) return;
    UpdateSlotNormal(pSlot);
}

void GameCarRentControl::UpdateSlotRv(const std::shared_ptr<RentSlotData>& pSlot) {
    // The id is read before the slot is emptied below, because it is still needed to find the car.
    const std::string id = pSlot->InUseCar();
    if (id.empty()) return;
    // For this slot type UnlockTime is the end of the paid period: while it has not passed, the
    // slot works like a normal one.
    if (pSlot->UnlockTime() >= engine::Clock::Now()) {
        UpdateSlotNormal(pSlot);
        return;
    }
    pSlot->SetInUseCar("");
    if (auto car = OwnedCar(id)) {
        // A waiting bonus would never be collectable from no slot: it is paid now and the car comes home.
        if (car->RentState == 2) PayBonus(CurPopGld);
        // An event still waiting (state 3) ends here without payment, as the car goes home from
        // any state.
        car->SetRentState(0, "");
        ShouldSave = true;
    }
    // Raised last, so that handlers see the slot empty and the car already at home.
    RaiseSlot(pSlot);
}

void GameCarRentControl::ProcessCarBenifit(const std::shared_ptr<CarData>& pCar,
                                           const std::shared_ptr<RentSlotData>& pSlot) {
    // A car with a bonus waiting keeps earning, while one with an event waiting (state 3) earns
    // nothing until that is settled.
    if (pCar->RentState != 1 && pCar->RentState != 2) return;
    const float now = engine::Time::time();
    if (now > pSlot->RewardTime) {
        pSlot->RewardTime = now + pSlot->RewardDuration;
        // The price is per minute and the fraction is dropped: 5 seconds at a price of 90 give 5 *
        // 90 / 60 = 7.5, paid as 7.
        const int amount =
            static_cast<int>(pSlot->RewardDuration * static_cast<float>(pCar->GetRentPrice()) / 60.0f);
        JubCurrencyBarControl::AddCurrency(JubKeys::GoldKey, static_cast<float>(amount), true, 0);
        if (JubEvents::RentSlotAddCurrencyAc.HasHandlers())
            JubEvents::RentSlotAddCurrencyAc.Raise(pSlot, JubKeys::GoldKey, amount);
    }
    // Raised on each tick of an earning car, whether or not it was paid this time.
    RaiseSlot(pSlot);
}

void GameCarRentControl::RandomRentEvent() {
    // The next time is drawn first; if the return for no candidates came before it, Update would
    // call this method again every frame.
    InitRentTime();
    struct Candidate {
        std::shared_ptr<CarData> car;
        std::shared_ptr<RentSlotData> slot;
    };
    std::vector<Candidate> candidates;
    for (const auto& [id, slot] : GameData::Instance().AllRentSlotDic) {
        if (!slot) continue;
        const std::string carId = slot->InUseCar();
        if (carId.empty()) continue;
        auto car = OwnedCar(carId);
        if (!car) {
            slot->SetInUseCar("");
            continue;
        }
        // Only state 1 qualifies, so a car whose bonus or event is still waiting cannot have it
        // replaced.
        if (car->RentState == 1) candidates.push_back({car, slot});
    }
    if (candidates.empty()) return;
    const Candidate& pick =
        candidates[static_cast<size_t>(m_Random.Range(0, static_cast<int>(candidates.size())))];
    int state = 2;
    const auto& events = GameData::Instance().AllRentEventDic;
    // A draw above RentEventProbability gives an event, so the value is the share of bonuses: at
    // 0.7 a draw of 0.9 gives an event and 0.4 a bonus.
    if (m_Random.Range(0.0f, 1.0f) > GameConfig::Instance()->RentEventProbability) {
        if (events.empty()) {
            engine::LogWarning("GameCarRentControl: 没有租车事件，改为奖励");
        } else {
            const int at = m_Random.Range(0, static_cast<int>(events.size()));
            int index = 0;
            // The table is reached by key and not by position, so the rows are counted off: at 2
            // takes the id of the third one.
            for (const auto& [eventId, row] : events)
                if (index++ == at) pick.car->RentEvent = eventId;
            engine::LogError(engine::Format("租车随机事件id {0}", pick.car->RentEvent));
            state = 3;
        }
    }
    // The car keeps its slot while the bonus or event waits; only its state changes.
    pick.car->SetRentState(state, pick.car->RentSlot);
    ShouldSave = true;
    RaiseSlot(pick.slot);
}

void GameCarRentControl::OnDestroy() {
    // Only the registered controller clears Instance, so destroying another one leaves it in
    // place.
    if (Instance.Identity() == this) Instance.Reset();
}
