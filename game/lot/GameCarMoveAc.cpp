/*
 * Plans a path between two points and moves the car along it by arc length, frame by frame.
 * CreatePath only stores the path; the caller then sets CurCarState to AboutToStart, which Update
 * turns into Driving. While driving, PlaceCar moves and turns the model until the end point is
 * met.
 */
#include "game/lot/GameCarMoveAc.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Nav.h"

namespace {
constexpr float kTurnRate = 10.0f;
constexpr float kReverseTurnRate = 40.0f;
// The time-based part of the advance, in path units per second.
constexpr float kDriveSpeed = 2.0f;

// Turns the model about the vertical so that its right axis points along `right` (kept level).
void SetRight(engine::Transform* t, const glm::vec3& right) {
    if (right.x == 0.0f && right.z == 0.0f) return;
    const float yaw = glm::degrees(std::atan2(-right.z, right.x));
    t->SetEulerAngles({0.0f, yaw, 0.0f});
}
}  // namespace

void GameCarMoveAc::CreatePath(const glm::vec3& start, const glm::vec3& end) {
    EndPos = end;
    engine::NavMeshPath path;
    engine::Nav::CalculatePath(start, end, engine::Nav::kAllAreas, path);
    // With fewer than two corners the car takes the straight line from start to end, so Init gets
    // at least two points.
    std::vector<glm::vec3> points =
        path.corners.size() > 1 ? path.corners : std::vector<glm::vec3>{start, end};
    CurPathData = GamePathData();
    CurPathData.Init(std::move(points));
}

void GameCarMoveAc::Update() {
    switch (CurCarState) {
        case AboutToStart:
            CurPathData.CurLength = 0;
            CurCarState = Driving;
            break;
        case Driving:
            CurPathData.CurLength = std::clamp(CurPathData.CurLength + kDriveSpeed * engine::Time::deltaTime(),
                                               0.0f, CurPathData.PathLength);
            PlaceCar();
            break;
        default:
            break;
    }
}

void GameCarMoveAc::PlaceCar() {
    engine::Transform* t = transform();
    const glm::vec3 old = t->position();
    const glm::vec3 now = CurPathData.MoveBySpeed(speed);
    t->SetPosition(now);
    const glm::vec3 d = now - old;
    if (glm::length(d) > 0.0f) {
        const glm::vec3 dir = glm::normalize(d);
        const glm::vec3 h(dir.x, 0.0f, dir.z);
        // The sign tells whether the heading lies ahead of the right axis or behind it, which
        // picks rate 10 or 40. At 0.02 seconds a frame the blend is 0.2 or 0.8, and min holds it
        // at 1 on long frames.
        const float side = glm::dot(h, t->right());
        const float dt = engine::Time::deltaTime();
        if (side > 0.0f)
            SetRight(t, glm::mix(t->right(), h, std::min(1.0f, dt * kTurnRate)));
        else if (side < 0.0f)
            SetRight(t, glm::mix(t->right(), h, std::min(1.0f, dt * kReverseTurnRate)));
        else
            t->SetLocalEulerAngles(glm::vec3(0.0f));
    }
    // Height is ignored, but x and z must match exactly.
    if (now.x == EndPos.x && now.z == EndPos.z) {
        t->SetLocalEulerAngles(glm::vec3(0.0f));
        CurCarState = Standing;
        if (DestroySelf) engine::Destroy(gameObject());
    }
}
