#pragma once
// A projector holds a material and the layers it ignores. Nothing is projected headlessly; the game
// animates the material and shows or hides the projector.

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace engine {

class Projector : public Component {
public:
    std::shared_ptr<Material> material;
    int ignoreLayers = 0;
    bool orthographic = false;
    float orthographicSize = 10.0f;
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.1f;
    float farClipPlane = 100.0f;
};

}  // namespace engine
