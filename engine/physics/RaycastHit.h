#pragma once
// What a ray cast reports about the nearest surface it met.

#include <glm/glm.hpp>

namespace engine {

class Collider;
class Transform;
class Rigidbody;

struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
    Collider* collider = nullptr;
    // Mesh colliders only (zero elsewhere): UV at the hit, barycentric weights of the triangle's corners, and
    // the triangle's index (-1 elsewhere).
    glm::vec2 textureCoord{0.0f};
    glm::vec3 barycentricCoordinate{0.0f};
    int triangleIndex = -1;

    Transform* transform() const;
    Rigidbody* rigidbody() const;
};

}  // namespace engine
