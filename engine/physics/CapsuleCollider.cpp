/*
 * Reduces a transformed capsule to a world segment and radius, from which both the ray test and
 * the bounds work. The ray test tries the side and the two end spheres separately and keeps the
 * nearest hit. The normal then comes from the closest point on the segment, whichever part was
 * hit.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/RayMath.h"

namespace engine {

void CapsuleCollider::WorldSegment(glm::vec3& a, glm::vec3& b, float& r) const {
    const int axis = std::clamp(direction, 0, 2);
    const glm::vec3 s = glm::abs(transform()->lossyScale());
    // The cross-section stays round under uneven scale by taking the larger of the two sideways
    // scales.
    r = std::abs(radius) * std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    // Never less than the radius, so a short capsule becomes a sphere with a equal to b. At scale
    // 1, radius 0.5 and height 2 put the ends 0.5 either side of the centre.
    const float halfHeight = std::max(std::abs(height) * s[axis] * 0.5f, r);
    glm::vec3 dir(0.0f);
    dir[axis] = 1;
    const glm::vec3 c = transform()->TransformPoint(center);
    const glm::vec3 worldAxis = glm::normalize(transform()->TransformDirection(dir));
    a = c - worldAxis * (halfHeight - r);
    b = c + worldAxis * (halfHeight - r);
}

bool CapsuleCollider::RaycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    glm::vec3 a, b;
    float r;
    WorldSegment(a, b, r);
    // From inside: no hit.
    const glm::vec3 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    auto closestOnSegment = [&](const glm::vec3& p) {
        const float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
        return a + ab * t;
    };
    if (glm::length(ray.origin - closestOnSegment(ray.origin)) <= r) return false;

    float best = -1.0f;
    // The open cylinder between the ends.
    if (len2 > 0) {
        const float len = std::sqrt(len2);
        const glm::vec3 axis = ab / len;
        const glm::vec3 oc = ray.origin - a;
        // Removing the part along the axis leaves a ray against a circle. For a ray from (-3,0,0)
        // along +X and the default capsule at the origin, qa = 1, qb = -3, qc = 8.75, so t = 2.5.
        const glm::vec3 dPerp = ray.direction - axis * glm::dot(ray.direction, axis);
        const glm::vec3 oPerp = oc - axis * glm::dot(oc, axis);
        const float qa = glm::dot(dPerp, dPerp), qb = glm::dot(dPerp, oPerp),
                    qc = glm::dot(oPerp, oPerp) - r * r;
        const float disc = qb * qb - qa * qc;
        // A ray parallel to the axis has qa near zero and can only enter through an end.
        if (qa > 1e-12f && disc >= 0) {
            const float t = (-qb - std::sqrt(disc)) / qa;
            const float along = glm::dot(oc + ray.direction * t, axis);
            // Beyond the segment the infinite cylinder is not part of the capsule; the spheres
            // decide there.
            if (t > 0 && along >= 0 && along <= len) best = t;
        }
    }
    for (const glm::vec3& end : {a, b}) {
        const float t = RaySphere(ray, end, r);
        if (t > 0 && (best < 0 || t < best)) best = t;
    }
    if (best < 0 || best > maxDistance) return false;
    hit.distance = best;
    hit.point = ray.GetPoint(best);
    hit.normal = glm::normalize(hit.point - closestOnSegment(hit.point));
    return true;
}

Bounds CapsuleCollider::bounds() const {
    glm::vec3 a, b;
    float r;
    WorldSegment(a, b, r);
    return Bounds::FromMinMax(glm::min(a, b) - glm::vec3(r), glm::max(a, b) + glm::vec3(r));
}

}  // namespace engine
