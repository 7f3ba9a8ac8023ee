#pragma once
// A box in the object's space. A side of size zero makes a plate that rays still hit.

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};

    bool RaycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
    Bounds bounds() const override;
};

}  // namespace engine
