#pragma once
// Catmull-Rom curves through points and a projectile height. Nothing in the game calls them yet; the
// editor-only debug drawing has no counterpart here.

#include <vector>

#include <glm/glm.hpp>

class JubBezierPath {
public:
    // n points (n >= 2) padded by one point before and after; a closed list wraps around.
    static std::vector<glm::vec3> PathControlPointGenerator(const std::vector<glm::vec3>& points);
    // The curve through the points at t in 0..1.
    static glm::vec3 InterpPoint(const std::vector<glm::vec3>& points, float t);
    static float ParabolicPointsByAngle(float speed, float angle, float distance, float gravity);
};
