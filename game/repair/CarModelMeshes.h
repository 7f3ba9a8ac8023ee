#pragma once
// The part meshes of one car type, built once per process from its layout and shared by every model of
// the type (blend-shape weights live on the renderers, paint in each model's own textures).

#include <array>
#include <memory>

#include "engine/render/Mesh.h"
#include "game/repair/CarBodyShape.h"

class CarModelMeshes {
public:
    static constexpr int DentCount = 3;

    CarLayout layout;
    // Body with the dents as blend shapes 0..2 (at the damage spots of the layout).
    std::shared_ptr<engine::Mesh> body;
    // Hood panels in the hinge's space; [1] and [2] only on shapes with split hoods.
    std::array<std::shared_ptr<engine::Mesh>, 3> hood;
    std::shared_ptr<engine::Mesh> window;
    std::shared_ptr<engine::Mesh> shelf;
    // In the space of its mount at the front of the sill; blend shape 0 is the dented bumper.
    std::shared_ptr<engine::Mesh> bumper;

    static const CarModelMeshes& For(const CarModelRow& row);

private:
    void Make();
};
