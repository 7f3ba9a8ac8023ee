/*
 * Casts rays in mesh space through the mesh's cached tree, then turns the winning triangle into a
 * world hit with normal, weights and texture coordinate.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/physics/MeshRayTree.h"
#include "engine/physics/RayMath.h"

namespace engine {

bool MeshCollider::RaycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    if (!sharedMesh || sharedMesh->triangleCount() == 0) return false;
    LocalRay lr;
    if (!lr.From(*transform(), ray)) return false;
    const Bounds& b = sharedMesh->bounds();
    // Rays that miss the box return before For, which may have to build the tree.
    if (b.IntersectRay(lr.origin, lr.direction, maxDistance) < 0) return false;
    MeshRayTree::Hit h;
    if (!MeshRayTree::For(*sharedMesh).Raycast(lr.origin, lr.direction, maxDistance, lr.mirrored, h))
        return false;

    const auto& tris = sharedMesh->triangles();
    const auto& pos = sharedMesh->vertices();
    const size_t k = static_cast<size_t>(h.triangle) * 3;
    const size_t ia = static_cast<size_t>(tris[k]), ib = static_cast<size_t>(tris[k + 1]),
                 ic = static_cast<size_t>(tris[k + 2]);
    // Corner weights sum to one: u = 0.25, v = 0.5 gives (0.25, 0.25, 0.5).
    const glm::vec3 bary(1.0f - h.u - h.v, h.u, h.v);
    glm::vec3 n = glm::cross(pos[ib] - pos[ia], pos[ic] - pos[ia]);
    // Mirroring reverses the winding, so the normal is turned to match.
    if (lr.mirrored) n = -n;
    hit.distance = h.t;
    // Uses the mesh-space t on the world ray, which relies on LocalRay keeping the ray parameter
    // unchanged.
    hit.point = ray.GetPoint(h.t);
    hit.normal = lr.WorldNormal(n);
    hit.barycentricCoordinate = bary;
    hit.triangleIndex = h.triangle;
    const auto& uv = sharedMesh->uv();
    if (uv.size() == pos.size()) hit.textureCoord = uv[ia] * bary.x + uv[ib] * bary.y + uv[ic] * bary.z;
    return true;
}

Bounds MeshCollider::bounds() const {
    if (!sharedMesh) return Bounds(transform()->position(), glm::vec3(0.0f));
    return sharedMesh->bounds().Transformed(transform()->localToWorldMatrix());
}

}  // namespace engine
