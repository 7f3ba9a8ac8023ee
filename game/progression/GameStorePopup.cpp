#include "game/progression/GameStorePopup.h"

#include "engine/core/Runtime.h"

int GameStorePopup::NextTab = 0;

namespace {
[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] { GameStorePopup::NextTab = 0; });
    return true;
}();
}  // namespace

void GameStorePopup::Show(int tab) {
    NextTab = tab;
}
