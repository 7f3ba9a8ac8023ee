#include "game/market/GameCurLevelPopup.h"

#include "engine/core/Runtime.h"

bool GameCurLevelPopup::OpenMap = false;

namespace {
[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] { GameCurLevelPopup::OpenMap = false; });
    return true;
}();
}  // namespace
