#pragma once
// A body that moves under gravity and its own velocity, stepped after each FixedUpdate. It does not
// collide with anything: the game only drops small parts out of view.

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    glm::vec3 velocity{0.0f};
    glm::vec3 angularVelocity{0.0f};  // radians per second, world axes

    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    // One fixed step of `dt` seconds under `gravity`.
    void Step(float dt, const glm::vec3& gravity);

private:
    glm::vec3 pendingVelocity_{0.0f};  // from forces added since the last step
};

}  // namespace engine
