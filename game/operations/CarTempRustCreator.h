#pragma once
// A damage painter for test scenes: at start, when switched on and the scene was opened on its own (not
// through the game's scene loader), each direct child aims a ray and stamps its own decals into the part
// it hits.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

class CarTempRustCreator : public engine::Component {
public:
    static constexpr float RayLength = 50.0f;
    static constexpr int RayMask = 1;

    bool OnlyForTest = false;
    std::vector<engine::Ref<engine::Transform>> PaintModels;

    void Start() override;
    void CreateRust();
};
