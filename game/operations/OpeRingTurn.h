#pragma once
// The circular drag of the tools that unscrew a cap or a filter: the angle the finger turned about the
// ring's centre between two successive touch points, seen on screen, and what a turn does to the part.

#include <glm/glm.hpp>

namespace engine {
class Camera;
class Transform;
}  // namespace engine

class GameOpeUiHandler;

struct OpeRingTurn {
    glm::vec2 m_StartPos{0.0f};

    void Begin(const glm::vec2& pScreen) { m_StartPos = pScreen; }
    // Degrees between the last point and pScreen about the ring's origin (0 to 180), positive when the
    // finger went counter-clockwise; the last point becomes pScreen. 0 when a point sits on the centre.
    float Move(const glm::vec2& pScreen, const engine::Camera* pUiCam, const engine::Transform* pRing);

    // One step of a drag on a screwed part: a turn the right way (counter-clockwise out, clockwise in)
    // adds to `pTurned` up to `pMaxAngle`, spins the part by it and moves it between `pSeatedY` and
    // `pSeatedY + pRise`. The share turned so far, or a negative value for a turn the wrong way.
    static float Screw(engine::Transform* pPart, float pTurn, bool pOut, float& pTurned, float pMaxAngle,
                       float pSeatedY, float pRise);
    // The handler's ring, emptied, filling the given way, shown or hidden.
    static void ShowRing(GameOpeUiHandler* pHandler, bool pShow, bool pClockwise);
};
