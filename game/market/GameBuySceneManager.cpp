#include "game/market/GameBuySceneManager.h"

#include "engine/core/Runtime.h"

int GameBuySceneManager::CurLevel = 1;

namespace {
[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] { GameBuySceneManager::CurLevel = 1; });
    return true;
}();
}  // namespace
