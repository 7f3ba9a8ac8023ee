#include "engine/physics/BoxCollider.h"

#include "engine/physics/RayMath.h"

namespace engine {

bool BoxCollider::RaycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    LocalRay lr;
    if (!lr.From(*transform(), ray)) return false;
    const glm::vec3 half = glm::abs(size) * 0.5f;
    const glm::vec3 lo = center - half, hi = center + half;
    float t0 = -std::numeric_limits<float>::infinity(), t1 = std::numeric_limits<float>::infinity();
    int axis = -1;
    float sign = 0;
    for (int i = 0; i < 3; ++i) {
        const float o = lr.origin[i], d = lr.direction[i];
        if (std::abs(d) < 1e-12f) {
            if (o < lo[i] || o > hi[i]) return false;
            continue;
        }
        float a = (lo[i] - o) / d, b = (hi[i] - o) / d;
        if (a > b) std::swap(a, b);
        // Moving up an axis enters through the low side, which faces down it (a plate has both at once).
        const float s = d > 0 ? -1.0f : 1.0f;
        if (a > t0) {
            t0 = a;
            axis = i;
            sign = s;
        }
        t1 = std::min(t1, b);
        if (t0 > t1) return false;
    }
    // Starting inside (or on a plate) is not a hit; nor is a box behind the ray or beyond its length.
    if (axis < 0 || t0 <= 0 || t0 > maxDistance) return false;
    glm::vec3 n(0.0f);
    n[axis] = sign;
    hit.distance = t0;
    hit.point = ray.GetPoint(t0);
    hit.normal = lr.WorldNormal(n);
    return true;
}

Bounds BoxCollider::bounds() const {
    return Bounds(center, glm::abs(size)).Transformed(transform()->localToWorldMatrix());
}

}  // namespace engine
