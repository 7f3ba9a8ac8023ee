#pragma once
// Typewriter reveal of a UI text: only the first curIndex characters of the text's mesh are drawn.

#include "engine/core/Component.h"
#include "engine/ui/VertexHelper.h"

class TextWriterTool : public engine::Component, public engine::IMeshModifier {
public:
    // Six vertices (one quad) per character of the text's mesh.
    static constexpr int VerticesPerCharacter = 6;

    int curIndex = 0;
    int maxLength = 0;
    // Every character of the shown text is visible.
    bool Finished = false;

    void Init(int pStart, int pMax);
    void SetIndex(int pIndex);
    void ModifyMesh(engine::VertexHelper& vh) override;
};
