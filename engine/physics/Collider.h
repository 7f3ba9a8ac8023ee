#pragma once
// Base of the shapes rays can hit. Triggers are hit like solid colliders; a disabled collider or one on an
// inactive object is skipped.

#include "engine/core/Component.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Bounds.h"

namespace engine {

class Rigidbody;

class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool isTrigger = false;

    // The hit nearer than maxDistance along a ray with a unit direction; fills everything but `collider`.
    // A ray starting inside a solid shape does not hit it.
    virtual bool RaycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const = 0;
    // World box around the shape.
    virtual Bounds bounds() const = 0;

    // Tests this collider alone (the Physics layer mask and activity rules do not apply).
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;
    Rigidbody* attachedRigidbody() const;
};

}  // namespace engine
