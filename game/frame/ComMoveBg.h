#pragma once
// An endless drift of a background: it moves along MoveDir at MoveSpeed and, past LimitRect's second
// value from its origin, jumps to the far side of the loop.

#include <glm/glm.hpp>

#include "engine/core/Component.h"

class ComMoveBg : public engine::Component {
public:
    glm::vec3 MoveDir{0.0f};
    // Only the second value is used: the distance from the origin at which the drift wraps.
    glm::vec2 LimitRect{-2000.0f, 2000.0f};
    float MoveSpeed = 10;

    void Update() override;
};
