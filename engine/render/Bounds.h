/*
 * Keeps a box as centre and half size and derives its corners on demand. Growing goes through the
 * corners and back, so both Encapsulate forms share FromMinMax. The queries count touching faces
 * as inside or overlapping.
 */
#pragma once
// An axis-aligned box by centre and half size.

#include <algorithm>
#include <limits>

#include <glm/glm.hpp>

namespace engine {

struct Bounds {
    // A default box is the single point at the origin, not an empty box, so encapsulating into it
    // keeps the origin inside. Start from the first point or box instead.
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};

    Bounds() = default;
    // Takes the full size: a size of 4 stores an extent of 2.
    Bounds(const glm::vec3& c, const glm::vec3& size) : center(c), extents(size * 0.5f) {}
    static Bounds FromMinMax(const glm::vec3& lo, const glm::vec3& hi) {
        return Bounds((lo + hi) * 0.5f, hi - lo);
    }

    glm::vec3 size() const { return extents * 2.0f; }
    glm::vec3 min() const { return center - extents; }
    glm::vec3 max() const { return center + extents; }

    void Encapsulate(const glm::vec3& p) { *this = FromMinMax(glm::min(min(), p), glm::max(max(), p)); }
    void Encapsulate(const Bounds& b) {
        *this = FromMinMax(glm::min(min(), b.min()), glm::max(max(), b.max()));
    }
    bool Contains(const glm::vec3& p) const {
        return glm::all(glm::lessThanEqual(min(), p)) && glm::all(glm::lessThanEqual(p, max()));
    }
    bool Intersects(const Bounds& b) const {
        return glm::all(glm::lessThanEqual(min(), b.max())) && glm::all(glm::lessThanEqual(b.min(), max()));
    }
    float SqrDistance(const glm::vec3& p) const {
        // Per axis, how far the point lies beyond the face; the clamp makes axes within the box
        // count zero.
        const glm::vec3 d = glm::max(glm::abs(p - center) - extents, glm::vec3(0.0f));
        return glm::dot(d, d);
    }
    // Slab test; the entry distance (0 when the origin is inside) or a negative value on a miss.
    // A zero-size side works as a plane.
    float IntersectRay(const glm::vec3& origin, const glm::vec3& dir, float maxDistance) const {
        // Starting at 0 rejects boxes wholly behind the origin, since their t1 turns negative.
        float t0 = 0.0f, t1 = maxDistance;
        const glm::vec3 lo = min(), hi = max();
        for (int i = 0; i < 3; ++i) {
            // A ray parallel to this pair of faces can't be divided through; it misses unless it
            // already runs between them.
            if (std::abs(dir[i]) < 1e-12f) {
                if (origin[i] < lo[i] || origin[i] > hi[i]) return -1.0f;
                continue;
            }
            const float inv = 1.0f / dir[i];
            float a = (lo[i] - origin[i]) * inv, b = (hi[i] - origin[i]) * inv;
            if (a > b) std::swap(a, b);
            t0 = std::max(t0, a);
            t1 = std::min(t1, b);
            if (t0 > t1) return -1.0f;
        }
        return t0;
    }
    // The world box around this box under an affine matrix.
    Bounds Transformed(const glm::mat4& m) const {
        const glm::vec3 c = glm::vec3(m * glm::vec4(center, 1.0f));
        glm::vec3 e(0.0f);
        // m[j][i] is column j, row i. Absolute values add up the reach of each box axis: half size
        // 1 turned 45 degrees about z gives about 1.414 in x and y.
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) e[i] += std::abs(m[j][i]) * extents[j];
        Bounds b;
        b.center = c;
        b.extents = e;
        return b;
    }
};

}  // namespace engine
