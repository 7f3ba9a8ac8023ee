#pragma once
// A score of one kind. The game keeps scores by name in dictionaries instead; this pair stays for the
// records that were built around it.

#include "game/state/SheetEnums.h"

class CarProPertyScore {
public:
    CarProPertyScore() = default;
    CarProPertyScore(CarPropertyType pType, int pScore) : propertyType(pType), Score(pScore) {}

    CarPropertyType propertyType = CarPropertyType::OutlookScore;
    int Score = 0;
};
