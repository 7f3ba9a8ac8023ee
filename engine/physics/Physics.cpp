/*
 * Keeps the lists of live colliders and bodies, answers scene-wide ray queries and advances the
 * bodies each fixed step. The ray queries go through ForEachHit, which filters colliders and
 * passes each hit to a callback that keeps the nearest or collects them all.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Physics& Physics::Get() {
    return Runtime::Current().Module<Physics>();
}

// Unlike Get, gives null when there is no current runtime, which destructors depend on.
Physics* Physics::Find() {
    return Runtime::HasCurrent() ? Runtime::Current().FindModule<Physics>() : nullptr;
}

void Physics::RemoveCollider(Collider* c) {
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), c), colliders_.end());
}

void Physics::RemoveBody(Rigidbody* b) {
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), b), bodies_.end());
}

float Physics::fixedStep() const {
    return Runtime::Current().time().fixedDeltaTime;
}

// Reports hits in list order, not by distance, so callers must compare or sort.
template <class Fn>
void Physics::ForEachHit(const Ray& ray, float maxDistance, int layerMask, Fn&& fn) const {
    if (!(maxDistance >= 0) || glm::dot(ray.direction, ray.direction) < 0.5f) return;
    for (const Collider* c : colliders_) {
        if (!c->isActiveAndEnabled() || c->PendingDestroy()) continue;
        const int layer = c->gameObject()->layer();
        // Layer 3 needs bit value 8 in the mask. The range check comes first because shifting by
        // 32 or more is undefined.
        if (layer < 0 || layer > 31 || !(static_cast<unsigned>(layerMask) & (1u << layer))) continue;
        RaycastHit h;
        if (c->Raycast(ray, h, maxDistance)) fn(h);
    }
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    bool found = false;
    RaycastHit best;
    Get().ForEachHit(ray, maxDistance, layerMask, [&](const RaycastHit& h) {
        // With equal distances the collider earlier in the list wins.
        if (!found || h.distance < best.distance) best = h;
        found = true;
    });
    if (found) hit = best;
    return found;
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask) {
    return Raycast(Ray(origin, direction), hit, maxDistance, layerMask);
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int layerMask) {
    RaycastHit hit;
    return Raycast(Ray(origin, direction), hit, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits;
    Get().ForEachHit(ray, maxDistance, layerMask, [&](const RaycastHit& h) { hits.push_back(h); });
    std::stable_sort(hits.begin(), hits.end(),
                     [](const auto& a, const auto& b) { return a.distance < b.distance; });
    return hits;
}

bool Physics::Linecast(const glm::vec3& start, const glm::vec3& end, RaycastHit& hit, int layerMask) {
    const float len = glm::length(end - start);
    // Coinciding points or NaN coordinates give no hit.
    if (!(len > 0)) return false;
    // The length serves as the maximum distance, so the cast ends at `end` only if the ray's
    // direction is unit length.
    return Raycast(Ray(start, end - start), hit, len, layerMask);
}

void Physics::OnFixedStep(float dt) {
    // Iterates over a copy, so a step may add or remove bodies. Added ones wait for the next step.
    const auto bodies = bodies_;
    for (Rigidbody* b : bodies) {
        // Checks the live list before touching the pointer, as an earlier body's step may have
        // removed and destroyed this one.
        if (std::find(bodies_.begin(), bodies_.end(), b) == bodies_.end()) continue;
        if (!b->isActiveAndEnabled() || b->PendingDestroy()) continue;
        b->Step(dt, gravity_);
    }
}

}  // namespace engine
