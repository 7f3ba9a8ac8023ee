#pragma once
// Ray casts against every collider of the current runtime, and the rigid-body step after each
// FixedUpdate. Layer masks have bit n for layer n.

#include <limits>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Runtime.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;
class Rigidbody;

class Physics : public RuntimeModule {
public:
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
    static constexpr int kAllLayers = -1;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    static Physics& Get();
    static Physics* Find();

    static glm::vec3 gravity() { return Get().gravity_; }
    static void SetGravity(const glm::vec3& g) { Get().gravity_ = g; }

    // The nearest hit within maxDistance on the mask. A zero direction or a negative or NaN length
    // hits nothing. Triggers are hit; disabled colliders and inactive objects are not.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = kDefaultRaycastLayers);
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                        float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers);
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance = kInfinity,
                        int layerMask = kDefaultRaycastLayers);
    // Every collider hit (one hit each), nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                              int layerMask = kDefaultRaycastLayers);
    // The nearest hit on the segment from start to end.
    static bool Linecast(const glm::vec3& start, const glm::vec3& end, RaycastHit& hit,
                         int layerMask = kDefaultRaycastLayers);

    void AddCollider(Collider* c) { colliders_.push_back(c); }
    void RemoveCollider(Collider* c);
    void AddBody(Rigidbody* b) { bodies_.push_back(b); }
    void RemoveBody(Rigidbody* b);
    float fixedStep() const;

    void OnFixedStep(float dt) override;

private:
    template <class Fn>
    void ForEachHit(const Ray& ray, float maxDistance, int layerMask, Fn&& fn) const;

    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    glm::vec3 gravity_{0.0f, -9.81f, 0.0f};
};

}  // namespace engine
