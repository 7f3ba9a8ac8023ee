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

class MeshFilter;
class PaintableTexture;
class Renderer;
class SkinnedMeshRenderer;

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
    SkinnedMeshRenderer* skinned() const;
    // The object's components as last looked through (identity and pending destruction): the painters ask
    // for the mesh, weights and textures on every stamp, and a lookup casts every component.
    bool PartsChanged() const;
    struct Seen {
        uint64_t id;
        bool pending;
        bool operator==(const Seen&) const = default;
    };
    mutable std::vector<Seen> seen_;
    mutable SkinnedMeshRenderer* skinned_ = nullptr;
    mutable MeshFilter* filter_ = nullptr;
    mutable std::vector<PaintableTexture*> textures_;

    // The posed surface's local box, kept while the mesh and its weights stay the same: painters ask
    // for it on every stamp.
    mutable std::weak_ptr<Mesh> boundsMesh_;
    mutable uint64_t boundsVersion_ = 0;
    mutable std::vector<float> boundsWeights_;
    mutable Bounds localBounds_;
};

}  // namespace engine
