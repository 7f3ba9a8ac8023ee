/*
 * Connects a sell port's index to its stored state, its sale time and its car in the save record.
 * State and time go through preference keys formatted with the index, while the unlock figures
 * come from the port's sheet row.
 */
#include "game/lot/CarSellPort.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "game/state/EconomyRows.h"
#include "game/state/GameData.h"

int CarSellPort::State() const {
    // A port with no stored state counts as locked.
    return engine::Prefs::GetInt(engine::Format(StateKey, Index), Locked);
}

void CarSellPort::SetState(int value) const {
    engine::Prefs::SetInt(engine::Format(StateKey, Index), value);
}

engine::DateTime CarSellPort::Timer() const {
    const std::string key = engine::Format(TimerKey, Index);
    const engine::DateTime yesterday = engine::Clock::Today().AddDays(-1);
    if (!engine::Prefs::HasKey(key)) {
        engine::Prefs::SetString(key, yesterday.ToString());
        return yesterday;
    }
    engine::DateTime at;
    if (engine::DateTime::TryParse(engine::Prefs::GetString(key), at)) return at;
    engine::LogWarning("CarSellPort -> Timer: 无法解析卖车时间 " + key);
    // Replaces the unreadable text, so later reads don't meet the same bad entry again.
    engine::Prefs::SetString(key, yesterday.ToString());
    return yesterday;
}

void CarSellPort::SetTimer(engine::DateTime value) const {
    engine::Prefs::SetString(engine::Format(TimerKey, Index), value.ToString());
}

// Gives null while no save data is loaded.
std::shared_ptr<CarData> CarSellPort::SlotCar() const {
    const GameData& data = GameData::Instance();
    return data.SaveData ? data.SaveData->AllSellCarDic.get(Key()) : nullptr;
}

int CarSellPort::UnlockLevel() const {
    // The row's Popularity value serves as the unlock level.
    return spaceGld ? spaceGld->Popularity : 0;
}

int CarSellPort::UnlockMoney() const {
    return spaceGld ? spaceGld->Money : 0;
}
