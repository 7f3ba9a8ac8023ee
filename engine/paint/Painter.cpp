/*
 * Turns a hit point into one Stamp and applies it to each texture that Targets finds. Targets
 * narrows the choice by world bounds only; Stamp::Apply then tests the single texels, so a chosen
 * texture may still get nothing written.
 */
#include "engine/paint/Painter.h"

#include "engine/core/GameObject.h"
#include "engine/paint/PaintSystem.h"
#include "engine/paint/PaintableMesh.h"

namespace engine {

// The stamp borrows shape and texture as raw pointers, so it must not outlive this painter's hold
// on them.
Stamp Painter::MakeStamp(const glm::vec3& position, const glm::quat& rotation, float pressure) const {
    Stamp s;
    s.volume = volume();
    s.position = position;
    s.rotation = rotation;
    s.radius = radius;
    s.angle = angle;
    s.shape = shape.get();
    s.blend = blend;
    s.texture = texture.get();
    s.tint = tint;
    s.channels = channels;
    s.pressure = pressure;
    s.opacity = opacity;
    return s;
}

std::vector<PaintableTexture*> Painter::Targets(const glm::vec3& position) const {
    std::vector<PaintableTexture*> out;
    // A target that was set and has since gone paints nothing, rather than whatever else is near.
    if (target.Identity()) {
        // An explicit target is taken as it is, with no test of group, enabled state or distance.
        if (target) out.push_back(target.Get());
        return out;
    }
    auto* system = PaintSystem::Find();
    if (!system) return out;
    // Rotation and pressure are placeholders, as BoundingRadius reads only volume and radius.
    const Stamp probe = MakeStamp(position, glm::quat(1, 0, 0, 0), 1.0f);
    const float reach = probe.BoundingRadius();
    for (PaintableMesh* pm : system->paintables()) {
        if (!pm->isActiveAndEnabled() || pm->PendingDestroy()) continue;
        // Squared distances save a root: a decal of radius 0.1 reaches about 0.173, so boxes
        // further than 0.03 squared are skipped.
        if (pm->worldBounds().SqrDistance(position) > reach * reach) continue;
        for (PaintableTexture* t : pm->textures())
            if (t->group == group && t->isActiveAndEnabled()) out.push_back(t);
    }
    return out;
}

int Painter::HandleHitPoint(bool preview, int /*priority*/, float pressure, int /*seed*/,
                            const glm::vec3& position, const glm::quat& rotation) {
    if (preview) return 0;
    const Stamp s = MakeStamp(position, rotation, pressure);
    int written = 0;
    for (PaintableTexture* t : Targets(position)) written += s.Apply(*t);
    return written;
}

}  // namespace engine
