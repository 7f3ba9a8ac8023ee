#pragma once
// On a decal part model: shifts, turns and grows its decal painters by the per-car corrections the car
// model hands over, so one decal model fits every car type.

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class DecalPainter;
}

class GameDecalOffset : public engine::Component {
public:
    static constexpr const char* TopMark = "_Top_";

    glm::vec3 PosOffset{0.0f};
    float EulrOffset = 0;
    float ScaleOffset = 0;

    // The offsets apply to the painters as the model made them, so calling this again (after every
    // colour change) does not push the decals further each time.
    void UpdateOffset();

private:
    struct Base {
        engine::Ref<engine::DecalPainter> painter;
        glm::vec3 position;
        float angle, radius;
    };
    std::vector<Base> m_Bases;
};
