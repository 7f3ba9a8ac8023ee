#pragma once
// Built-in meshes with UV layouts for painting: every face or part gets its own island inside `uv`
// (a rectangle of the texture, so several parts can share one atlas), with a small gap between islands.
// A part left out of the UV mask keeps its geometry but gets no texture area (a zero-area island), so
// painting and coverage ignore it.

#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Device.h"
#include "engine/render/Mesh.h"

namespace engine {

class Primitives {
public:
    enum BoxFace : unsigned { PosX = 1, NegX = 2, PosY = 4, NegY = 8, PosZ = 16, NegZ = 32, AllFaces = 63 };
    enum CylinderPart : unsigned { Side = 1, Top = 2, Bottom = 4, AllParts = 7 };

    // Faces in a 3 x 2 grid of `uv`: +X, -X, +Y along the bottom row; -Y, +Z, -Z along the top.
    static std::shared_ptr<Mesh> Box(const glm::vec3& size, const glm::vec3& center = glm::vec3(0.0f),
                                     const Rect& uv = {0, 0, 1, 1}, unsigned uvFaces = AllFaces);
    // In the XY plane, facing -Z (seen by a camera looking along +Z); the whole of `uv`.
    static std::shared_ptr<Mesh> Quad(float width = 1.0f, float height = 1.0f, const Rect& uv = {0, 0, 1, 1});
    // Axis along Y. The side fills the lower half of `uv`; the top and bottom caps the two upper quarters.
    static std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments = 16,
                                          const Rect& uv = {0, 0, 1, 1}, unsigned uvParts = AllParts);
    // A cylinder with its axle along X: the tread is the side, Top is the +X wall and Bottom the -X wall.
    static std::shared_ptr<Mesh> Wheel(float radius, float width, int segments = 12,
                                       const Rect& uv = {0, 0, 1, 1}, unsigned uvParts = AllParts);
};

}  // namespace engine
