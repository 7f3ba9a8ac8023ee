#pragma once
// Turns its object to a pitch and a yaw (local Euler (pitch, yaw, 0)); Rotate(delta) adds a drag to
// them. No damping of its own: momentum is the game's. The rotation is applied at once by Rotate and
// again in LateUpdate, so values written directly are seen by the end of the frame.

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class PitchYawOrbit : public Component {
public:
    // Read from the object's local Euler angles (0..360) when it is added.
    float pitch = 0.0f;
    float yaw = 0.0f;
    bool pitchClamp = true;
    float pitchMin = -90.0f;
    float pitchMax = 90.0f;
    bool yawClamp = false;
    float yawMin = -180.0f;
    float yawMax = 180.0f;
    float pitchSensitivity = 1.0f;
    float yawSensitivity = 1.0f;

    // yaw += delta.x; pitch -= delta.y (a drag upwards tips the view down), then clamps and applies.
    void Rotate(glm::vec2 delta);
    void SetPitch(float p);
    void SetYaw(float y);
    // Clamps and writes the rotation now.
    void UpdateRotation();

    void Awake() override;
    void LateUpdate() override;
};

}  // namespace engine
