#pragma once
// The timed discount-sale order: a handle over stored values, so the order survives restarts. State is
// 0 while no sale runs and 1 from its start until its reward is collected.

#include <string>

#include "engine/core/DateTime.h"
#include "game/state/StoredValue.h"

class CarSale {
public:
    static constexpr StoredInt State{"CarSaleStateKey", 0};
    static constexpr StoredText CarType{"SaleCarTypeKey", ""};
    static constexpr StoredFloat discount{"CarSaleDiscountKey", 1.0f};
    static constexpr StoredInt BuyCarCount{"CarSaleBuyCarCount", 1};
    static constexpr StoredInt NowBuyCount{"CarSaleNowBuyCount", 1};
    static constexpr StoredText CustomerId{"SaleCarCustomerId", ""};
    static constexpr StoredInt RewardPrice{"SaleCarRewardPrice", 0};
    static constexpr StoredInt RewardExp{"SaleCarRewardExp", 0};

    // The deadline; unset (or unreadable) it is yesterday at 00:00, stored, so it counts as passed.
    static engine::DateTime Timer();
    static void SetTimer(engine::DateTime value);

    // A sale of that car type still short of its target.
    static bool RunsFor(const std::string& pCarType);
};
