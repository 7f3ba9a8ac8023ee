/*
 * Keeps a rent slot's occupant and timed unlock in Prefs under keys made from the slot's Id, and
 * derives the lock state and the event text keys on demand. Nothing is cached, so a write is seen
 * by the next read, and changing an Id loses touch with what was stored.
 */
#include "game/showroom/RentSlotData.h"

#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/storage/Prefs.h"
#include "game/frame/framework/JubKeys.h"

std::string RentSlotData::InUseCar() const {
    return engine::Prefs::GetString(engine::Format(InUseKey, Id), "");
}

void RentSlotData::SetInUseCar(const std::string& pCar) const {
    engine::Prefs::SetString(engine::Format(InUseKey, Id), pCar);
}

engine::DateTime RentSlotData::UnlockTime() const {
    const engine::DateTime fallback =
        engine::DateTime::Parse(UnlockTimeDefault, engine::DateTime::MinValue());
    const std::string key = engine::Format(UnlockTimeKey, Id);
    if (!engine::Prefs::HasKey(key)) return fallback;
    return engine::DateTime::Parse(engine::Prefs::GetString(key), fallback);
}

void RentSlotData::SetUnlockTime(engine::DateTime pTime) const {
    engine::Prefs::SetString(engine::Format(UnlockTimeKey, Id), pTime.ToString());
}

bool RentSlotData::IsLocked() const {
    switch (LockType) {
        case 0:
            return false;
        case 1:
            // The stored time is the end of the open period. A slot never unlocked falls back to
            // 1990, which is past, so it counts as locked.
            return UnlockTime() < engine::Clock::Now();
        default:
            return JubKeys::GetCurrency(JubKeys::PopKey) < static_cast<float>(Price);
    }
}

std::string RentEventData::GetNameKey() const {
    return engine::Format("txt_rent_event_title_{0}", Id);
}

std::string RentEventData::GetBtnTxtKey(int pButton) const {
    return engine::Format("txt_rent_event_btn_{0}_{1}", Id, pButton);
}
