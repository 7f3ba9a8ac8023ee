#include "game/frame/GamePathData.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/physics/Physics.h"

void GamePathData::Init(std::vector<glm::vec3> points) {
    RecordlVecs = points;
    CurPathVecs = std::move(points);
    FilterCorners();
    CurIndex = 0;
    CurLength = 0;
    PathLength = 0;
    ComputeLengths();
}

// Drops the point where a route steps around a corner on the ground axes; heights take no part.
void GamePathData::FilterCorners() {
    auto& p = CurPathVecs;
    for (size_t a = 1; a + 2 < p.size();) {
        const bool stepXThenZ =
            std::fabs(p[a].x - p[a - 1].x) < MinDis && std::fabs(p[a].z - p[a + 2].z) < MinDis;
        const bool stepZThenX =
            std::fabs(p[a].z - p[a - 1].z) < MinDis && std::fabs(p[a].x - p[a + 2].x) < MinDis;
        if (stepXThenZ || stepZThenX)
            p.erase(p.begin() + static_cast<std::ptrdiff_t>(a + 1));
        else
            ++a;
    }
}

void GamePathData::ComputeLengths() {
    LengthArray.assign(CurPathVecs.size(), 0.0f);
    for (size_t i = 0; i + 1 < CurPathVecs.size(); ++i) {
        PathLength += glm::distance(CurPathVecs[i], CurPathVecs[i + 1]);
        LengthArray[i] = PathLength;
    }
}

glm::vec3 GamePathData::GetPoint(float distance) {
    const auto& p = CurPathVecs;
    if (p.size() < 2) return glm::vec3(0.0f);
    for (size_t i = 0; i + 1 < p.size(); ++i) {
        if (distance > LengthArray[i]) continue;
        CurIndex = static_cast<int>(i);
        const float before = i == 0 ? 0.0f : LengthArray[i - 1];
        const float segment = LengthArray[i] - before;
        // A repeated point makes a segment of no length: it stands for its start.
        if (segment <= 0.0f) return p[i];
        // The end of a segment is its point exactly, so that a walker arriving there sees the end point.
        if (distance == LengthArray[i]) return p[i + 1];
        return p[i] + (p[i + 1] - p[i]) * (1.0f - (LengthArray[i] - distance) / segment);
    }
    return glm::vec3(0.0f);
}

glm::vec3 GamePathData::MoveBySpeed(float step) {
    CurLength = std::clamp(CurLength + step, 0.0f, PathLength);
    glm::vec3 point = GetPoint(CurLength);
    engine::RaycastHit hit;
    const glm::vec3 top = point + glm::vec3(0.0f, SnapRaise, 0.0f);
    const glm::vec3 bottom = point - glm::vec3(0.0f, SnapDrop, 0.0f);
    if (engine::Physics::Linecast(top, bottom, hit, GroundLayerMask)) point.y = hit.point.y + SnapLift;
    return point;
}

glm::vec3 GamePathData::GetRandomVec(float x, float y, float z) {
    return {engine::Random::Range(-x, x), engine::Random::Range(-y, y), engine::Random::Range(-z, z)};
}
