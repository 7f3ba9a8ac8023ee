#pragma once
// The discount-sale order; its state is 0 while no sale runs.

#include "game/state/StoredValue.h"

class CarSale {
public:
    static constexpr StoredInt State{"CarSaleStateKey", 0};
};
