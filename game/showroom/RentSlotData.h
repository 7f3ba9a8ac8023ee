#pragma once
// One rental slot, handed from the rental controller to the slot items over the bus.

#include <string>

class RentSlotData {
public:
    std::string Id;
    int Index = 0;
    int LockType = 0;
    int Price = 0;
    float RewardDuration = 0;
    float RewardTime = 0;
};
