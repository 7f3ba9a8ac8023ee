#pragma once
// Path queries. There is no navigation mesh: a path is the straight line from start to end.

#include <vector>

#include <glm/glm.hpp>

namespace engine {

enum class NavMeshPathStatus { PathComplete, PathPartial, PathInvalid };

struct NavMeshPath {
    std::vector<glm::vec3> corners;
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
};

class Nav {
public:
    static constexpr int kAllAreas = -1;
    // Always succeeds with the corners [start, end]; a NaN point gives an invalid, empty path.
    static bool CalculatePath(const glm::vec3& start, const glm::vec3& end, int areaMask, NavMeshPath& path);
    static std::vector<glm::vec3> CalculatePath(const glm::vec3& start, const glm::vec3& end);
};

}  // namespace engine
