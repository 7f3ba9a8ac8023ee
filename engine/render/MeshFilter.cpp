#include "engine/render/MeshFilter.h"

namespace engine {

std::shared_ptr<Mesh> MeshFilter::mesh() {
    if (!sharedMesh) return nullptr;
    // A shared mesh assigned after the copy was made gets copied again.
    if (ownedMesh_ != sharedMesh.get()) {
        auto copy = std::make_shared<Mesh>(*sharedMesh);
        copy->name = sharedMesh->name + " Instance";
        sharedMesh = std::move(copy);
        ownedMesh_ = sharedMesh.get();
    }
    return sharedMesh;
}

void MeshFilter::SetMesh(std::shared_ptr<Mesh> m) {
    sharedMesh = std::move(m);
    ownedMesh_ = sharedMesh.get();
}

}  // namespace engine
