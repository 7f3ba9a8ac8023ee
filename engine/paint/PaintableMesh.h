#pragma once
// Marks an object's rendered mesh as paintable: the skinned renderer's mesh at its current blend-shape
// weights, else the mesh filter's. Its paintable textures and the painters find each other through it.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/paint/TexelMap.h"
#include "engine/render/Bounds.h"
#include "engine/render/Mesh.h"

namespace engine {

class PaintableTexture;
class Renderer;

class PaintableMesh : public Component {
public:
    PaintableMesh();
    ~PaintableMesh() override;

    // After a stamp, painted texels also fill the uncovered texels beside them, so nearest sampling at
    // island edges shows the paint. Coverage never counts those texels.
    bool seamFix = true;

    std::shared_ptr<Mesh> PaintMesh() const;
    std::vector<float> Weights() const;
    Renderer* renderer() const;
    std::vector<PaintableTexture*> textures() const;
    // World box of the painted surface.
    Bounds worldBounds() const;
    // The texel map for a texture size and the surface at the current weights; null without a mesh.
    std::shared_ptr<TexelMap> Map(int width, int height) const;

private:
    // The posed surface's local box, kept while the mesh and its weights stay the same: painters ask
    // for it on every stamp.
    mutable std::weak_ptr<Mesh> boundsMesh_;
    mutable uint64_t boundsVersion_ = 0;
    mutable std::vector<float> boundsWeights_;
    mutable Bounds localBounds_;
};

}  // namespace engine
