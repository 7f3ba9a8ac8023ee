#include "game/showroom/GameCarBarnListPopup.h"

#include "engine/core/Runtime.h"

int GameCarBarnListPopup::RefitState = 0;

namespace {
[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] { GameCarBarnListPopup::RefitState = 0; });
    return true;
}();
}  // namespace
