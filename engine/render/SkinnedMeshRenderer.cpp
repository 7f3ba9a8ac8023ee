/*
 * Holds blend-shape weights in a list that stays empty until one is set, and bakes the shared mesh
 * with them into a separate mesh.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/core/Log.h"

namespace engine {

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    return (index >= 0 && static_cast<size_t>(index) < weights_.size()) ? weights_[static_cast<size_t>(index)]
                                                                        : 0.0f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    const int count = sharedMesh ? sharedMesh->blendShapeCount() : 0;
    if (index < 0 || index >= count) {
        LogError("SkinnedMeshRenderer -> SetBlendShapeWeight: no blend shape " + std::to_string(index) +
                 " on " + name());
        return;
    }
    // The first accepted weight makes room for every shape of the mesh; the others start at 0,
    // which is also what GetBlendShapeWeight reports for a missing entry.
    if (weights_.size() < static_cast<size_t>(count)) weights_.resize(static_cast<size_t>(count), 0.0f);
    // An equal value leaves the version alone, so caches that compare it do not rebuild for
    // nothing.
    if (weights_[static_cast<size_t>(index)] == weight) return;
    weights_[static_cast<size_t>(index)] = weight;
    ++weightsVersion_;
}

void SkinnedMeshRenderer::BakeMesh(Mesh& out) const {
    if (!sharedMesh) {
        out.Clear();
        return;
    }
    std::vector<glm::vec3> pos, nrm;
    sharedMesh->Bake(weights_, pos, &nrm);
    out.Clear();
    out.name = sharedMesh->name + " (Baked)";
    out.SetVertices(std::move(pos));
    out.SetNormals(std::move(nrm));
    out.SetUVs(sharedMesh->uv());
    out.SetTriangles(sharedMesh->triangles());
}

}  // namespace engine
