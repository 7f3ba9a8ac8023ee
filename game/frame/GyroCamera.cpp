/*
 * Sets the camera's yaw each frame straight from the chosen gyroscope reading, scaled and clamped.
 * Nothing accumulates: when the reading returns to zero, so does the angle.
 */
#include "game/frame/GyroCamera.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"

namespace Game::Gyro {

void GyroCamera::Awake() {
    mTransform = transform();
}

void GyroCamera::Start() {
    engine::Input::gyro().enabled = true;
    m_cur_euler = mTransform->localEulerAngles();
    m_camera_init_euler = m_cur_euler;
}

void GyroCamera::Update() {
    engine::Gyroscope& gyro = engine::Input::gyro();
    // The floor of 1 keeps a zero or negative rate from dividing by zero; the default of 30 asks
    // for a reading about every 0.033 seconds.
    gyro.updateInterval = 1.0f / static_cast<float>(std::max(1, m_upate_rate));
    glm::vec3 input{0.0f};
    bool known = true;
    switch (m_gyro_input_type) {
        case EGyroInputType::RotateRate: input = gyro.rotationRate(); break;
        case EGyroInputType::RotateRateUniased: input = gyro.rotationRateUnbiased(); break;
        case EGyroInputType::UserAcceleration: input = gyro.userAcceleration(); break;
        case EGyroInputType::attitude: input = engine::QuatToEuler(gyro.attitude()); break;
        default:
            known = false;
            engine::LogError("GyroInputTypeNot defined: " + std::to_string(static_cast<int>(m_gyro_input_type)));
            break;
    }
    // An unknown kind keeps the last input as it was, its factor already in.
    if (known) m_gyro_input = input * m_gyro_factor;
    // With a factor of 10, a reading of 2 becomes 20 and is cut to the default limit of 15. The
    // limit must not be negative, since std::clamp needs its low bound no higher than its high
    // one.
    const float y = std::clamp(m_gyro_input.y, -m_gyro_max_y, m_gyro_max_y);
    mTransform->SetLocalEulerAngles({0.0f, y, 0.0f});
}

void GyroCamera::ChangeMode(int i) {
    switch (i) {
        case 1: m_gyro_input_type = EGyroInputType::RotateRate; break;
        case 2: m_gyro_input_type = EGyroInputType::RotateRateUniased; break;
        case 3: m_gyro_input_type = EGyroInputType::UserAcceleration; break;
        default: m_gyro_input_type = EGyroInputType::attitude; break;
    }
}

float GyroCamera::ClampFloat(float value, float init, float offset) {
    // A negative offset would swap the bounds: init 10 with offset -5 still gives 5 to 15.
    const float o = std::fabs(offset);
    return std::clamp(value, init - o, init + o);
}

}  // namespace Game::Gyro
