#pragma once
// Draws the mesh of the MeshFilter on its object.

#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
public:
    std::shared_ptr<Mesh> DrawnMesh() const override;
};

}  // namespace engine
