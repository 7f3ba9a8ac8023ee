/*
 * Evaluates a Catmull-Rom curve that passes through the given points, after padding the list so
 * that the first and last segments also have four control points.
 */
#include "game/frame/JubBezierPath.h"

#include <algorithm>
#include <cmath>

std::vector<glm::vec3> JubBezierPath::PathControlPointGenerator(const std::vector<glm::vec3>& p) {
    const size_t n = p.size();
    if (n < 2) return p;
    std::vector<glm::vec3> out;
    out.reserve(n + 2);
    // Mirrors the neighbour across the end point: points 0 and 1 get -1 in front.
    out.push_back(p[0] + (p[0] - p[1]));
    out.insert(out.end(), p.begin(), p.end());
    out.push_back(p[n - 1] + (p[n - 1] - p[n - 2]));
    // In a closed list the padding is instead the real neighbours across the seam, the last but
    // one point and the second. The ends must be exactly equal.
    if (p.front() == p.back()) {
        out.front() = out[n - 1];
        out.back() = out[2];
    }
    return out;
}

glm::vec3 JubBezierPath::InterpPoint(const std::vector<glm::vec3>& points, float t) {
    const auto c = PathControlPointGenerator(points);
    if (c.size() < 4) return points.empty() ? glm::vec3(0.0f) : points.front();
    t = std::clamp(t, 0.0f, 1.0f);
    const int k = static_cast<int>(c.size()) - 3;
    // Four points make three segments, so t = 0.5 gives 1.5: segment 1, halfway. At t = 1 the cap
    // keeps the last segment with u = 1 instead of reading past the end.
    const int j = std::min(static_cast<int>(std::floor(t * static_cast<float>(k))), k - 1);
    const float u = t * static_cast<float>(k) - static_cast<float>(j);
    const glm::vec3 &a = c[j], &b = c[j + 1], &cc = c[j + 2], &d = c[j + 3];
    return 0.5f * ((-a + 3.0f * b - 3.0f * cc + d) * (u * u * u) + (2.0f * a - 5.0f * b + 4.0f * cc - d) * (u * u) +
                   (-a + cc) * u + 2.0f * b);
}

float JubBezierPath::ParabolicPointsByAngle(float speed, float angle, float distance, float gravity) {
    // The speed is squared in the divisor below.
    if (speed == 0.0f) return 0.0f;
    const float theta = angle * 0.017453292f;
    return distance * distance * (-0.5f * gravity) / (speed * speed / std::cos(theta)) + std::tan(theta) * distance;
}
