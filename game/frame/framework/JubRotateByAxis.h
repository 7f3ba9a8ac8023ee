#pragma once
// Turns its object about an axis of its own space at a steady speed, after every frame's updates. It runs
// on unscaled time, so it keeps turning while the game is paused by a time scale of 0.

#include <glm/glm.hpp>

#include "engine/core/Component.h"

class JubRotateByAxis : public engine::Component {
public:
    glm::vec3 rotateAxis{0.0f, 1.0f, 0.0f};
    // Degrees per second.
    float rotateSpeed = 120;

    void LateUpdate() override;
};
