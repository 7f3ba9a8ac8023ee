#pragma once
// The popularity (shop) level reached by the stored popularity, and the display of it.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class CarPopularityLevelGLD;

class GameCurPopularityLevel : public engine::Component {
public:
    // Raised by a currency bar after it stored a change: currency name, the amount before the change.
    static engine::Event<const std::string&, float> UpdateCurPopularityLevelAc;

    // Null while the popularity is below the first level.
    static std::shared_ptr<CarPopularityLevelGLD> GetCurPopGld();
    // 0 while the popularity is below the first level.
    static int CarPopularityLevel();
};
