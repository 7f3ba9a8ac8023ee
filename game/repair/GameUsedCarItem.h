#pragma once
// Spawns a car model for a car record in any scene and starts building it.

#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Transform;
}

class CarData;

class GameUsedCarItem : public engine::Component {
public:
    static constexpr const char* NameFormat = "Car_{0}_{1}";

    std::shared_ptr<CarData> m_SelfCarData;

    // The model of the car's type under `tParent` (the scene root when null); null with a log line when
    // the type has no model.
    static GameUsedCarItem* Create(engine::Transform* tParent, std::shared_ptr<CarData> carData,
                                   bool pSmallTex, int pTexSize);
    void Init(std::shared_ptr<CarData> carData, bool pSmallTex, int pTexSize);
};
