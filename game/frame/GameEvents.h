#pragma once
// Three class-wide game events.

#include "engine/core/Event.h"

namespace engine {
class GameObject;
}

class GameEvents {
public:
    GameEvents() = delete;

    // Nothing reads it.
    static bool enableUiTouch;
    // Nothing raises it.
    static engine::Event<int> SelectLevelAc;
    // Raised by the cheat panel's level items with their own object.
    static engine::Event<engine::GameObject*> ClickLevelItem;

    static void ResetAll();
};
