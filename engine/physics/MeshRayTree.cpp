/*
 * Finds the nearest triangle a ray hits without testing them all. The constructor copies the mesh
 * data and Build recursively halves a list of triangle numbers, giving each node a box around its
 * triangles. Raycast walks the nodes with a small stack, skipping boxes that lie beyond the best
 * hit so far. For creates the tree on first use and leaves it in the mesh's cache.
 */
#include "engine/physics/MeshRayTree.h"

#include <algorithm>
#include <limits>

#include "engine/physics/RayMath.h"

namespace engine {
namespace {
constexpr uint64_t kCacheKey = 0x52415954524545ull;
constexpr int kLeafSize = 4;
}  // namespace

const MeshRayTree& MeshRayTree::For(const Mesh& mesh) {
    auto& slot = mesh.DerivedCache(kCacheKey);
    if (!slot) slot = std::make_shared<MeshRayTree>(mesh);
    return static_cast<const MeshRayTree&>(*slot);
}

MeshRayTree::MeshRayTree(const Mesh& mesh) : positions_(mesh.vertices()), triangles_(mesh.triangles()) {
    const int n = static_cast<int>(triangles_.size() / 3);
    std::vector<glm::vec3> centroids(static_cast<size_t>(n));
    order_.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        order_[static_cast<size_t>(i)] = i;
        const size_t k = static_cast<size_t>(i) * 3;
        centroids[static_cast<size_t>(i)] = (positions_[static_cast<size_t>(triangles_[k])] +
                                             positions_[static_cast<size_t>(triangles_[k + 1])] +
                                             positions_[static_cast<size_t>(triangles_[k + 2])]) /
                                            3.0f;
    }
    if (n > 0) {
        // Each leaf holds at least one triangle, so a binary tree over n triangles has at most 2n
        // - 1 nodes.
        nodes_.reserve(static_cast<size_t>(2 * n));
        nodes_.emplace_back();
        Build(0, 0, n, centroids);
    }
}

// Reorders only order_ between begin and end, so sibling subtrees never disturb each other. Nodes
// are addressed by index because adding children may move the vector's storage.
void MeshRayTree::Build(int node, int begin, int end, const std::vector<glm::vec3>& centroids) {
    glm::vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
    // A second box around the centroids picks the split axis, as one large triangle could distort
    // the full box.
    glm::vec3 clo = lo, chi = hi;
    for (int i = begin; i < end; ++i) {
        const int tri = order_[static_cast<size_t>(i)];
        for (int k = 0; k < 3; ++k) {
            const glm::vec3& p =
                positions_[static_cast<size_t>(triangles_[static_cast<size_t>(tri * 3 + k)])];
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        clo = glm::min(clo, centroids[static_cast<size_t>(tri)]);
        chi = glm::max(chi, centroids[static_cast<size_t>(tri)]);
    }
    nodes_[static_cast<size_t>(node)].lo = lo;
    nodes_[static_cast<size_t>(node)].hi = hi;
    if (end - begin <= kLeafSize) {
        nodes_[static_cast<size_t>(node)].start = begin;
        nodes_[static_cast<size_t>(node)].count = end - begin;
        return;
    }
    const glm::vec3 ext = chi - clo;
    const int axis = ext.x >= ext.y && ext.x >= ext.z ? 0 : (ext.y >= ext.z ? 1 : 2);
    // Splitting by count keeps both halves non-empty even when all centroids coincide. Ten
    // triangles become 5 and 5, then leaves of 2 and 3.
    const int mid = (begin + end) / 2;
    std::nth_element(order_.begin() + begin, order_.begin() + mid, order_.begin() + end, [&](int a, int b) {
        return centroids[static_cast<size_t>(a)][axis] < centroids[static_cast<size_t>(b)][axis];
    });
    // Both children are added before either is built, which keeps them adjacent so one index finds
    // both.
    const int left = static_cast<int>(nodes_.size());
    nodes_.emplace_back();
    nodes_.emplace_back();
    nodes_[static_cast<size_t>(node)].start = left;
    nodes_[static_cast<size_t>(node)].count = 0;
    Build(left, begin, mid, centroids);
    Build(left + 1, mid, end, centroids);
}

bool MeshRayTree::Raycast(const glm::vec3& o, const glm::vec3& d, float maxT, bool flip, Hit& hit) const {
    if (nodes_.empty()) return false;
    // A zero component gives infinity, which the slab test handles; zero times infinity gives the
    // NaN caught below.
    const glm::vec3 inv(1.0f / d.x, 1.0f / d.y, 1.0f / d.z);
    // Returns the entry distance, 0 when the ray starts inside, or -1 for a miss.
    auto boxEntry = [&](const Node& n, float limit) {
        float t0 = 0, t1 = limit;
        for (int i = 0; i < 3; ++i) {
            float a = (n.lo[i] - o[i]) * inv[i], b = (n.hi[i] - o[i]) * inv[i];
            if (std::isnan(a) || std::isnan(b)) {  // parallel ray exactly on a slab side
                if (o[i] < n.lo[i] || o[i] > n.hi[i]) return -1.0f;
                continue;
            }
            if (a > b) std::swap(a, b);
            t0 = std::max(t0, a);
            t1 = std::min(t1, b);
            if (t0 > t1) return -1.0f;
        }
        return t0;
    };
    // Shrinks with every accepted hit, so later boxes and triangles must be at least as near.
    float best = maxT;
    bool found = false;
    // Visiting an inner node adds at most one net entry, and halving keeps the depth far below 64.
    int stack[64];
    int top = 0;
    stack[top++] = 0;
    while (top > 0) {
        const Node& n = nodes_[static_cast<size_t>(stack[--top])];
        if (boxEntry(n, best) < 0) continue;
        if (n.count > 0) {
            for (int i = n.start; i < n.start + n.count; ++i) {
                const int tri = order_[static_cast<size_t>(i)];
                const size_t k = static_cast<size_t>(tri) * 3;
                float t, u, v;
                if (RayTriangle(o, d, positions_[static_cast<size_t>(triangles_[k])],
                                positions_[static_cast<size_t>(triangles_[k + 1])],
                                positions_[static_cast<size_t>(triangles_[k + 2])], flip, t, u, v) &&
                    t <= best) {
                    best = t;
                    // Stores the mesh's own triangle number, not the position in order_, so
                    // callers can index the mesh with it.
                    hit = {t, tri, u, v};
                    found = true;
                }
            }
        } else if (top + 2 <= 64) {
            stack[top++] = n.start + 1;
            stack[top++] = n.start;
        }
    }
    return found;
}

}  // namespace engine
