/*
 * Turns a finger's path around a ring into rotation and travel of a screwed part. Begin stores the
 * press point, Move returns the signed angle from the last point to the new one, and Screw adds
 * such an angle to a total its caller keeps. ShowRing only resets the progress ring.
 */
#include "game/operations/OpeRingTurn.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/frame/GameProgressBar.h"
#include "game/operations/GameOpeUiHandler.h"

float OpeRingTurn::Move(const glm::vec2& pScreen, const engine::Camera* pUiCam, const engine::Transform* pRing) {
    const glm::vec2 from = m_StartPos;
    // Stored before the null test, so a call that returns 0 there leaves no jump for the next one.
    m_StartPos = pScreen;
    if (!pUiCam || !pRing) return 0.0f;
    auto local = [&](const glm::vec2& s) {
        return glm::vec2(pRing->InverseTransformPoint(pUiCam->ScreenToWorldPoint(glm::vec3(s, 0.0f))));
    };
    const glm::vec2 a = local(from), b = local(pScreen);
    if (glm::length(a) < 1e-4f || glm::length(b) < 1e-4f) return 0.0f;
    const glm::vec2 na = glm::normalize(a), nb = glm::normalize(b);
    const float cross = na.x * nb.y - na.y * nb.x;
    // From (1, 0) to (0, 1) cross is 1 and the result +90. Rounding can push the dot product just
    // past 1, where acos gives NaN.
    const float angle = glm::degrees(std::acos(std::clamp(glm::dot(na, nb), -1.0f, 1.0f)));
    if (cross > 0) return angle;
    if (cross < 0) return -angle;
    return 0.0f;
}

float OpeRingTurn::Screw(engine::Transform* pPart, float pTurn, bool pOut, float& pTurned, float pMaxAngle,
                        float pSeatedY, float pRise) {
    if (!pPart || (pOut ? pTurn <= 0 : pTurn >= 0)) return -1.0f;
    const float angle = std::abs(pTurn);
    pTurned = std::clamp(pTurned + angle, 0.0f, pMaxAngle);
    // pMaxAngle must be above zero. At 180 of 720, t is 0.25: the part sits a quarter of pRise up
    // going out, three quarters going in.
    const float t = pTurned / pMaxAngle;
    glm::vec3 p = pPart->localPosition();
    p.y = pSeatedY + (pOut ? t : 1.0f - t) * pRise;
    pPart->SetLocalPosition(p);
    pPart->SetLocalRotation(pPart->localRotation() * glm::angleAxis(glm::radians(pOut ? -angle : angle), glm::vec3(0, 1, 0)));
    return t;
}

void OpeRingTurn::ShowRing(GameOpeUiHandler* pHandler, bool pShow, bool pClockwise) {
    if (!pHandler || !pHandler->CoverProgressBar) return;
    GameProgressBar* ring = pHandler->CoverProgressBar.Get();
    ring->SetProgress(0.0f);
    if (ring->ProgressFillImage) ring->ProgressFillImage->SetFillClockwise(pClockwise);
    ring->SetBarVisible(pShow);
}
