#pragma once
// An invisible touch catcher: a UI graphic whose mesh is always empty but which takes part in hit tests,
// so touches over its rectangle stop here instead of reaching what lies beneath.

#include "engine/ui/Graphic.h"

class JubUiMarkRaycast : public engine::Graphic {
protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override;
};
