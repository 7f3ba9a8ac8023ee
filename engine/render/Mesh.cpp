/*
 * Holds a mesh's geometry and tells caches when it moves. The setters, Clear, assignment,
 * RecalculateNormals and the blend shape edits end in Changed(), which raises the version and
 * empties the caches kept on the mesh; a refused edit returns before that. Triangles are checked
 * against the current vertex count, so vertices must be set before the triangles that use them.
 * Bake works out deformed copies and leaves the mesh as it is.
 */
#include "engine/render/Mesh.h"

#include <atomic>

#include "engine/core/Log.h"

namespace engine {
namespace {
uint64_t NextMeshId() {
    // Ids start at 1, and the atomic counter gives meshes built on different threads different
    // numbers.
    static std::atomic<uint64_t> next{1};
    return next++;
}
}  // namespace

Mesh::Mesh() : id_(NextMeshId()) {}

Mesh::Mesh(const Mesh& o)
    : Asset(o),
      vertices_(o.vertices_),
      normals_(o.normals_),
      uv_(o.uv_),
      triangles_(o.triangles_),
      blendShapes_(o.blendShapes_),
      bounds_(o.bounds_),
      id_(NextMeshId()) {}

// The target keeps its own id_, so the version has to rise for holders comparing id and version to
// see the new geometry.
Mesh& Mesh::operator=(const Mesh& o) {
    if (this == &o) return *this;
    name = o.name;
    vertices_ = o.vertices_;
    normals_ = o.normals_;
    uv_ = o.uv_;
    triangles_ = o.triangles_;
    blendShapes_ = o.blendShapes_;
    bounds_ = o.bounds_;
    Changed();
    return *this;
}

void Mesh::Changed() {
    ++version_;
    // This drops only the mesh's own references; a caller still holding a shared pointer keeps the
    // old data.
    derived_.clear();
}

void Mesh::SetVertices(std::vector<glm::vec3> v) {
    vertices_ = std::move(v);
    // SetTriangles lets no negative index in, so only the upper limit is tested. With 3 vertices
    // left, a single index of 3 drops the whole list. The break is needed because clear()
    // invalidates the loop's iterators.
    for (int i : triangles_) {
        if (i >= vertexCount()) {
            LogError("Mesh -> SetVertices: fewer vertices than the triangles use; triangles cleared in " +
                     name);
            triangles_.clear();
            break;
        }
    }
    RecalculateBounds();
    Changed();
}

void Mesh::SetNormals(std::vector<glm::vec3> n) {
    normals_ = std::move(n);
    Changed();
}

void Mesh::SetUVs(std::vector<glm::vec2> uv) {
    uv_ = std::move(uv);
    Changed();
}

bool Mesh::SetTriangles(std::vector<int> t) {
    if (t.size() % 3 != 0) {
        LogError("Mesh -> SetTriangles: index count " + std::to_string(t.size()) + " is not a multiple of 3");
        return false;
    }
    // Every index is checked before the assignment, so a refused list leaves the old triangles in
    // place. An empty list passes and removes them all.
    for (int i : t) {
        if (i < 0 || i >= vertexCount()) {
            LogError("Mesh -> SetTriangles: index " + std::to_string(i) + " out of range in " + name);
            return false;
        }
    }
    triangles_ = std::move(t);
    Changed();
    return true;
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    triangles_.clear();
    blendShapes_.clear();
    bounds_ = Bounds();
    Changed();
}

void Mesh::RecalculateNormals() {
    std::vector<glm::vec3> n(vertices_.size(), glm::vec3(0.0f));
    for (size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        const auto a = static_cast<size_t>(triangles_[i]), b = static_cast<size_t>(triangles_[i + 1]),
                   c = static_cast<size_t>(triangles_[i + 2]);
        // The cross product stays unnormalized, so larger faces weigh more: right-angled legs of 2
        // and 2 give length 4, legs of 1 and 1 give 1.
        const glm::vec3 f = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        n[a] += f;
        n[b] += f;
        n[c] += f;
    }
    for (auto& v : n) {
        const float len = glm::length(v);
        // A vertex that no triangle uses, or whose face normals cancel out, has no direction to
        // normalize and gets +Y.
        v = len > 0 ? v / len : glm::vec3(0, 1, 0);
    }
    normals_ = std::move(n);
    Changed();
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    glm::vec3 lo = vertices_[0], hi = vertices_[0];
    for (const auto& v : vertices_) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    bounds_ = Bounds::FromMinMax(lo, hi);
}

std::string Mesh::GetBlendShapeName(int i) const {
    return (i >= 0 && i < blendShapeCount()) ? blendShapes_[static_cast<size_t>(i)].name : std::string();
}

int Mesh::GetBlendShapeIndex(const std::string& n) const {
    // Names may repeat, since AddBlendShapeFrame does not compare them; the first match wins.
    for (size_t i = 0; i < blendShapes_.size(); ++i)
        if (blendShapes_[i].name == n) return static_cast<int>(i);
    return -1;
}

bool Mesh::AddBlendShapeFrame(std::string shapeName, std::vector<glm::vec3> dv, std::vector<glm::vec3> dn,
                              float frameWeight) {
    // Bake indexes the offsets by vertex number without checking, so their lengths are settled
    // here.
    if (dv.size() != vertices_.size() || (!dn.empty() && dn.size() != vertices_.size())) {
        LogError("Mesh -> AddBlendShapeFrame: offsets for " + std::to_string(dv.size()) +
                 " vertices, mesh has " + std::to_string(vertices_.size()));
        return false;
    }
    // A zero or negative frame weight becomes 100, which keeps Bake from dividing by zero.
    blendShapes_.push_back(
        {std::move(shapeName), frameWeight > 0 ? frameWeight : 100.0f, std::move(dv), std::move(dn)});
    Changed();
    return true;
}

void Mesh::ClearBlendShapes() {
    blendShapes_.clear();
    Changed();
}

void Mesh::Bake(std::span<const float> weights, std::vector<glm::vec3>& positions,
                std::vector<glm::vec3>* normals) const {
    positions = vertices_;
    if (normals) *normals = normals_;
    const size_t n = std::min(weights.size(), blendShapes_.size());
    for (size_t s = 0; s < n; ++s) {
        // Weight 50 on a frame weight of 100 adds half of each offset. Nothing is clamped: 150
        // adds one and a half times, and a negative weight pushes the other way.
        const float w = weights[s] / blendShapes_[s].frameWeight;
        if (w == 0.0f) continue;
        const auto& shape = blendShapes_[s];
        for (size_t i = 0; i < positions.size(); ++i) positions[i] += shape.deltaVertices[i] * w;
        if (normals && !shape.deltaNormals.empty() && normals->size() == positions.size())
            for (size_t i = 0; i < positions.size(); ++i) (*normals)[i] += shape.deltaNormals[i] * w;
    }
    // Normals return to unit length once, after all shapes have been added; with no shape or
    // weight to apply they keep their stored length.
    if (normals && n > 0)
        for (auto& v : *normals) {
            const float len = glm::length(v);
            if (len > 0) v /= len;
        }
}

// A new key gets an empty pointer for the caller to fill. The reference lasts only until the next
// Changed().
std::shared_ptr<MeshDerived>& Mesh::DerivedCache(uint64_t key) const {
    return derived_[key];
}

}  // namespace engine
