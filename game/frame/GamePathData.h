#pragma once
// A polyline path walked by arc length: the lot's cars drive along one built from a navigation route,
// each step snapped onto the ground below.

#include <vector>

#include <glm/glm.hpp>

class GamePathData {
public:
    // The alignment tolerance of the corner filter.
    static constexpr float MinDis = 0.25f;
    // The ground the path snaps onto lies on this physics layer only.
    static constexpr int GroundLayerMask = 1 << 9;
    static constexpr float SnapRaise = 8.0f;
    static constexpr float SnapDrop = 50.0f;
    static constexpr float SnapLift = 0.04f;

    GamePathData() = default;
    explicit GamePathData(std::vector<glm::vec3> points) { Init(std::move(points)); }

    std::vector<glm::vec3> RecordlVecs;
    std::vector<glm::vec3> CurPathVecs;
    std::vector<float> LengthArray;
    float CurLength = 0;
    float PathLength = 0;
    int CurIndex = 0;

    void Init(std::vector<glm::vec3> points);
    // The zero vector with fewer than two points or beyond the end.
    glm::vec3 GetPoint(float distance);
    glm::vec3 MoveBySpeed(float step);
    bool IsArriveEnd() const { return CurLength >= PathLength; }
    void ResetAtStart() {
        CurLength = 0;
        CurIndex = 0;
    }
    static glm::vec3 GetRandomVec(float x, float y, float z);

private:
    void FilterCorners();
    void ComputeLengths();
};
