#pragma once
// Clips the children of its object to its rectangle, in drawing and in hit tests. The object's own
// graphic still draws unless showMaskGraphic is off (it keeps catching taps either way).

#include "engine/core/Component.h"

namespace engine {

class Mask : public Component {
public:
    bool showMaskGraphic = true;
    void OnEnable() override;
    void OnDisable() override;
};

// The rectangle-only mask: clips without needing a graphic.
class RectMask2D : public Mask {};

}  // namespace engine
