#pragma once
// The circular drag of the tools that unscrew a cap or a filter: the angle the finger turned about the
// ring's centre between two successive touch points, seen on screen.

#include <glm/glm.hpp>

namespace engine {
class Camera;
class Transform;
}  // namespace engine

struct OpeRingTurn {
    glm::vec2 m_StartPos{0.0f};

    void Begin(const glm::vec2& pScreen) { m_StartPos = pScreen; }
    // Degrees between the last point and pScreen about the ring's origin (0 to 180), positive when the
    // finger went counter-clockwise; the last point becomes pScreen. 0 when a point sits on the centre.
    float Move(const glm::vec2& pScreen, const engine::Camera* pUiCam, const engine::Transform* pRing);
};
