#pragma once
// The repair room's manager. Callers choose its mode before entering the repair room.

#include "engine/core/Component.h"

class GameRepairRoomManager : public engine::Component {
public:
    // 0 repair, 1 refit, 2 show.
    static int CurSceneType;
};
