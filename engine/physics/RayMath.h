#pragma once
// Intersection helpers shared by the colliders.

#include <cmath>

#include <glm/glm.hpp>

#include "engine/core/Transform.h"
#include "engine/physics/Ray.h"

namespace engine {

// A world ray taken into an object's space. The local direction is not renormalised, so a local ray
// parameter is the world distance.
struct LocalRay {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f};
    glm::mat4 toWorld{1.0f};
    glm::mat3 normalToWorld{1.0f};
    bool mirrored = false;

    // False when the object is squashed flat by a zero scale, so it has no inverse.
    bool From(const Transform& t, const Ray& ray) {
        toWorld = t.localToWorldMatrix();
        const glm::mat3 m3(toWorld);
        const float det = glm::determinant(m3);
        if (!(std::abs(det) > 1e-12f)) return false;
        const glm::mat4 inv = glm::inverse(toWorld);
        origin = glm::vec3(inv * glm::vec4(ray.origin, 1.0f));
        direction = glm::vec3(inv * glm::vec4(ray.direction, 0.0f));
        normalToWorld = glm::transpose(glm::inverse(m3));
        mirrored = det < 0;
        return true;
    }
    glm::vec3 WorldNormal(const glm::vec3& localNormal) const {
        const glm::vec3 n = normalToWorld * localNormal;
        const float len = glm::length(n);
        return len > 0 ? n / len : n;
    }
};

// Entry distance into a sphere, or a negative value on a miss or from inside.
inline float RaySphere(const Ray& ray, const glm::vec3& c, float r) {
    const glm::vec3 oc = ray.origin - c;
    const float b = glm::dot(oc, ray.direction);
    const float cc = glm::dot(oc, oc) - r * r;
    if (cc <= 0) return -1.0f;
    const float disc = b * b - cc;
    if (disc < 0) return -1.0f;
    const float t = -b - std::sqrt(disc);
    return t > 0 ? t : -1.0f;
}

// Ray against the front of a triangle (clockwise seen from the front); t and the weights of b and c.
// `flip` takes the other side as the front (mirrored objects).
inline bool RayTriangle(const glm::vec3& o, const glm::vec3& d, const glm::vec3& a, const glm::vec3& b,
                        const glm::vec3& c, bool flip, float& t, float& u, float& v) {
    const glm::vec3 e1 = b - a, e2 = c - a;
    const glm::vec3 n = glm::cross(e1, e2);
    const float facing = glm::dot(n, d);
    if (flip ? facing <= 0 : facing >= 0) return false;
    const glm::vec3 p = glm::cross(d, e2);
    const float det = glm::dot(e1, p);
    if (std::abs(det) < 1e-20f) return false;
    const float inv = 1.0f / det;
    const glm::vec3 s = o - a;
    u = glm::dot(s, p) * inv;
    if (u < 0 || u > 1) return false;
    const glm::vec3 q = glm::cross(s, e1);
    v = glm::dot(d, q) * inv;
    if (v < 0 || u + v > 1) return false;
    t = glm::dot(e2, q) * inv;
    return t > 0;
}

}  // namespace engine
