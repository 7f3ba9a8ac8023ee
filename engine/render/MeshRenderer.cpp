/*
 * Returns the MeshFilter's sharedMesh, so the lookup makes no copy; null without a filter.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"

namespace engine {

std::shared_ptr<Mesh> MeshRenderer::DrawnMesh() const {
    auto* f = gameObject()->GetComponent<MeshFilter>();
    return f ? f->sharedMesh : nullptr;
}

}  // namespace engine
