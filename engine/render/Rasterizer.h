#pragma once
// The software rasteriser: z-buffered, textured triangles with one fixed directional light.

#include "engine/render/RenderTexture.h"

namespace engine {

class Camera;

class Rasterizer {
public:
    // Clears as the camera says and draws every visible renderer on its culling mask into `target`.
    static void DrawCamera(const Camera& camera, RenderTexture& target);
};

}  // namespace engine
