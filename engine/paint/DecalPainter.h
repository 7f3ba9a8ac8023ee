#pragma once
// Stamps a decal: a square of 2 x radius across (a disc without a shape texture), radius deep on either
// side of the surface point, facing along the stamp's forward.

#include "engine/paint/Painter.h"

namespace engine {

class DecalPainter : public Painter {
protected:
    Stamp::Volume volume() const override { return Stamp::Volume::Decal; }
};

}  // namespace engine
