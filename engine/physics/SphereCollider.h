#pragma once
// A sphere in the object's space; its radius grows with the largest scale axis.

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    glm::vec3 center{0.0f};
    float radius = 0.5f;

    bool RaycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
    Bounds bounds() const override;
    glm::vec3 worldCenter() const;
    float worldRadius() const;
};

}  // namespace engine
