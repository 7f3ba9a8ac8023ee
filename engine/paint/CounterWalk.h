#pragma once
// For tests and the terminal front end: the texels a change counter watches, as surface points in the
// world and on a camera's screen, so a flow can paint all of a part, or a chosen share, through the
// game's own input path.

#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/Physics.h"

namespace engine {

class Camera;
class ChangeCounter;

struct MaskedTexel {
    int x = 0, y = 0;  // in the watched texture
    glm::vec3 world{0.0f};
    glm::vec3 normal{0.0f};
};

class CounterWalk {
public:
    // The counter's masked texels on the part as it is posed now, ordered along the part's longest
    // extent; `share` keeps that fraction from the start of the order (so 0.5 is one end half).
    static std::vector<MaskedTexel> Texels(ChangeCounter& counter, float share = 1.0f);
    // A subset such that a stamp of `radius` at each point, looking into the surface, reaches every texel
    // of `texels` facing the same way.
    static std::vector<MaskedTexel> Cover(const std::vector<MaskedTexel>& texels, float radius);
    // Screen points (z = depth) of the texels in front of the camera and on its screen; with `visibleOnly`
    // also only those a ray from the camera reaches first (on the mask).
    static std::vector<glm::vec3> ScreenPoints(const std::vector<MaskedTexel>& texels, const Camera& camera,
                                               bool visibleOnly = true,
                                               int layerMask = Physics::kDefaultRaycastLayers);
};

}  // namespace engine
