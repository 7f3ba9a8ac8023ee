#pragma once
// A collider made of a mesh's triangles, hit on their front sides. Hits report the texture coordinate.
// The mesh is used as it is (blend shapes of a renderer do not deform it); `convex` is kept for the
// game to read and changes nothing here.

#include <memory>

#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshCollider : public Collider {
public:
    std::shared_ptr<Mesh> sharedMesh;
    bool convex = false;

    bool RaycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
    Bounds bounds() const override;
};

}  // namespace engine
