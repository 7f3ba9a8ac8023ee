#include "game/operations/OpeRingTurn.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

float OpeRingTurn::Move(const glm::vec2& pScreen, const engine::Camera* pUiCam, const engine::Transform* pRing) {
    const glm::vec2 from = m_StartPos;
    m_StartPos = pScreen;
    if (!pUiCam || !pRing) return 0.0f;
    auto local = [&](const glm::vec2& s) {
        return glm::vec2(pRing->InverseTransformPoint(pUiCam->ScreenToWorldPoint(glm::vec3(s, 0.0f))));
    };
    const glm::vec2 a = local(from), b = local(pScreen);
    if (glm::length(a) < 1e-4f || glm::length(b) < 1e-4f) return 0.0f;
    const glm::vec2 na = glm::normalize(a), nb = glm::normalize(b);
    const float cross = na.x * nb.y - na.y * nb.x;
    const float angle = glm::degrees(std::acos(std::clamp(glm::dot(na, nb), -1.0f, 1.0f)));
    if (cross > 0) return angle;
    if (cross < 0) return -angle;
    return 0.0f;
}
