/*
 * Stores the state of one market space in the preferences, under keys made from its index and the
 * current level. The key is rebuilt on every access, so a change of level switches the same object
 * to another set of values. The setters are const because they write to the preferences and not to
 * the object.
 */
#include "game/market/CarMarketItem.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "game/market/GameSelectCarManager.h"

namespace {
// These formats name saved data; changing one makes the values already stored under it
// unreachable.
constexpr const char* kCarDataKey = "carDatakey_{0}_{1}";
constexpr const char* kAttritionIndexKey = "attritionIndex_{0}_{1}";
constexpr const char* kReallyAttritionKey = "ReallyAttrition_{0}_{1}";
constexpr const char* kBuyCarPriceKey = "BuyCarPrice_{0}_{1}";
constexpr const char* kRefreshTimerKey = "CarMarketItem_RefreshTimer_{0}_{1}";
}  // namespace

std::string CarMarketItem::Key(const char* format) const {
    // The index comes first: space 2 at level 3 uses carDatakey_2_3.
    return engine::Format(format, index, GameSelectCarManager::CurLevel());
}

// Unset values read as -1 for the car key, the attrition index and the price, but as 0 for
// ReallyAttrition.
std::string CarMarketItem::carDataKey() const { return engine::Prefs::GetString(Key(kCarDataKey), "-1"); }
void CarMarketItem::SetcarDataKey(const std::string& value) const { engine::Prefs::SetString(Key(kCarDataKey), value); }
int CarMarketItem::attritionIndex() const { return engine::Prefs::GetInt(Key(kAttritionIndexKey), -1); }
void CarMarketItem::SetattritionIndex(int value) const { engine::Prefs::SetInt(Key(kAttritionIndexKey), value); }
int CarMarketItem::ReallyAttrition() const { return engine::Prefs::GetInt(Key(kReallyAttritionKey), 0); }
void CarMarketItem::SetReallyAttrition(int value) const { engine::Prefs::SetInt(Key(kReallyAttritionKey), value); }
int CarMarketItem::BuyCarPrice() const { return engine::Prefs::GetInt(Key(kBuyCarPriceKey), -1); }
void CarMarketItem::SetBuyCarPrice(int value) const { engine::Prefs::SetInt(Key(kBuyCarPriceKey), value); }

engine::DateTime CarMarketItem::Timer() const {
    const std::string key = Key(kRefreshTimerKey);
    const engine::DateTime yesterday = engine::Clock::Today().AddDays(-1);
    engine::DateTime value;
    if (engine::Prefs::HasKey(key) && engine::DateTime::TryParse(engine::Prefs::GetString(key), value)) return value;
    // An unreadable time counts as due, like one never set.
    if (engine::Prefs::HasKey(key)) engine::LogError("CarMarketItem -> Timer: 无法解析 " + engine::Prefs::GetString(key));
    // Storing the fallback replaces an unreadable text, so the error above is not logged again on
    // the next read.
    SetTimer(yesterday);
    return yesterday;
}

void CarMarketItem::SetTimer(engine::DateTime value) const { engine::Prefs::SetString(Key(kRefreshTimerKey), value.ToString()); }
