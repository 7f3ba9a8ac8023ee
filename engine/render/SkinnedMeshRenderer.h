#pragma once
// A deformable mesh without a skeleton: the shared mesh plus blend-shape weights (0..100 each).

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class SkinnedMeshRenderer : public Renderer {
public:
    std::shared_ptr<Mesh> sharedMesh;
    // Bounds in the object's own space, as set by the game (drawing does not depend on them).
    Bounds localBounds;
    bool updateWhenOffscreen = false;

    float GetBlendShapeWeight(int index) const;
    // An index the mesh does not have is refused with a log line.
    void SetBlendShapeWeight(int index, float weight);
    const std::vector<float>& blendShapeWeights() const { return weights_; }
    // Moves on every weight change, so caches of deformed geometry know when to rebuild.
    uint64_t weightsVersion() const { return weightsVersion_; }

    // The deformed geometry at the current weights, written into `out` (UVs and triangles copied too).
    void BakeMesh(Mesh& out) const;

    std::shared_ptr<Mesh> DrawnMesh() const override { return sharedMesh; }
    std::vector<float> DrawWeights() const override { return weights_; }

private:
    std::vector<float> weights_;
    uint64_t weightsVersion_ = 0;
};

}  // namespace engine
