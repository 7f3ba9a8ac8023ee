/*
 * Defines the static game events and gives them their defaults at program start and on each static
 * reset.
 */
#include "game/frame/GameEvents.h"

#include "engine/core/Runtime.h"

bool GameEvents::enableUiTouch = true;
engine::Event<int> GameEvents::SelectLevelAc;
engine::Event<engine::GameObject*> GameEvents::ClickLevelItem;

void GameEvents::ResetAll() {
    enableUiTouch = true;
    SelectLevelAc.Set([](int) {});
    ClickLevelItem.Set([](engine::GameObject*) {});
}

namespace {
// Stands below the event definitions because statics of one source file are initialised in order.
[[maybe_unused]] const bool g_registered = [] {
    GameEvents::ResetAll();
    engine::RegisterStaticReset(&GameEvents::ResetAll);
    return true;
}();
}  // namespace
