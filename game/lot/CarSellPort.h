#pragma once
// One sell port of the lot: its row of the parking-space sheet, its stored state and sale time, and
// its slot in the car save record. State and time are read from the store on every access.

#include <memory>
#include <string>

#include "engine/core/DateTime.h"

class CarData;
class CarSpaceGld;

class CarSellPort {
public:
    static constexpr const char* StateKey = "CarSellPortKey_{0}";
    static constexpr const char* TimerKey = "CarSellTimer_{0}";

    enum PortState { Locked = -1, Empty = 0, OnSale = 1, Sold = 2 };

    int Index = 0;
    std::shared_ptr<CarSpaceGld> spaceGld;

    int State() const;
    void SetState(int value) const;
    // The local time at which the car on the port sells. A missing or unreadable entry reads as the
    // start of yesterday (stored at once), so such a port sells at once.
    engine::DateTime Timer() const;
    void SetTimer(engine::DateTime value) const;

    // The port's slot key in the save record ("0" to "5").
    std::string Key() const { return std::to_string(Index); }
    // The car on the port, or null.
    std::shared_ptr<CarData> SlotCar() const;
    // Unlock level and price of the port's row (0 without a row).
    int UnlockLevel() const;
    int UnlockMoney() const;
};
