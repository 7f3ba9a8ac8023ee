/*
 * Integrates a body's motion in fixed steps. AddForce turns each push into a velocity change that
 * waits in pendingVelocity_, and Step adds the sum once and clears it. Bodies join Physics on
 * construction and leave on destruction if it still exists.
 */
#include "engine/physics/Rigidbody.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

namespace engine {

Rigidbody::Rigidbody() {
    Physics::Get().AddBody(this);
}

Rigidbody::~Rigidbody() {
    if (auto* p = Physics::Find()) p->RemoveBody(this);
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    const float m = mass > 0 ? mass : 1.0f;
    const float dt = Physics::Get().fixedStep();
    switch (mode) {
        case ForceMode::Force:
            // Mass 2 under force 10 with a 0.02 s step gains 0.1.
            pendingVelocity_ += force / m * dt;
            break;
        case ForceMode::Acceleration:
            pendingVelocity_ += force * dt;
            break;
        case ForceMode::Impulse:
            pendingVelocity_ += force / m;
            break;
        case ForceMode::VelocityChange:
            pendingVelocity_ += force;
            break;
    }
}

void Rigidbody::Step(float dt, const glm::vec3& gravity) {
    if (isKinematic) {
        // Pushes on a kinematic body are dropped, so none burst out once it turns dynamic.
        pendingVelocity_ = glm::vec3(0.0f);
        return;
    }
    velocity += pendingVelocity_;
    pendingVelocity_ = glm::vec3(0.0f);
    if (useGravity) velocity += gravity * dt;
    // For non-negative drag this factor stays in 0..1, so even a long step can't reverse the
    // motion.
    velocity *= 1.0f / (1.0f + drag * dt);
    angularVelocity *= 1.0f / (1.0f + angularDrag * dt);
    transform()->SetPosition(transform()->position() + velocity * dt);
    const float w = glm::length(angularVelocity);
    if (w > 0)
        transform()->SetRotation(glm::angleAxis(w * dt, angularVelocity / w) * transform()->rotation());
}

}  // namespace engine
