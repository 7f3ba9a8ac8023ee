/*
 * Recount compares the watched texture's current texels with a colour or a reference texture,
 * looking only at those the mask mesh's UVs cover. It stores the matches and the covered total,
 * from which the ratio is derived. Start counts once and Update repeats the count on elapsed game
 * time, while Recount can also be called directly.
 */
#include "engine/paint/ChangeCounter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/paint/PaintBlit.h"
#include "engine/paint/PaintSystem.h"
#include "engine/paint/PaintableMesh.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/paint/TexelMap.h"

namespace engine {

ChangeCounter::~ChangeCounter() {
    // This runs even after OnDestroy has already unregistered the counter, so RemoveCounter has to
    // accept a counter that is no longer listed.
    if (auto* s = PaintSystem::Find()) s->RemoveCounter(this);
}

void ChangeCounter::Register() {
    PaintSystem::Get().AddCounter(this);
    registered_ = true;
}

void ChangeCounter::Unregister() {
    if (auto* s = PaintSystem::Find()) s->RemoveCounter(this);
    registered_ = false;
}

void ChangeCounter::Start() {
    Recount();
}

void ChangeCounter::Update() {
    elapsed_ += Time::deltaTime();
    // An interval of zero or less recounts on every Update.
    if (interval <= 0 || elapsed_ >= interval) {
        // The remainder carries over, but missed intervals are not made up: with an interval of
        // 0.1 and 0.25 elapsed, one recount runs and 0.05 is kept.
        elapsed_ = interval > 0 ? std::fmod(elapsed_, interval) : 0.0f;
        Recount();
    }
}

void ChangeCounter::OnDestroy() {
    Unregister();
}

void ChangeCounter::Recount() {
    PaintableTexture* watched = paintableTexture.Get();
    if (!watched) {
        // A zero total makes the ratio 0 instead of leaving the last count standing.
        count_ = total_ = 0;
        return;
    }
    std::shared_ptr<Mesh> mesh = maskMesh;
    if (!mesh)
        if (auto* pm = watched->paintable()) mesh = pm->PaintMesh();
    const Texture2D& tex = *watched->current();
    // The map is requested at the texture's own size, so its run positions index the texel data
    // directly.
    auto map = mesh ? TexelMap::For(*mesh, tex.width(), tex.height()) : nullptr;
    if (!map || !map->hasUv()) {
        // The flag is never reset, so a counter warns once however often it recounts.
        if (!warnedNoUv_) {
            LogWarning("ChangeCounter -> Recount: " +
                       std::string(mesh ? "the mask mesh has no UVs" : "no mask mesh") + " on " + name() +
                       "; the ratio stays 0");
            warnedNoUv_ = true;
        }
        count_ = total_ = 0;
        return;
    }
    // The threshold becomes a whole byte distance; rounding turns 8/255 back into 8 despite float
    // error.
    const int thr = static_cast<int>(std::lround(std::clamp(threshold, 0.0f, 1.0f) * 255.0f));
    const uint8_t* px = tex.raw().data();
    const bool one = tex.format() == TextureFormat::R8;
    // Table lookups instead of branches keep the loops over whole rows of texels tight.
    int matched = 0;
    if (!texture) {
        const Color32 ref = color.ToColor32();
        // Entry [c][v] is 1 when value v is close enough to the reference in channel c. With a
        // reference of 250 and a threshold of 8, values 242 to 255 pass.
        std::array<std::array<uint8_t, 256>, 4> ok{};
        const uint8_t refs[4] = {ref.r, ref.g, ref.b, ref.a};
        for (int c = 0; c < 4; ++c)
            for (int v = 0; v < 256; ++v)
                ok[static_cast<size_t>(c)][static_cast<size_t>(v)] = std::abs(v - refs[c]) <= thr;
        for (const auto& run : map->runs()) {
            if (one) {
                const uint8_t* p = px + run.start;
                for (int i = 0; i < run.length; ++i) matched += ok[0][p[i]];
            } else {
                // Runs are measured in texels, so the byte offset is four times the start.
                const uint8_t* p = px + static_cast<size_t>(run.start) * 4;
                for (int i = 0; i < run.length; ++i, p += 4)
                    matched += ok[0][p[0]] & ok[1][p[1]] & ok[2][p[2]] & ok[3][p[3]];
            }
        }
    } else {
        const Texture2D& ref = *texture;
        const int w = tex.width(), h = tex.height();
        std::array<uint8_t, 511> close{};
        // Differences run from -255 to 255 and are shifted by 255 to index the table: 10 against
        // 14 gives -4, entry 251.
        for (int d = -255; d <= 255; ++d) close[static_cast<size_t>(d + 255)] = std::abs(d) <= thr;
        auto near = [&](int a, int b) { return close[static_cast<size_t>(a - b + 255)]; };
        // Channel counts must agree too, or the same index would not reach the same texel in both
        // buffers.
        const bool sameSize = ref.width() == w && ref.height() == h && ref.channels() == tex.channels();
        const uint8_t* rp = ref.raw().data();
        for (const auto& run : map->runs()) {
            if (sameSize && one) {
                const uint8_t *p = px + run.start, *q = rp + run.start;
                for (int i = 0; i < run.length; ++i) matched += near(p[i], q[i]);
            } else if (sameSize) {
                const uint8_t* p = px + static_cast<size_t>(run.start) * 4;
                const uint8_t* q = rp + static_cast<size_t>(run.start) * 4;
                for (int i = 0; i < run.length; ++i, p += 4, q += 4)
                    matched += near(p[0], q[0]) & near(p[1], q[1]) & near(p[2], q[2]) & near(p[3], q[3]);
            } else {
                for (int i = run.start; i < run.start + run.length; ++i) {
                    // With differing sizes or channels, the texel index is mapped to the nearest
                    // texel of the reference.
                    const Color32 r =
                        PaintBlit::Read(ref, PaintBlit::NearestIndex(i, w, h, ref.width(), ref.height()));
                    if (one) {
                        matched += near(px[i], r.r);
                    } else {
                        const uint8_t* p = px + static_cast<size_t>(i) * 4;
                        matched += near(p[0], r.r) & near(p[1], r.g) & near(p[2], r.b) & near(p[3], r.a);
                    }
                }
            }
        }
    }
    count_ = matched;
    total_ = static_cast<int>(map->coveredCount());
}

}  // namespace engine
