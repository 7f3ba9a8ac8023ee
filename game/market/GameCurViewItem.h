#pragma once
// A stage of the campaign view: whether the player has seen it and whether it is unlocked.

#include "engine/core/Component.h"

class GameCurViewItem : public engine::Component {
public:
    // Until the stage was seen.
    static bool IsNew(int index);
    // By the stage's running number; a stage is locked until SetUnLock.
    static bool IsUnLock(int index);
    static void SetUnLock(int index);
};
