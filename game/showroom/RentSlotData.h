#pragma once
// The rental tables' rows: a rent slot (its occupant and timed unlock live in the key-value store and are
// read at every use) and a random event a rented car can ask the player to answer.

#include <string>

#include "engine/core/DateTime.h"

class RentSlotData {
public:
    static constexpr const char* InUseKey = "RentSlotInUse_{0}";
    static constexpr const char* UnlockTimeKey = "RentSlotTime_{0}";
    static constexpr const char* UnlockTimeDefault = "1990-01-01T00:00:00";

    std::string Id;
    // Display order among slots of equal standing.
    int Index = 0;
    // 0 always open, 1 opened for a day by a video, 2 opened by popularity.
    int LockType = 0;
    // Lock type 2: the popularity needed.
    int Price = 0;
    float RewardDuration = 20;
    // Game time of the next payout; not stored, so every run pays at the first tick.
    float RewardTime = 0;

    // The serial number of the car in the slot, "" for none.
    std::string InUseCar() const;
    void SetInUseCar(const std::string& pCar) const;
    engine::DateTime UnlockTime() const;
    void SetUnlockTime(engine::DateTime pTime) const;
    bool IsLocked() const;
};

class RentEventData {
public:
    int Id = 0;
    // The second choice is a rewarded video.
    bool IsRv = false;
    // 1 a gain, 2 a cost.
    int RewardType = 0;
    // "Gold", "Gem", "Popularity" or "RefitKey"; "" shows no amount.
    std::string RewardKey;
    int RewardVale = 0;
    // The part id of a "RefitKey" event.
    std::string RewardName;

    std::string GetNameKey() const;
    // pButton 1 the first choice, 2 the second.
    std::string GetBtnTxtKey(int pButton) const;
};
