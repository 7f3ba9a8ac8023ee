#pragma once
// A capsule in the object's space: total height along one axis (0 X, 1 Y, 2 Z), round ends of `radius`.

#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    glm::vec3 center{0.0f};
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

    bool RaycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
    Bounds bounds() const override;
    // The world segment between the centres of the two round ends, and the world radius.
    void WorldSegment(glm::vec3& a, glm::vec3& b, float& r) const;
};

}  // namespace engine
