#pragma once
// Stamps paint into the texels within radius of the point (those facing the stamp).

#include "engine/paint/Painter.h"

namespace engine {

class SpherePainter : public Painter {
protected:
    Stamp::Volume volume() const override { return Stamp::Volume::Sphere; }
};

}  // namespace engine
