#include "game/repair/GameRepairRoomManager.h"

#include "engine/core/Runtime.h"

int GameRepairRoomManager::CurSceneType = 0;

namespace {
[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] { GameRepairRoomManager::CurSceneType = 0; });
    return true;
}();
}  // namespace
