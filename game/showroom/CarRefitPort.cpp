/*
 * Stores a show port's values under keys made from its Index and works out a car's earnings. The
 * earning timer takes a detour: AdvanceEarningTimer gathers frame steps in a map shared by all
 * ports, EarningTimer reads that map first, and FlushEarningTimers writes it out and empties it.
 */
#include "game/showroom/CarRefitPort.h"

#include <map>

#include "engine/core/Format.h"
#include "engine/core/Runtime.h"
#include "engine/storage/Prefs.h"
#include "game/state/GameData.h"

int CarRefitPort::State() const {
    return StateKey.Get(Id());
}

void CarRefitPort::SetState(int value) const {
    StateKey.Set(Id(), value);
}

std::string CarRefitPort::CarKey() const {
    return CarKeyKey.Get(Id());
}

void CarRefitPort::SetCarKey(const std::string& value) const {
    CarKeyKey.Set(Id(), value);
}

engine::DateTime CarRefitPort::Timer() const {
    const std::string key = engine::Format(TimerKey, Index);
    const engine::DateTime yesterday = engine::Clock::Today().AddDays(-1);
    if (!engine::Prefs::HasKey(key)) {
        engine::Prefs::SetString(key, yesterday.ToString());
        return yesterday;
    }
    return engine::DateTime::Parse(engine::Prefs::GetString(key), yesterday);
}

void CarRefitPort::SetTimer(engine::DateTime value) const {
    engine::Prefs::SetString(engine::Format(TimerKey, Index), value.ToString());
}

float CarRefitPort::EarningsPrice() const {
    return engine::Prefs::GetFloat(engine::Format(EarningsPriceKey, Index), 0.0f);
}

void CarRefitPort::SetEarningsPrice(float value) const {
    engine::Prefs::SetFloat(engine::Format(EarningsPriceKey, Index), value);
}

namespace {
// Timers advanced by the ticker and not yet written, by port, with the time since their last write.
struct PendingTimer {
    float value = 0;
    float sinceWrite = 0;
};
std::map<int, PendingTimer> g_pending;

[[maybe_unused]] const bool g_reset = [] {
    // Clears without writing, so time since the last write is lost unless a flush came before.
    engine::RegisterStaticReset([] { g_pending.clear(); });
    return true;
}();
}  // namespace

float CarRefitPort::EarningTimer() const {
    if (auto it = g_pending.find(Index); it != g_pending.end()) return it->second.value;
    return engine::Prefs::GetFloat(engine::Format(EarningTimerKey, Index), 0.0f);
}

void CarRefitPort::SetEarningTimer(float value) const {
    // A pending entry left here would hide the new value from reads and overwrite it at the next
    // flush.
    g_pending.erase(Index);
    engine::Prefs::SetFloat(engine::Format(EarningTimerKey, Index), value);
}

float CarRefitPort::AdvanceEarningTimer(float dt) const {
    auto it = g_pending.find(Index);
    // The first step starts from the stored value, since EarningTimer finds no entry yet.
    if (it == g_pending.end()) it = g_pending.emplace(Index, PendingTimer{EarningTimer(), 0.0f}).first;
    it->second.value += dt;
    it->second.sinceWrite += dt;
    const float value = it->second.value;
    // With steps of 0.4 the third one reaches 1.2 and writes; the count then restarts at 0.
    if (it->second.sinceWrite >= FlushPeriod) {
        engine::Prefs::SetFloat(engine::Format(EarningTimerKey, Index), value);
        it->second.sinceWrite = 0;
    }
    return value;
}

void CarRefitPort::FlushEarningTimers() {
    for (const auto& [index, timer] : g_pending)
        engine::Prefs::SetFloat(engine::Format(EarningTimerKey, index), timer.value);
    g_pending.clear();
}

std::shared_ptr<CarData> CarRefitPort::Car() const {
    const auto& save = GameData::Instance().SaveData;
    if (!save) return nullptr;
    return save->AllCarDic.get(CarKey());
}

// A type without configuration earns 0; configured earnings of 200 become 260 after the video.
float CarRefitPort::CarEarnings(const CarData& car) {
    const auto config = GameData::Instance().AllCarConfigurationDic.get(car.Type);
    if (!config) return 0.0f;
    return static_cast<float>(config->Earnings) * (car.IsEarnRV ? EarnRvFactor : 1.0f);
}
