#pragma once
// Euler rotation tweens. "To" turns each axis the short way (a hood at 305 closing to 0 turns +55);
// "By" adds the angles as given, so a full turn stays a full turn.

#include <glm/glm.hpp>

#include "engine/tween/TweenCore.h"

namespace engine {

class Transform;

class RotationTween : public TweenCore {
public:
    Transform* transform = nullptr;
    glm::vec3 angles{0.0f};
    bool local = true;
    bool by = false;

    void Begin() override;
    void Apply(float eased) override;

private:
    glm::vec3 start_{0.0f};
    glm::vec3 delta_{0.0f};
};

}  // namespace engine
