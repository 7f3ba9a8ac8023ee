/*
 * Turns a mesh's UV layout into lookup tables for painting, then places those texels in space for
 * a given blend-shape pose. The constructor does the pose-independent work in three passes: it
 * claims texels triangle by triangle, picks a source for uncovered neighbours, and collects row
 * runs. PoseFor bakes the mesh and blends corner data through the stored triangle and weights,
 * then builds chunk and group boxes. For hands the same map to callers asking for one mesh and
 * size, so they also share its single kept pose.
 */
#include "engine/paint/TexelMap.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// MeshRayTree keeps its tree in the same per-mesh cache, so the two keys must differ: both For
// methods cast the slot without checking its type.
constexpr uint64_t kCacheTag = 0x54455845ull << 32;
constexpr int kTile = 8;
// Compared with barycentric weights, not texels, so its reach in texels grows with the triangle.
constexpr float kEdgeSlack = 1e-5f;

}  // namespace

// Builds the map on first request. Width and height occupy different bits of the key, so 256 x 512
// and 512 x 256 get separate maps.
std::shared_ptr<TexelMap> TexelMap::For(const Mesh& mesh, int width, int height) {
    const uint64_t key = kCacheTag ^ (static_cast<uint64_t>(static_cast<uint32_t>(width)) << 16) ^
                         static_cast<uint64_t>(static_cast<uint32_t>(height));
    auto& slot = mesh.DerivedCache(key);
    if (!slot) slot = std::make_shared<TexelMap>(mesh, width, height);
    return std::static_pointer_cast<TexelMap>(slot);
}

TexelMap::TexelMap(const Mesh& mesh, int width, int height)
    : width_(std::max(0, width)), height_(std::max(0, height)) {
    const auto& uv = mesh.uv();
    const auto& tris = mesh.triangles();
    hasUv_ = !uv.empty() && uv.size() == mesh.vertices().size();
    // Sized before the early return, so the mask has an entry for every texel even when the mesh
    // has no usable UVs.
    covered_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0);
    if (!hasUv_ || width_ == 0 || height_ == 0) return;

    const glm::vec2 size(static_cast<float>(width_), static_cast<float>(height_));
    // Holds the owning chunk of each covered texel. The border pass reads it only after checking
    // coverage, so -1 is never used as an index.
    std::vector<int> chunkOf(covered_.size(), -1);
    for (size_t t = 0; t + 2 < tris.size(); t += 3) {
        const glm::vec2 a = uv[static_cast<size_t>(tris[t])] * size,
                        b = uv[static_cast<size_t>(tris[t + 1])] * size,
                        c = uv[static_cast<size_t>(tris[t + 2])] * size;
        // Twice the signed area in texels. Dividing by it cancels the sign, so either winding
        // gives positive weights inside. For corners (0,0), (4,0), (0,4) the area is 16, and
        // centre (0.5,0.5) gets weights 0.75, 0.125, 0.125.
        const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
        if (std::abs(area) < 1e-12f) continue;  // no texture area: left out of painting and counting
        // The half texel converts positions to centre indices, rounded outwards: an extent of 2.2
        // to 5.1 scans columns 1 to 5, and the weight test drops those outside. Clamping means UVs
        // beyond the texture are cut off, not wrapped.
        const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}) - 0.5f)));
        const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}) - 0.5f)));
        const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}) - 0.5f)));
        const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}) - 0.5f)));
        const float inv = 1.0f / area;
        Group group;
        group.chunkBegin = static_cast<int>(chunks_.size());
        // Tiles start at the triangle's own box, not at multiples of 8: columns 5 to 20 split into
        // 5-12 and 13-20.
        for (int ty = y0; ty <= y1; ty += kTile) {
            for (int tx = x0; tx <= x1; tx += kTile) {
                Chunk chunk;
                chunk.begin = static_cast<int>(texels_.size());
                for (int y = ty; y <= std::min(y1, ty + kTile - 1); ++y) {
                    for (int x = tx; x <= std::min(x1, tx + kTile - 1); ++x) {
                        const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                        const float wa = ((b.x - p.x) * (c.y - p.y) - (c.x - p.x) * (b.y - p.y)) * inv;
                        const float wb = ((c.x - p.x) * (a.y - p.y) - (a.x - p.x) * (c.y - p.y)) * inv;
                        const float wc = 1.0f - wa - wb;
                        // A little slack, so a texel centre on an edge two triangles share is not lost to
                        // rounding in both; the first triangle to claim it keeps it.
                        if (wa < -kEdgeSlack || wb < -kEdgeSlack || wc < -kEdgeSlack) continue;
                        const int idx = y * width_ + x;
                        if (covered_[static_cast<size_t>(idx)]) continue;
                        covered_[static_cast<size_t>(idx)] = 1;
                        // This is the index the current chunk will receive below. The push is
                        // certain, because the chunk has just gained a texel.
                        chunkOf[static_cast<size_t>(idx)] = static_cast<int>(chunks_.size());
                        texels_.push_back(idx);
                        triangle_.push_back(static_cast<int>(t / 3));
                        bary_.emplace_back(wa, wb, wc);
                    }
                }
                chunk.end = static_cast<int>(texels_.size());
                // Dropping empty chunks keeps every stored chunk's bounds meaningful.
                if (chunk.end > chunk.begin) chunks_.push_back(chunk);
            }
        }
        group.chunkEnd = static_cast<int>(chunks_.size());
        // A triangle that claimed no texel leaves no group, so a group's index is not a triangle
        // index.
        if (group.chunkEnd > group.chunkBegin) groups_.push_back(group);
    }

    // Seam fixing targets, grouped by the chunk of their source texel.
    std::vector<std::vector<Border>> perChunk(chunks_.size());
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const int idx = y * width_ + x;
            if (covered_[static_cast<size_t>(idx)]) continue;
            // Left, right, up, down: the first covered neighbour becomes the only source, so each
            // target is written once. Diagonal neighbours do not count.
            const int nb[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
            for (const auto& n : nb) {
                if (n[0] < 0 || n[1] < 0 || n[0] >= width_ || n[1] >= height_) continue;
                const int s = n[1] * width_ + n[0];
                if (!covered_[static_cast<size_t>(s)]) continue;
                perChunk[static_cast<size_t>(chunkOf[static_cast<size_t>(s)])].push_back({idx, s});
                break;
            }
        }
    }
    // Flattens the lists in chunk order, so each chunk's borders form one contiguous range.
    for (size_t i = 0; i < chunks_.size(); ++i) {
        chunks_[i].borderBegin = static_cast<int>(borders_.size());
        borders_.insert(borders_.end(), perChunk[i].begin(), perChunk[i].end());
        chunks_[i].borderEnd = static_cast<int>(borders_.size());
    }

    for (int y = 0; y < height_; ++y) {
        int x = 0;
        while (x < width_) {
            if (!covered_[static_cast<size_t>(y * width_ + x)]) {
                ++x;
                continue;
            }
            // Runs stop at the row's end. With width 4, row 2 covered as 1,1,0,1 yields {8,2} and
            // {11,1}.
            const int start = x;
            while (x < width_ && covered_[static_cast<size_t>(y * width_ + x)]) ++x;
            runs_.push_back({y * width_ + start, x - start});
        }
    }
}

// The mesh must still have the triangle list this map was built from, since stored triangle
// numbers index into it. The returned reference is to shared storage: a later call with another
// pose overwrites it.
const TexelMap::Pose& TexelMap::PoseFor(const Mesh& mesh, std::span<const float> weights) {
    // Trailing zero weights change nothing, so they do not count as another pose.
    size_t n = weights.size();
    while (n > 0 && weights[n - 1] == 0.0f) --n;
    const std::span<const float> w = weights.first(n);
    if (havePose_ && poseMeshVersion_ == mesh.version() &&
        std::equal(w.begin(), w.end(), poseWeights_.begin(), poseWeights_.end()))
        return pose_;
    havePose_ = true;
    // Counts recomputations, not distinct poses: asking for A, B, then A again adds three.
    ++poseVersion_;
    poseMeshVersion_ = mesh.version();
    poseWeights_.assign(w.begin(), w.end());

    std::vector<glm::vec3> pos, nrm;
    mesh.Bake(w, pos, &nrm);
    const bool hasNormals = nrm.size() == pos.size();
    const auto& tris = mesh.triangles();
    pose_.position.resize(texels_.size());
    pose_.normal.resize(texels_.size());
    for (size_t i = 0; i < texels_.size(); ++i) {
        const size_t k = static_cast<size_t>(triangle_[i]) * 3;
        const size_t ia = static_cast<size_t>(tris[k]), ib = static_cast<size_t>(tris[k + 1]),
                     ic = static_cast<size_t>(tris[k + 2]);
        const glm::vec3& b = bary_[i];
        pose_.position[i] = pos[ia] * b.x + pos[ib] * b.y + pos[ic] * b.z;
        // Blending unit normals shortens them, hence the normalising below. Without a normal per
        // vertex, the posed triangle's face normal is used.
        glm::vec3 n = hasNormals ? nrm[ia] * b.x + nrm[ib] * b.y + nrm[ic] * b.z
                                 : glm::cross(pos[ib] - pos[ia], pos[ic] - pos[ia]);
        const float len = glm::length(n);
        // Opposing normals or a collapsed triangle can give length zero; a zero normal avoids
        // dividing into NaN.
        pose_.normal[i] = len > 0 ? n / len : glm::vec3(0.0f);
    }
    pose_.chunkMin.resize(chunks_.size());
    pose_.chunkMax.resize(chunks_.size());
    for (size_t c = 0; c < chunks_.size(); ++c) {
        // Starts inverted so the first texel sets both corners.
        glm::vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
        for (int i = chunks_[c].begin; i < chunks_[c].end; ++i) {
            lo = glm::min(lo, pose_.position[static_cast<size_t>(i)]);
            hi = glm::max(hi, pose_.position[static_cast<size_t>(i)]);
        }
        pose_.chunkMin[c] = lo;
        pose_.chunkMax[c] = hi;
    }
    pose_.groupMin.resize(groups_.size());
    pose_.groupMax.resize(groups_.size());
    // Merges the chunk boxes just computed, so this loop has to follow the one above.
    for (size_t g = 0; g < groups_.size(); ++g) {
        glm::vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
        for (int c = groups_[g].chunkBegin; c < groups_[g].chunkEnd; ++c) {
            lo = glm::min(lo, pose_.chunkMin[static_cast<size_t>(c)]);
            hi = glm::max(hi, pose_.chunkMax[static_cast<size_t>(c)]);
        }
        pose_.groupMin[g] = lo;
        pose_.groupMax[g] = hi;
    }
    return pose_;
}

}  // namespace engine
