#pragma once
// The purchase's wait for a bought car's icon, rendered into the icon cache that the car lists load.

#include <memory>

#include "engine/core/Routine.h"

namespace engine {
class Component;
}
class CarData;

struct CarIconWait {
    // Ends once the car's icon file is written (or could not be made).
    static engine::Routine Render(engine::Component* owner, std::shared_ptr<CarData> car);
};
