#pragma once
// A vertical gradient over a UI graphic's mesh: each vertex takes the blend of bottomColor and topColor
// at its height between the lowest and the highest vertex, in place of its own colour.

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/ui/VertexHelper.h"

class ComImageGradient : public engine::Component, public engine::IMeshModifier {
public:
    engine::Color32 topColor{255, 255, 255, 255};
    engine::Color32 bottomColor{0, 0, 0, 255};

    void ModifyMesh(engine::VertexHelper& vh) override;
};
