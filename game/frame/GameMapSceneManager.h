#pragma once
// The map scene's manager; it has no behaviour.

#include "engine/core/Component.h"

class GameMapSceneManager : public engine::Component {};
