/*
 * Starts an icon's rendering and waits, frame by frame, until it is finished or its object is
 * gone.
 */
#include "game/market/CarIconWait.h"

#include "engine/core/Log.h"
#include "game/frame/GameCarScreenImage.h"
#include "game/state/CarData.h"

// The car is taken by value, so the routine keeps it alive across frames.
engine::Routine CarIconWait::Render(engine::Component*, std::shared_ptr<CarData> car) {
    engine::Ref<GameCarScreenImage> icon(GameCarScreenImage::Create(car));
    if (!icon) {
        engine::LogError("CarIconWait -> 车辆图标无法生成: " + (car ? car->Type : std::string()));
        co_return;
    }
    while (icon && !icon->CreateFinished()) co_await engine::NextFrame();
}
