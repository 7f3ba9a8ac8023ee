#pragma once
// Turns its camera about the vertical axis by the gyroscope's reading, within ±m_gyro_max_y degrees.
// The reading is the one m_gyro_input_type chooses, times m_gyro_factor.

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace Game::Gyro {

enum class EGyroInputType { RotateRate = 0, RotateRateUniased = 1, UserAcceleration = 2, attitude = 3 };

class GyroCamera : public engine::Component {
public:
    float m_gyro_max_x = 15;
    float m_gyro_max_y = 15;
    float m_gyro_max_z = 15;
    glm::vec3 m_editor_debug_input{0.0f};
    glm::vec3 m_gyro_input{0.0f};
    glm::vec3 m_cur_euler{0.0f};
    // Readings per second.
    int m_upate_rate = 30;
    EGyroInputType m_gyro_input_type = EGyroInputType::RotateRate;
    float m_gyro_factor = 1;
    glm::vec3 m_camera_init_euler{0.0f};
    engine::Transform* mTransform = nullptr;

    const glm::vec3& GyroInput() const { return m_gyro_input; }
    void SetGyroInput(const glm::vec3& v) { m_gyro_input = v; }
    EGyroInputType GyroInputType() const { return m_gyro_input_type; }
    void SetGyroInputType(EGyroInputType t) { m_gyro_input_type = t; }
    float GyroFactor() const { return m_gyro_factor; }
    void SetGyroFactor(float f) { m_gyro_factor = f; }
    const glm::vec3& CurEuler() const { return m_cur_euler; }
    void SetCurEuler(const glm::vec3& e) { m_cur_euler = e; }

    // 1, 2, 3: rotation rate, unbiased rotation rate, user acceleration; anything else: attitude.
    void ChangeMode(int i);
    // value within init ± |offset|.
    static float ClampFloat(float value, float init, float offset);

    void Awake() override;
    void Start() override;
    void Update() override;
};

}  // namespace Game::Gyro
