#pragma once
// Triangle geometry: positions, normals, one UV set, triangles (clockwise seen from the front) and
// blend shapes (per-vertex offsets at full weight 100). Data derived from the geometry (texel maps,
// ray-cast trees) is cached on the mesh and dropped whenever the geometry changes.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Resources.h"
#include "engine/render/Bounds.h"

namespace engine {

// Base of the data other systems derive from a mesh and keep with it.
class MeshDerived {
public:
    virtual ~MeshDerived() = default;
};

class Mesh : public Asset {
public:
    struct BlendShape {
        std::string name;
        float frameWeight = 100.0f;
        std::vector<glm::vec3> deltaVertices;
        std::vector<glm::vec3> deltaNormals;  // may be empty
    };

    Mesh();
    // A copy of the geometry with an identity of its own (and no caches).
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);

    const std::vector<glm::vec3>& vertices() const { return vertices_; }
    const std::vector<glm::vec3>& normals() const { return normals_; }
    const std::vector<glm::vec2>& uv() const { return uv_; }
    const std::vector<int>& triangles() const { return triangles_; }
    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    int triangleCount() const { return static_cast<int>(triangles_.size() / 3); }

    void SetVertices(std::vector<glm::vec3> v);
    void SetNormals(std::vector<glm::vec3> n);
    void SetUVs(std::vector<glm::vec2> uv);
    // Indices out of range, or a count that is not a multiple of 3, are refused with a log line.
    bool SetTriangles(std::vector<int> t);
    void Clear();
    // Face normals averaged per vertex (vertices shared between faces get the mean).
    void RecalculateNormals();
    void RecalculateBounds();
    const Bounds& bounds() const { return bounds_; }

    int blendShapeCount() const { return static_cast<int>(blendShapes_.size()); }
    const BlendShape& blendShape(int i) const { return blendShapes_.at(static_cast<size_t>(i)); }
    std::string GetBlendShapeName(int i) const;
    int GetBlendShapeIndex(const std::string& name) const;  // -1 when absent
    // Offsets of another length than the vertex count are refused with a log line.
    bool AddBlendShapeFrame(std::string name, std::vector<glm::vec3> deltaVertices,
                            std::vector<glm::vec3> deltaNormals = {}, float frameWeight = 100.0f);
    void ClearBlendShapes();

    // Positions (and normals when asked) with blend-shape weights in 0..100 applied; weights missing
    // from the list count as 0.
    void Bake(std::span<const float> weights, std::vector<glm::vec3>& positions,
              std::vector<glm::vec3>* normals = nullptr) const;

    // A number no other mesh of this process has, and a counter that moves on every geometry change.
    uint64_t id() const { return id_; }
    uint64_t version() const { return version_; }
    std::shared_ptr<MeshDerived>& DerivedCache(uint64_t key) const;

private:
    void Changed();

    std::vector<glm::vec3> vertices_;
    std::vector<glm::vec3> normals_;
    std::vector<glm::vec2> uv_;
    std::vector<int> triangles_;
    std::vector<BlendShape> blendShapes_;
    Bounds bounds_;
    uint64_t id_;
    uint64_t version_ = 0;
    mutable std::unordered_map<uint64_t, std::shared_ptr<MeshDerived>> derived_;
};

}  // namespace engine
