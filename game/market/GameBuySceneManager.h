#pragma once
// The buy scene's manager: three used cars of one stage, their inspection and the purchase that takes
// one of them into the repair room. Callers set the stage (CurLevel) before entering the buy scene.

#include <memory>
#include <string>

#include "engine/core/Component.h"

class CarStar;

class GameBuySceneManager : public engine::Component {
public:
    static constexpr int CarCount = 3;
    static constexpr int CheckFtueStep1 = 10000;
    static constexpr int CheckFtueStep2 = 50000;
    static constexpr int CheckFtueStep3 = 86000;

    // The stage of the visit: a key of GameData::AllCurGLDOder.
    static int CurLevel;
    static int SelectIndex;

    // Number of the next visit.
    static int EnterBuySceneCount();
    static void SetEnterBuySceneCount(int value);

    // A car's own copy of a star row with its own rolled mileage and age; 0 or less draws the star.
    static std::shared_ptr<CarStar> GetRandomCarStar(int pStar);
    // Weighted star for the current stage's car type; no five stars before the tutorial is over.
    static int CarStarKey();
    static int CarKm(const CarStar& pStar);
    static int CarYears(const CarStar& pStar);
    static std::string BrokenCarName();
    // The publisher's map event of a visit: 0 entered, 1 broken car, 2 bought, 3 left.
    static void SendEventForBuyCar(int pState);
};
