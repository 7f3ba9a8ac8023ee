#include "engine/paint/Stamp.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/paint/PaintBlit.h"
#include "engine/paint/PaintableMesh.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/paint/TexelMap.h"

namespace engine {
namespace {

float ShapeAlpha(const Texture2D& shape, float u, float v) {
    const Color32 c = shape.SamplePoint(u, v);
    return (shape.format() == TextureFormat::R8 ? c.r : c.a) / 255.0f;
}

// A texel inside a stamp's volume and facing it: its decal coordinates and the shape's weight there.
struct Hit {
    int texel;
    float x, y, shapeWeight;
};
// The hits of one chunk, a range of the selection's hits.
struct ChunkHits {
    int chunk;
    int begin, end;
};
struct Selection {
    std::vector<Hit> hits;
    std::vector<ChunkHits> chunks;
};

// The texels a shapeless stamp selected on a surface, by the stamp's volume and the surface's pose and
// place: the painters of one tool stamp the same volume into each layer of a part in turn, so the
// selection is made once and written into every layer.
struct KeptSelection {
    std::weak_ptr<const TexelMap> map;
    uint64_t poseVersion = 0;
    glm::mat4 world{0.0f};
    Stamp::Volume volume = Stamp::Volume::Decal;
    glm::vec3 position{0.0f};
    glm::quat rotation{1, 0, 0, 0};
    float radius = 0;
    Selection selection;
};
constexpr size_t kKeptSelections = 8;

struct SelectionCache {
    KeptSelection slots[kKeptSelections];
    size_t next = 0;
};

SelectionCache& Cache() {
    thread_local SelectionCache cache;
    return cache;
}

}  // namespace

float Stamp::BoundingRadius() const {
    return volume == Volume::Decal ? radius * std::sqrt(3.0f) : radius;
}

int Stamp::Apply(PaintableTexture& target) const {
    if (!(radius > 0) || !(pressure * opacity > 0)) return 0;
    PaintableMesh* pm = target.paintable();
    if (!pm) return 0;
    auto mesh = pm->PaintMesh();
    if (!mesh) return 0;
    Texture2D& dst = *target.current();
    auto map = TexelMap::For(*mesh, dst.width(), dst.height());
    if (map->coveredCount() == 0) return 0;
    const TexelMap::Pose& pose = map->PoseFor(*mesh, pm->Weights());

    const glm::mat4 world = pm->transform()->localToWorldMatrix();
    const glm::mat3 w3(world);
    const glm::vec3 origin(world[3]);
    if (!(std::abs(glm::determinant(w3)) > 1e-12f)) return 0;
    const glm::mat3 inv3 = glm::inverse(w3);
    const glm::quat q = rotation * glm::angleAxis(glm::radians(angle), glm::vec3(0, 0, 1));
    const glm::vec3 fw = q * glm::vec3(0, 0, 1), rt = q * glm::vec3(1, 0, 0), up = q * glm::vec3(0, 1, 0);
    // The stamp's frame as linear forms of the mesh-space point: coordinate = dot(p, a) + b.
    const glm::mat3 wt = glm::transpose(w3);
    const glm::vec3 ax = wt * rt, ay = wt * up, az = wt * fw;
    const float bx = glm::dot(origin - position, rt), by = glm::dot(origin - position, up),
                bz = glm::dot(origin - position, fw);
    // World normals are the inverse transpose of mesh normals, so the facing test needs no per-texel
    // transform.
    const glm::vec3 facing = inv3 * fw;
    const float r = radius, r2 = radius * radius, invR = 1.0f / radius;

    const bool one = dst.format() == TextureFormat::R8;
    const int ch = one ? 1 : 4;
    bool mask[4];
    for (int i = 0; i < 4; ++i) mask[i] = channels[i] > 0.5f;
    const Color32 tint8 = tint.ToColor32();
    const Texture2D* replaceTex =
        blend == PaintBlend::ReplaceWithTexture && texture && texture->width() > 0 ? texture : nullptr;
    const Texture2D* decalTex =
        blend == PaintBlend::AlphaBlend && texture && texture->width() > 0 ? texture : nullptr;
    const float strength = pressure * opacity;
    uint8_t* px = dst.raw().data();
    const auto& texels = map->texels();
    const auto& borders = map->borders();
    const auto& chunks = map->chunks();
    const int dw = dst.width(), dh = dst.height();
    const bool white = tint8.r == 255 && tint8.g == 255 && tint8.b == 255 && tint8.a == 255;
    const bool allChannels = one ? mask[0] : mask[0] && mask[1] && mask[2] && mask[3];
    // A white replacement of the target's own size and layout is a copy of its texel: a white tint
    // multiplies every byte back to itself.
    const uint8_t* copyFrom = replaceTex && white && allChannels && replaceTex->format() == dst.format() &&
                                      replaceTex->width() == dw && replaceTex->height() == dh
                                  ? replaceTex->raw().data()
                                  : nullptr;

    // A box of texels lies outside the volume when its extent along one of the stamp's axes misses
    // -r..r (the sphere fits that cube too).
    auto far = [&](const glm::vec3& lo, const glm::vec3& hi) {
        const glm::vec3 c = (lo + hi) * 0.5f, e = (hi - lo) * 0.5f;
        return std::abs(glm::dot(c, ax) + bx) > r + glm::dot(e, glm::abs(ax)) ||
               std::abs(glm::dot(c, ay) + by) > r + glm::dot(e, glm::abs(ay)) ||
               std::abs(glm::dot(c, az) + bz) > r + glm::dot(e, glm::abs(az));
    };
    // The texels inside the volume and facing the stamp, chunk by chunk.
    auto select = [&](Selection& out) {
        out.hits.clear();
        out.chunks.clear();
        auto gather = [&](int c) {
            const int begin = static_cast<int>(out.hits.size());
            for (int i = chunks[static_cast<size_t>(c)].begin; i < chunks[static_cast<size_t>(c)].end; ++i) {
                const glm::vec3& p = pose.position[static_cast<size_t>(i)];
                if (glm::dot(pose.normal[static_cast<size_t>(i)], facing) >= 0) continue;
                const float x = glm::dot(p, ax) + bx, y = glm::dot(p, ay) + by, z = glm::dot(p, az) + bz;
                float weight = 1.0f;
                if (volume == Volume::Decal) {
                    if (std::abs(x) > r || std::abs(y) > r || std::abs(z) > r) continue;
                    if (shape)
                        weight = ShapeAlpha(*shape, (x * invR + 1) * 0.5f, (y * invR + 1) * 0.5f);
                    else if (x * x + y * y > r2)
                        continue;
                } else if (x * x + y * y + z * z > r2) {
                    continue;
                }
                out.hits.push_back({texels[static_cast<size_t>(i)], x, y, weight});
            }
            const int end = static_cast<int>(out.hits.size());
            if (end > begin) out.chunks.push_back({c, begin, end});
        };
        const auto& groups = map->groups();
        for (size_t g = 0; g < groups.size(); ++g) {
            if (far(pose.groupMin[g], pose.groupMax[g])) continue;
            for (int c = groups[g].chunkBegin; c < groups[g].chunkEnd; ++c)
                if (!far(pose.chunkMin[static_cast<size_t>(c)], pose.chunkMax[static_cast<size_t>(c)]))
                    gather(c);
        }
    };
    const Selection* selection = nullptr;
    thread_local Selection shaped;
    if (shape) {
        // A shape's texels may change between stamps, so its weights are read every time.
        select(shaped);
        selection = &shaped;
    } else {
        SelectionCache& cache = Cache();
        const std::shared_ptr<const TexelMap> mapRef = map;
        for (KeptSelection& k : cache.slots) {
            if (k.map.lock() == mapRef && k.poseVersion == map->poseVersion() && k.world == world &&
                k.volume == volume && k.position == position && k.rotation == q && k.radius == radius) {
                selection = &k.selection;
                break;
            }
        }
        if (!selection) {
            KeptSelection& k = cache.slots[cache.next];
            cache.next = (cache.next + 1) % kKeptSelections;
            k.map = mapRef;
            k.poseVersion = map->poseVersion();
            k.world = world;
            k.volume = volume;
            k.position = position;
            k.rotation = q;
            k.radius = radius;
            select(k.selection);
            selection = &k.selection;
        }
    }

    // Writes the chunk's hits; returns how many were written.
    auto write = [&](const Hit* begin, const Hit* end) {
        int n = 0;
        if (blend == PaintBlend::AlphaBlend) {
            for (const Hit* h = begin; h != end; ++h) {
                const float weight = h->shapeWeight * strength;
                if (!(weight > 0)) continue;
                const Color32 t =
                    decalTex ? decalTex->SamplePoint((h->x * invR + 1) * 0.5f, (h->y * invR + 1) * 0.5f)
                             : Color32(255, 255, 255, 255);
                const uint8_t s[4] = {PaintBlit::Mul(t.r, tint8.r), PaintBlit::Mul(t.g, tint8.g),
                                      PaintBlit::Mul(t.b, tint8.b), PaintBlit::Mul(t.a, tint8.a)};
                const float a = std::min(1.0f, s[3] / 255.0f * weight);
                uint8_t* out = px + static_cast<size_t>(h->texel) * static_cast<size_t>(ch);
                for (int k = 0; k < ch; ++k)
                    if (mask[k]) out[k] = PaintBlit::Lerp(out[k], s[k], a);
                ++n;
            }
            return n;
        }
        // Replaced texels are all or nothing, so they stay exact.
        if (copyFrom) {
            for (const Hit* h = begin; h != end; ++h) {
                if (!(h->shapeWeight * strength >= 0.5f)) continue;
                const size_t at = static_cast<size_t>(h->texel) * static_cast<size_t>(ch);
                if (one)
                    px[at] = copyFrom[at];
                else
                    std::memcpy(px + at, copyFrom + at, 4);
                ++n;
            }
            return n;
        }
        for (const Hit* h = begin; h != end; ++h) {
            if (!(h->shapeWeight * strength >= 0.5f)) continue;
            Color32 src = tint8;
            if (replaceTex) {
                const Color32 t = PaintBlit::Read(
                    *replaceTex,
                    PaintBlit::NearestIndex(h->texel, dw, dh, replaceTex->width(), replaceTex->height()));
                src = {PaintBlit::Mul(t.r, tint8.r), PaintBlit::Mul(t.g, tint8.g),
                       PaintBlit::Mul(t.b, tint8.b), PaintBlit::Mul(t.a, tint8.a)};
            }
            const uint8_t s[4] = {src.r, src.g, src.b, src.a};
            uint8_t* out = px + static_cast<size_t>(h->texel) * static_cast<size_t>(ch);
            for (int k = 0; k < ch; ++k)
                if (mask[k]) out[k] = s[k];
            ++n;
        }
        return n;
    };

    int written = 0;
    const Hit* hits = selection->hits.data();
    for (const ChunkHits& c : selection->chunks) {
        const int n = write(hits + c.begin, hits + c.end);
        written += n;
        if (n > 0 && pm->seamFix) {
            const auto& chunk = chunks[static_cast<size_t>(c.chunk)];
            for (int b = chunk.borderBegin; b < chunk.borderEnd; ++b) {
                const auto& e = borders[static_cast<size_t>(b)];
                std::copy_n(px + static_cast<size_t>(e.source) * static_cast<size_t>(ch), ch,
                            px + static_cast<size_t>(e.texel) * static_cast<size_t>(ch));
            }
        }
    }
    if (written > 0) target.MarkChanged();
    return written;
}

}  // namespace engine
