#pragma once
// What decal and sphere painters share: the stamp settings and how a hit point finds its textures.
// With an explicit target a stamp paints that texture only (nothing once it is destroyed); without one it
// paints every paintable texture of its group on the paintable meshes its volume reaches.

#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/paint/Stamp.h"

namespace engine {

class Painter : public Component {
public:
    int group = 0;
    float radius = 0.1f;
    float angle = 0.0f;
    std::shared_ptr<Texture2D> shape;
    PaintBlend blend = PaintBlend::AlphaBlend;
    std::shared_ptr<Texture2D> texture;
    Color tint = Color::white();
    glm::vec4 channels{1.0f};
    float opacity = 1.0f;
    Ref<PaintableTexture> target;

    // One stamp at a surface point, `rotation` looking into the surface. A preview stamp paints nothing
    // (there is no preview layer); priority and seed do not change the result. Returns texels written.
    int HandleHitPoint(bool preview, int priority, float pressure, int seed, const glm::vec3& position,
                       const glm::quat& rotation);
    // The textures a stamp at `position` would paint.
    std::vector<PaintableTexture*> Targets(const glm::vec3& position) const;
    Stamp MakeStamp(const glm::vec3& position, const glm::quat& rotation, float pressure) const;

protected:
    virtual Stamp::Volume volume() const = 0;
};

}  // namespace engine
