#pragma once
// Drives a car model of the lot along a planned path: it starts when told, follows the path by arc length,
// turns its driving direction (its right axis) towards the heading and stops, or destroys itself, at the end.

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "game/frame/GamePathData.h"

class GameCarMoveAc : public engine::Component {
public:
    enum CarState { Standing = 0, AboutToStart = 1, Driving = 2 };

    bool DestroySelf = false;
    int CurCarState = Standing;
    GamePathData CurPathData;
    // Path distance added per frame on top of the time-based advance.
    float speed = 0.15f;
    glm::vec3 EndPos{0.0f};

    void CreatePath(const glm::vec3& start, const glm::vec3& end);
    void Update() override;

private:
    void PlaceCar();
};
