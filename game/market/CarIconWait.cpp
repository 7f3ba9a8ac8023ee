#include "game/market/CarIconWait.h"

#include "engine/core/Log.h"
#include "game/state/CarData.h"

engine::Routine CarIconWait::Render(engine::Component*, std::shared_ptr<CarData> car) {
    // The icon cache is not in the game yet; the car goes on without its picture.
    engine::LogError("CarIconWait -> 车辆图标缓存尚未接入: " + (car ? car->Type : std::string()));
    co_await engine::NextFrame();
}
