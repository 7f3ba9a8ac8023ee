#pragma once
// Which texels of a texture a mesh covers, found by rasterising its triangles in UV space at texel
// centres (the first triangle to claim a texel keeps it). Per covered texel it keeps the triangle and the
// barycentric weights, so its surface point and normal can be found for any blend-shape pose. Covered
// texels are grouped in small chunks (one triangle, one 8 x 8 tile) and the chunks by triangle, all with
// bounds, so a stamp only visits texels near it. Cached on the mesh per texture size.

#include <memory>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

namespace engine {

class TexelMap : public MeshDerived {
public:
    struct Chunk {
        int begin = 0, end = 0;              // range in texels()
        int borderBegin = 0, borderEnd = 0;  // range in borders()
    };
    // An uncovered texel next to a covered one; seam fixing copies the covered one into it.
    struct Border {
        int texel = 0;
        int source = 0;
    };
    // The chunks of one triangle, so a stamp can skip whole triangles first.
    struct Group {
        int chunkBegin = 0, chunkEnd = 0;
    };
    // A run of covered texels along one row.
    struct Run {
        int start = 0, length = 0;
    };
    // Mesh-space surface of every covered texel for one set of blend-shape weights.
    struct Pose {
        std::vector<glm::vec3> position, normal;
        std::vector<glm::vec3> chunkMin, chunkMax;
        std::vector<glm::vec3> groupMin, groupMax;
    };

    static std::shared_ptr<TexelMap> For(const Mesh& mesh, int width, int height);
    TexelMap(const Mesh& mesh, int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    bool hasUv() const { return hasUv_; }
    size_t coveredCount() const { return texels_.size(); }
    // Texel indices (y * width + x), chunk by chunk.
    const std::vector<int>& texels() const { return texels_; }
    const std::vector<int>& triangleOf() const { return triangle_; }
    const std::vector<glm::vec3>& barycentric() const { return bary_; }
    const std::vector<Chunk>& chunks() const { return chunks_; }
    const std::vector<Group>& groups() const { return groups_; }
    const std::vector<Border>& borders() const { return borders_; }
    const std::vector<Run>& runs() const { return runs_; }
    const std::vector<uint8_t>& coveredMask() const { return covered_; }
    glm::vec2 TexelUv(int texel) const {
        return {(static_cast<float>(texel % width_) + 0.5f) / static_cast<float>(width_),
                (static_cast<float>(texel / width_) + 0.5f) / static_cast<float>(height_)};
    }

    // The surface at these weights (the last pose asked for is kept).
    const Pose& PoseFor(const Mesh& mesh, std::span<const float> weights);
    // Counts the poses computed: the kept pose is unchanged while it stays the same.
    uint64_t poseVersion() const { return poseVersion_; }

private:
    int width_, height_;
    bool hasUv_ = false;
    std::vector<int> texels_;
    std::vector<int> triangle_;
    std::vector<glm::vec3> bary_;
    std::vector<Chunk> chunks_;
    std::vector<Group> groups_;
    std::vector<Border> borders_;
    std::vector<Run> runs_;
    std::vector<uint8_t> covered_;

    Pose pose_;
    std::vector<float> poseWeights_;
    uint64_t poseMeshVersion_ = 0;
    bool havePose_ = false;
    uint64_t poseVersion_ = 0;
};

}  // namespace engine
