#pragma once
// The buy scene's manager. Callers set the stage it builds before entering the buy scene.

#include "engine/core/Component.h"

class GameBuySceneManager : public engine::Component {
public:
    static int CurLevel;
};
