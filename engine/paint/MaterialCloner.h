#pragma once
// Gives one material slot of the object's renderer a copy of its own before painting, so painting this
// part does not show on every part sharing the material.

#include "engine/core/Component.h"

namespace engine {

class MaterialCloner : public Component {
public:
    int index = 0;

    // Done once (paintable textures on the object call it before they bind); a slot the renderer
    // lacks is left alone with a log line.
    void Apply();
    bool applied() const { return applied_; }

private:
    bool applied_ = false;
};

}  // namespace engine
