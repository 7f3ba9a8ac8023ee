#pragma once
// A bounding-volume tree over a mesh's triangles for ray casts, built once per mesh version and kept
// in the mesh's cache.

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

namespace engine {

class MeshRayTree : public MeshDerived {
public:
    static const MeshRayTree& For(const Mesh& mesh);
    explicit MeshRayTree(const Mesh& mesh);

    struct Hit {
        float t = 0;
        int triangle = -1;
        float u = 0, v = 0;  // weights of the triangle's second and third corners
    };
    // Nearest front-facing triangle along a mesh-space ray with 0 < t <= maxT.
    bool Raycast(const glm::vec3& origin, const glm::vec3& dir, float maxT, bool flip, Hit& hit) const;

private:
    struct Node {
        glm::vec3 lo, hi;
        int start = 0,
            count = 0;  // a leaf's triangles in order_; inner nodes: count 0, children at start, start+1
    };
    void Build(int node, int begin, int end, const std::vector<glm::vec3>& centroids);

    std::vector<glm::vec3> positions_;
    std::vector<int> triangles_;
    std::vector<int> order_;
    std::vector<Node> nodes_;
};

}  // namespace engine
