#pragma once
// One stamp of paint into one paintable texture. The volume is a decal box (radius across, radius deep,
// along the stamp's forward) or a sphere; only covered texels inside it whose surface faces the stamp
// (normal against its forward) are touched.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/Color.h"
#include "engine/render/Texture2D.h"

namespace engine {

class PaintableTexture;

enum class PaintBlend {
    AlphaBlend,          // the decal picture (or the tint) over the texel, by its alpha and the shape
    ReplaceWithTexture,  // the replace texture's texel at the same UV, times the tint
    ReplaceColor,        // the tint
};

struct Stamp {
    enum class Volume { Decal, Sphere };

    Volume volume = Volume::Decal;
    glm::vec3 position{0.0f};
    glm::quat rotation{1, 0, 0, 0};
    float radius = 0.1f;
    float angle = 0.0f;  // degrees about the forward axis
    // Alpha mask over the decal square; without one the decal is a hard disc (and a sphere is solid).
    const Texture2D* shape = nullptr;
    PaintBlend blend = PaintBlend::AlphaBlend;
    // The decal picture (AlphaBlend, across the decal square) or the replacement (at the texel's own UV).
    const Texture2D* texture = nullptr;
    Color tint = Color::white();
    glm::vec4 channels{1.0f};
    float pressure = 1.0f;
    float opacity = 1.0f;

    // Texels written.
    int Apply(PaintableTexture& target) const;
    // Radius of a sphere around `position` that holds the whole volume.
    float BoundingRadius() const;
};

}  // namespace engine
