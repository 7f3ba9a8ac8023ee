#pragma once
// One market space at the current market level. Its properties are stored values keyed by the space
// and the level, read and written at once.

#include <memory>
#include <string>

#include "engine/core/DateTime.h"

class CarData;

class CarMarketItem {
public:
    int index = 0;
    std::shared_ptr<CarData> carData;

    std::string carDataKey() const;
    void SetcarDataKey(const std::string& value) const;
    int attritionIndex() const;
    void SetattritionIndex(int value) const;
    int ReallyAttrition() const;
    void SetReallyAttrition(int value) const;
    int BuyCarPrice() const;
    void SetBuyCarPrice(int value) const;
    // When the emptied space receives its next car; unset (or unreadable) it is yesterday's start, stored.
    engine::DateTime Timer() const;
    void SetTimer(engine::DateTime value) const;

private:
    std::string Key(const char* format) const;
};
