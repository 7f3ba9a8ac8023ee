#pragma once
// The ears of the scene. Sources play (and are recorded) with or without one, as nothing is heard anyway;
// the game still looks for one and adds it where it is missing.

#include "engine/core/Component.h"

namespace engine {

class AudioListener : public Component {};

}  // namespace engine
