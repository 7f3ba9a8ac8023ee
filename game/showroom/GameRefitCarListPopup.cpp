#include "game/showroom/GameRefitCarListPopup.h"

#include "engine/core/Runtime.h"

engine::Event<> GameRefitCarListPopup::UpDateCarPortAc;

namespace {
[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] { GameRefitCarListPopup::UpDateCarPortAc.Clear(); });
    return true;
}();
}  // namespace
