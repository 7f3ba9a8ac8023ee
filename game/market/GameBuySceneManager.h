#pragma once
// The buy scene's manager. Callers set the stage it builds before entering the buy scene.

#include <memory>

#include "engine/core/Component.h"

class CarStar;

class GameBuySceneManager : public engine::Component {
public:
    static int CurLevel;
    // A car's own copy of a star row with its own rolled mileage and age; 0 or less draws the star.
    static std::shared_ptr<CarStar> GetRandomCarStar(int pStar);
};
