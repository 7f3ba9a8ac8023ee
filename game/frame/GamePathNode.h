#pragma once
// A waypoint of a scene, grouped with the others of its order by the scene's path control.

#include <string>

#include "engine/core/Component.h"

class GamePathNode : public engine::Component {
public:
    std::string Key;
    int Order = 0;
    float Weight = 1;
};
