/*
 * Finds the mesh, weights and textures that painting works on, and registers the object with
 * PaintSystem for its lifetime. Lookups go through PartsChanged, which refreshes the cached
 * component pointers only when the component list differs from the last one seen. The bounds are
 * cached apart from that, in local space.
 */
#include "engine/paint/PaintableMesh.h"

#include "engine/core/GameObject.h"
#include "engine/paint/PaintSystem.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace engine {

PaintableMesh::PaintableMesh() {
    PaintSystem::Get().AddPaintable(this);
}

PaintableMesh::~PaintableMesh() {
    // Find rather than Get, since the runtime may already be gone when the component is destroyed.
    if (auto* s = PaintSystem::Find()) s->RemovePaintable(this);
}

// Compares ids and pending flags in order, so adding, removing, reordering or marking a component
// for destruction refreshes all three cached lookups together.
bool PaintableMesh::PartsChanged() const {
    const auto& components = gameObject()->Components();
    bool same = components.size() == seen_.size();
    for (size_t i = 0; same && i < components.size(); ++i)
        same =
            components[i] && seen_[i] == Seen{components[i]->InstanceId(), components[i]->PendingDestroy()};
    if (same) return false;
    seen_.clear();
    // Null entries are skipped: 3 components with one null leave 2 records, so the list is emptied
    // below and cannot match next time.
    for (const auto& c : components)
        if (c) seen_.push_back({c->InstanceId(), c->PendingDestroy()});
    if (seen_.size() != components.size()) seen_.clear();  // looked up again next time
    skinned_ = gameObject()->GetComponent<SkinnedMeshRenderer>();
    filter_ = gameObject()->GetComponent<MeshFilter>();
    textures_ = gameObject()->GetComponents<PaintableTexture>();
    return true;
}

SkinnedMeshRenderer* PaintableMesh::skinned() const {
    PartsChanged();
    return skinned_;
}

std::shared_ptr<Mesh> PaintableMesh::PaintMesh() const {
    // skinned() must run first even when there is no skinned renderer, because it also refreshes
    // filter_ for the next line.
    if (auto* smr = skinned(); smr && smr->sharedMesh) return smr->sharedMesh;
    if (filter_) return filter_->sharedMesh;
    return nullptr;
}

std::vector<float> PaintableMesh::Weights() const {
    auto* smr = skinned();
    return smr ? smr->blendShapeWeights() : std::vector<float>{};
}

Renderer* PaintableMesh::renderer() const {
    return gameObject()->GetComponent<Renderer>();
}

std::vector<PaintableTexture*> PaintableMesh::textures() const {
    PartsChanged();
    return textures_;
}

Bounds PaintableMesh::worldBounds() const {
    auto mesh = PaintMesh();
    if (!mesh) return Bounds(transform()->position(), glm::vec3(0.0f));
    auto w = Weights();
    // An expired weak pointer locks to null and never equals the live mesh, so a destroyed mesh
    // cannot match here.
    if (boundsMesh_.lock() != mesh || boundsVersion_ != mesh->version() || boundsWeights_ != w) {
        // Blend shapes move vertices, so take the posed surface when there are weights.
        Bounds local = mesh->bounds();
        if (!w.empty()) {
            std::vector<glm::vec3> pos;
            mesh->Bake(w, pos);
            for (const auto& p : pos) local.Encapsulate(p);
        }
        boundsMesh_ = mesh;
        boundsVersion_ = mesh->version();
        boundsWeights_ = std::move(w);
        localBounds_ = local;
    }
    // The transform is applied on each call, so moving the object needs no new local box.
    return localBounds_.Transformed(transform()->localToWorldMatrix());
}

std::shared_ptr<TexelMap> PaintableMesh::Map(int width, int height) const {
    auto mesh = PaintMesh();
    if (!mesh) return nullptr;
    return TexelMap::For(*mesh, width, height);
}

}  // namespace engine
