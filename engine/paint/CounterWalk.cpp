/*
 * Turns a counter's masked texels into points that can be painted through a camera. Texels poses
 * them in the world and keeps a share, Cover thins a list to one texel per grid cell and facing,
 * and ScreenPoints projects a list and drops what is off screen or hidden. The results are
 * snapshots, so a moved part or camera needs a new call.
 */
#include "engine/paint/CounterWalk.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/core/Transform.h"
#include "engine/paint/ChangeCounter.h"
#include "engine/paint/PaintableMesh.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/paint/TexelMap.h"
#include "engine/render/Camera.h"

namespace engine {

std::vector<MaskedTexel> CounterWalk::Texels(ChangeCounter& counter, float share) {
    std::vector<MaskedTexel> out;
    PaintableTexture* watched = counter.paintableTexture.Get();
    PaintableMesh* pm = watched ? watched->paintable() : nullptr;
    if (!pm) return out;
    auto mesh = counter.maskMesh ? counter.maskMesh : pm->PaintMesh();
    if (!mesh) return out;
    const Texture2D& tex = *watched->current();
    auto map = TexelMap::For(*mesh, tex.width(), tex.height());
    // Pose entries run parallel to the map's texel list: position[i] and normal[i] belong to
    // texels()[i].
    const auto& pose = map->PoseFor(*mesh, pm->Weights());
    const glm::mat4 world = pm->transform()->localToWorldMatrix();
    // The inverse transpose keeps normals perpendicular to the surface under non-uniform scale.
    const glm::mat3 normalToWorld = glm::transpose(glm::inverse(glm::mat3(world)));
    glm::vec3 lo(1e30f), hi(-1e30f);
    for (size_t i = 0; i < map->coveredCount(); ++i) {
        const int t = map->texels()[i];
        MaskedTexel m;
        // Texels are numbered row by row: at width 256, index 515 is x 3, y 2.
        m.x = t % map->width();
        m.y = t / map->width();
        m.world = glm::vec3(world * glm::vec4(pose.position[i], 1.0f));
        const glm::vec3 n = normalToWorld * pose.normal[i];
        // A zero normal is kept as it is, since normalizing it would divide by zero.
        m.normal = glm::length(n) > 0 ? glm::normalize(n) : n;
        lo = glm::min(lo, m.world);
        hi = glm::max(hi, m.world);
        out.push_back(m);
    }
    const glm::vec3 ext = hi - lo;
    // The longest extent is measured along the world axes, so turning the part can change the
    // order. Ties favour x, then y.
    const int axis = ext.x >= ext.y && ext.x >= ext.z ? 0 : (ext.y >= ext.z ? 1 : 2);
    std::stable_sort(out.begin(), out.end(), [axis](const MaskedTexel& a, const MaskedTexel& b) {
        return a.world[axis] < b.world[axis];
    });
    // Rounding up keeps at least one texel for any share above zero: half of 5 texels keeps 3.
    const size_t keep =
        static_cast<size_t>(std::ceil(std::clamp(share, 0.0f, 1.0f) * static_cast<float>(out.size())));
    out.resize(std::min(keep, out.size()));
    return out;
}

std::vector<MaskedTexel> CounterWalk::Cover(const std::vector<MaskedTexel>& texels, float radius) {
    // Texels in one grid cell lie within the cell's diagonal of each other, which the stamp's half size
    // covers.
    const float cell = radius * 0.95f / std::sqrt(3.0f);
    std::vector<MaskedTexel> out;
    if (!(cell > 0)) return out;
    std::map<std::tuple<int, int, int, int>, bool> seen;
    for (const auto& t : texels) {
        const glm::vec3 a = glm::abs(t.normal);
        const int axis = a.x >= a.y && a.x >= a.z ? 0 : (a.y >= a.z ? 1 : 2);
        // Facing is 0 to 5, so a normal of (0, -1, 0) gives 3. This keeps both sides of a thin
        // part when they share a cell.
        const int facing = axis * 2 + (t.normal[axis] < 0 ? 1 : 0);
        const glm::ivec3 c = glm::ivec3(glm::floor(t.world / cell));
        // The first texel in a cell and facing stands for the rest, so input order decides which
        // survives.
        if (seen.emplace(std::make_tuple(c.x, c.y, c.z, facing), true).second) out.push_back(t);
    }
    return out;
}

std::vector<glm::vec3> CounterWalk::ScreenPoints(const std::vector<MaskedTexel>& texels, const Camera& camera,
                                                 bool visibleOnly, int layerMask) {
    std::vector<glm::vec3> out;
    const Rect r = camera.pixelRect();
    for (const auto& t : texels) {
        const glm::vec3 s = camera.WorldToScreenPoint(t.world);
        if (s.z < camera.nearClipPlane || s.x < r.x || s.y < r.y || s.x >= r.x + r.width ||
            s.y >= r.y + r.height)
            continue;
        if (visibleOnly) {
            RaycastHit hit;
            const Ray ray = camera.ScreenPointToRay(s);
            if (!Physics::Raycast(ray, hit, camera.farClipPlane, layerMask)) continue;
            // The hit must land on the texel itself, within a tolerance that grows with distance:
            // 0.002 at 10 units. A nearer surface fails this test.
            if (glm::length(hit.point - t.world) > 1e-3f + 1e-4f * hit.distance) continue;
        }
        out.push_back(s);
    }
    return out;
}

}  // namespace engine
