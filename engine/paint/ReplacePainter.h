#pragma once
// Replaces the whole content of paintable textures of its group with a texture (or the tint alone).

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/render/Texture2D.h"

namespace engine {

class PaintableMesh;
class PaintableTexture;

class ReplacePainter : public Component {
public:
    int group = 0;
    std::shared_ptr<Texture2D> texture;
    Color tint = Color::white();

    // Every texture of this group on the mesh; returns how many were replaced.
    int Paint(PaintableMesh& mesh) const;
    void Paint(PaintableTexture& target) const;
};

}  // namespace engine
