#pragma once
// A half line. The direction is normalised on construction (a zero direction stays zero and hits nothing).

#include <glm/glm.hpp>

namespace engine {

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};

    Ray() = default;
    Ray(const glm::vec3& o, const glm::vec3& d) : origin(o), direction(Normalized(d)) {}
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }

    static glm::vec3 Normalized(const glm::vec3& d) {
        const float len = glm::length(d);
        return len > 1e-12f ? d / len : glm::vec3(0.0f);
    }
};

}  // namespace engine
