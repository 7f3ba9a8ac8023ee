#pragma once
// The software rasteriser: z-buffered, textured triangles with one fixed directional light.

#include "engine/render/RenderTexture.h"

namespace engine {

class Camera;

class Rasterizer {
public:
    // Clears as the camera says and draws every visible renderer on its culling mask into `target`.
    static void DrawCamera(const Camera& camera, RenderTexture& target);
    // The same, limited to the pixel rows [rowBegin, rowEnd): those rows come out as in a whole draw.
    static void DrawCamera(const Camera& camera, RenderTexture& target, int rowBegin, int rowEnd);
};

}  // namespace engine
