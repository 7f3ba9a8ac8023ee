#include "engine/paint/ChangeCounter.h"

#include <algorithm>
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
    if (interval <= 0 || elapsed_ >= interval) {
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
        count_ = total_ = 0;
        return;
    }
    std::shared_ptr<Mesh> mesh = maskMesh;
    if (!mesh)
        if (auto* pm = watched->paintable()) mesh = pm->PaintMesh();
    const Texture2D& tex = *watched->current();
    auto map = mesh ? TexelMap::For(*mesh, tex.width(), tex.height()) : nullptr;
    if (!map || !map->hasUv()) {
        if (!warnedNoUv_) {
            LogWarning("ChangeCounter -> Recount: " +
                       std::string(mesh ? "the mask mesh has no UVs" : "no mask mesh") + " on " + name() +
                       "; the ratio stays 0");
            warnedNoUv_ = true;
        }
        count_ = total_ = 0;
        return;
    }
    const int thr = static_cast<int>(std::lround(std::clamp(threshold, 0.0f, 1.0f) * 255.0f));
    const uint8_t* px = tex.raw().data();
    const bool one = tex.format() == TextureFormat::R8;
    int matched = 0;
    if (!texture) {
        const Color32 ref = color.ToColor32();
        if (one) {
            for (const auto& run : map->runs()) {
                const uint8_t* p = px + run.start;
                for (int i = 0; i < run.length; ++i) matched += std::abs(p[i] - ref.r) <= thr;
            }
        } else {
            for (const auto& run : map->runs()) {
                const uint8_t* p = px + static_cast<size_t>(run.start) * 4;
                for (int i = 0; i < run.length; ++i, p += 4)
                    matched += (std::abs(p[0] - ref.r) <= thr) & (std::abs(p[1] - ref.g) <= thr) &
                               (std::abs(p[2] - ref.b) <= thr) & (std::abs(p[3] - ref.a) <= thr);
            }
        }
    } else {
        const Texture2D& ref = *texture;
        const int w = tex.width(), h = tex.height();
        for (const auto& run : map->runs()) {
            for (int i = run.start; i < run.start + run.length; ++i) {
                const Color32 r =
                    PaintBlit::Read(ref, PaintBlit::NearestIndex(i, w, h, ref.width(), ref.height()));
                if (one) {
                    matched += std::abs(px[i] - r.r) <= thr;
                } else {
                    const uint8_t* p = px + static_cast<size_t>(i) * 4;
                    matched += (std::abs(p[0] - r.r) <= thr) & (std::abs(p[1] - r.g) <= thr) &
                               (std::abs(p[2] - r.b) <= thr) & (std::abs(p[3] - r.a) <= thr);
                }
            }
        }
    }
    count_ = matched;
    total_ = static_cast<int>(map->coveredCount());
}

}  // namespace engine
