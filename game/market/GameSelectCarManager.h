#pragma once
// The market-level map. Its statics serve the whole game without the map: the purchase counter that
// numbers every acquired car (store the value plus one, then give the car the new value), the purchase
// time stamp, draws from the parameter and wear tables, and the stored state of the market spaces.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "game/state/SheetEnums.h"

enum class CarSpaceState { Empty = 0, Full = 1, UnLock = 2 };

class GameSelectCarManager : public engine::Component {
public:
    static int AllCarSales();
    // Counts the purchase task and achievement before it stores the value.
    static void SetAllCarSales(int value);
    // Seconds since 1970-01-01 UTC of a local date-time.
    static std::int64_t DateTimeToTimeStamp(engine::DateTime dateTime);
    // Uniform between the row's bounds, both included; 1 without a row.
    static float CommonParamRange(CommonParamType type);
    // Position of a wear row drawn by weight; 0 when nothing can be drawn.
    static int CarAttritionindex();
    // The market level: the selection shared with the stage carousel.
    static int CurLevel();
    static int GetCarSpaceState(int index);
    static CarSpaceState SpaceState(int seat);
    static void SetCarSpaceState(int index, CarSpaceState state);
    // Spaces that hold a car or are due one.
    static int CarNum();
};
