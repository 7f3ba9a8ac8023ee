/*
 * Answers ray casts and bounds for a sphere by working in world space, where the centre follows
 * the whole transform and the radius only the scale.
 */
#include "engine/physics/SphereCollider.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/RayMath.h"

namespace engine {

glm::vec3 SphereCollider::worldCenter() const {
    return transform()->TransformPoint(center);
}

float SphereCollider::worldRadius() const {
    // Absolute values keep the radius positive under mirroring: radius 0.5 with scale (1, -3, 2)
    // gives 1.5.
    const glm::vec3 s = glm::abs(transform()->lossyScale());
    return std::abs(radius) * std::max(s.x, std::max(s.y, s.z));
}

bool SphereCollider::RaycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    const glm::vec3 c = worldCenter();
    const float t = RaySphere(ray, c, worldRadius());
    if (t < 0 || t > maxDistance) return false;
    hit.distance = t;
    hit.point = ray.GetPoint(t);
    hit.normal = glm::normalize(hit.point - c);
    return true;
}

Bounds SphereCollider::bounds() const {
    // Bounds takes a full size, hence the diameter.
    return Bounds(worldCenter(), glm::vec3(2.0f * worldRadius()));
}

}  // namespace engine
