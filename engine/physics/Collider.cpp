/*
 * Enters each collider in the Physics list for its lifetime and wraps the shape-specific ray test
 * with the checks common to all shapes.
 */
#include "engine/physics/Collider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Transform* RaycastHit::transform() const {
    return collider ? collider->transform() : nullptr;
}
Rigidbody* RaycastHit::rigidbody() const {
    return collider ? collider->attachedRigidbody() : nullptr;
}

Collider::Collider() {
    Physics::Get().AddCollider(this);
}

Collider::~Collider() {
    // Find can return null, so a collider outliving the runtime skips the removal.
    if (auto* p = Physics::Find()) p->RemoveCollider(this);
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    // The negated comparison also rejects a NaN distance.
    if (!(maxDistance >= 0) || glm::dot(ray.direction, ray.direction) < 0.5f) return false;
    // Filled locally, so a miss leaves the caller's hit untouched.
    RaycastHit h;
    if (!RaycastShape(ray, maxDistance, h)) return false;
    h.collider = const_cast<Collider*>(this);
    hit = h;
    return true;
}

Rigidbody* Collider::attachedRigidbody() const {
    return gameObject()->GetComponentInParent<Rigidbody>();
}

}  // namespace engine
