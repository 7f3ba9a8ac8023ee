#pragma once
// A move along a smooth curve through every given point (Catmull-Rom), at even speed along its length.

#include <vector>

#include <glm/glm.hpp>

#include "engine/tween/TweenCore.h"

namespace engine {

class Transform;

class PathTween : public TweenCore {
public:
    Transform* transform = nullptr;
    std::vector<glm::vec3> points;
    bool local = true;

    void Begin() override;
    void Apply(float eased) override;
    // The point at a share 0..1 of the curve's length.
    glm::vec3 PointAt(float share) const;

private:
    glm::vec3 Curve(float s) const;  // s in segments: 1.5 is halfway between points 1 and 2
    std::vector<float> lengths_;     // running length at each sample
};

}  // namespace engine
