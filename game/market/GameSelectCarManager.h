#pragma once
// The market-level map. Its purchase counter hands out the serial numbers of new cars: store the value
// plus one, then use the new value.

#include "engine/core/Component.h"

class GameSelectCarManager : public engine::Component {
public:
    static int AllCarSales();
    static void SetAllCarSales(int value);
};
