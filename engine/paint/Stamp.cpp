#include "engine/paint/Stamp.h"

#include <algorithm>
#include <cmath>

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

    // A box of texels lies outside the volume when its extent along one of the stamp's axes misses
    // -r..r (the sphere fits that cube too).
    auto far = [&](const glm::vec3& lo, const glm::vec3& hi) {
        const glm::vec3 c = (lo + hi) * 0.5f, e = (hi - lo) * 0.5f;
        return std::abs(glm::dot(c, ax) + bx) > r + glm::dot(e, glm::abs(ax)) ||
               std::abs(glm::dot(c, ay) + by) > r + glm::dot(e, glm::abs(ay)) ||
               std::abs(glm::dot(c, az) + bz) > r + glm::dot(e, glm::abs(az));
    };
    // Writes one texel inside the volume at decal coordinates (x, y); false when the weight leaves it alone.
    auto paintTexel = [&](int texel, float x, float y, float weight) {
        uint8_t* out = px + static_cast<size_t>(texel) * static_cast<size_t>(ch);
        Color32 src = tint8;
        float a = 1.0f;
        if (blend == PaintBlend::AlphaBlend) {
            const Color32 t = decalTex ? decalTex->SamplePoint((x * invR + 1) * 0.5f, (y * invR + 1) * 0.5f)
                                       : Color32(255, 255, 255, 255);
            src = {PaintBlit::Mul(t.r, tint8.r), PaintBlit::Mul(t.g, tint8.g), PaintBlit::Mul(t.b, tint8.b),
                   PaintBlit::Mul(t.a, tint8.a)};
            a = std::min(1.0f, src.a / 255.0f * weight);
        } else {
            if (weight < 0.5f) return false;  // replaced texels are all or nothing, so they stay exact
            if (replaceTex) {
                const Color32 t = PaintBlit::Read(
                    *replaceTex,
                    PaintBlit::NearestIndex(texel, dw, dh, replaceTex->width(), replaceTex->height()));
                src = {PaintBlit::Mul(t.r, tint8.r), PaintBlit::Mul(t.g, tint8.g),
                       PaintBlit::Mul(t.b, tint8.b), PaintBlit::Mul(t.a, tint8.a)};
            }
        }
        const uint8_t s[4] = {src.r, src.g, src.b, src.a};
        for (int k = 0; k < ch; ++k)
            if (mask[k]) out[k] = blend == PaintBlend::AlphaBlend ? PaintBlit::Lerp(out[k], s[k], a) : s[k];
        return true;
    };
    // Texels of one chunk inside the volume and facing the stamp; returns how many were written.
    auto paintChunk = [&](size_t c) {
        int n = 0;
        for (int i = chunks[c].begin; i < chunks[c].end; ++i) {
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
            weight *= strength;
            if (weight > 0 && paintTexel(texels[static_cast<size_t>(i)], x, y, weight)) ++n;
        }
        if (n > 0 && pm->seamFix) {
            for (int b = chunks[c].borderBegin; b < chunks[c].borderEnd; ++b) {
                const auto& e = borders[static_cast<size_t>(b)];
                std::copy_n(px + static_cast<size_t>(e.source) * static_cast<size_t>(ch), ch,
                            px + static_cast<size_t>(e.texel) * static_cast<size_t>(ch));
            }
        }
        return n;
    };

    const auto& groups = map->groups();
    int written = 0;
    for (size_t g = 0; g < groups.size(); ++g) {
        if (far(pose.groupMin[g], pose.groupMax[g])) continue;
        for (int c = groups[g].chunkBegin; c < groups[g].chunkEnd; ++c)
            if (!far(pose.chunkMin[static_cast<size_t>(c)], pose.chunkMax[static_cast<size_t>(c)]))
                written += paintChunk(static_cast<size_t>(c));
    }
    if (written > 0) target.MarkChanged();
    return written;
}

}  // namespace engine
