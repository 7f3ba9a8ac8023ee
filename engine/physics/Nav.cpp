/*
 * Answers path queries with the two given points, without looking at obstacles or the area mask.
 */
#include "engine/physics/Nav.h"

#include <cmath>

namespace engine {

bool Nav::CalculatePath(const glm::vec3& start, const glm::vec3& end, int /*areaMask*/, NavMeshPath& path) {
    path.corners.clear();
    for (int i = 0; i < 3; ++i) {
        // Infinite coordinates are refused as well as NaN.
        if (!std::isfinite(start[i]) || !std::isfinite(end[i])) {
            path.status = NavMeshPathStatus::PathInvalid;
            return false;
        }
    }
    path.corners = {start, end};
    path.status = NavMeshPathStatus::PathComplete;
    return true;
}

// Drops the status: an empty result is the only sign of failure.
std::vector<glm::vec3> Nav::CalculatePath(const glm::vec3& start, const glm::vec3& end) {
    NavMeshPath p;
    CalculatePath(start, end, kAllAreas, p);
    return p.corners;
}

}  // namespace engine
