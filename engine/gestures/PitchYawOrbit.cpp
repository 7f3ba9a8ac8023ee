/*
 * Holds pitch and yaw as plain angles and writes them, limited where asked, to the local rotation
 * with zero roll. The write repeats every LateUpdate, so other changes to the local rotation are
 * overwritten.
 */
#include "engine/gestures/PitchYawOrbit.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {

void PitchYawOrbit::Awake() {
    glm::vec3 e = transform()->localEulerAngles();
    pitch = e.x;
    yaw = e.y;
}

void PitchYawOrbit::Rotate(glm::vec2 delta) {
    if (!isActiveAndEnabled()) return;
    yaw += delta.x * yawSensitivity;
    // Subtracted because positive pitch tips the forward axis down.
    pitch -= delta.y * pitchSensitivity;
    UpdateRotation();
}

void PitchYawOrbit::SetPitch(float p) {
    pitch = p;
    UpdateRotation();
}

void PitchYawOrbit::SetYaw(float y) {
    yaw = y;
    UpdateRotation();
}

void PitchYawOrbit::UpdateRotation() {
    if (pitchClamp) pitch = std::clamp(pitch, pitchMin, pitchMax);
    if (yawClamp) yaw = std::clamp(yaw, yawMin, yawMax);
    transform()->SetLocalEulerAngles({pitch, yaw, 0.0f});
}

void PitchYawOrbit::LateUpdate() {
    UpdateRotation();
}

}  // namespace engine
