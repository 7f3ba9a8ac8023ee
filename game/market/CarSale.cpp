/*
 * Reads and writes the sale's deadline and decides whether a purchase counts towards the running
 * sale.
 */
#include "game/market/CarSale.h"

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"

namespace {
constexpr const char* kTimerKey = "CarSaleTimer";
}  // namespace

engine::DateTime CarSale::Timer() {
    engine::DateTime value;
    if (engine::Prefs::HasKey(kTimerKey) && engine::DateTime::TryParse(engine::Prefs::GetString(kTimerKey), value))
        return value;
    // Only a stored text that fails to parse is logged; a missing one is normal.
    if (engine::Prefs::HasKey(kTimerKey)) engine::LogError("CarSale -> Timer: 无法解析 " + engine::Prefs::GetString(kTimerKey));
    const engine::DateTime yesterday = engine::Clock::Today().AddDays(-1);
    SetTimer(yesterday);
    return yesterday;
}

void CarSale::SetTimer(engine::DateTime value) { engine::Prefs::SetString(kTimerKey, value.ToString()); }

bool CarSale::RunsFor(const std::string& pCarType) {
    // With a target of 3 the sale still runs at 2 bought and no longer at 3; the defaults of 1 and
    // 1 count as complete.
    return State.Get() == 1 && CarType.Get() == pCarType && NowBuyCount.Get() < BuyCarCount.Get();
}
