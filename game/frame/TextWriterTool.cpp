#include "game/frame/TextWriterTool.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

void TextWriterTool::Init(int pStart, int pMax) {
    curIndex = pStart;
    maxLength = pMax;
    Finished = false;
}

void TextWriterTool::SetIndex(int pIndex) {
    curIndex = pIndex;
    if (auto* text = GetComponent<engine::Text>()) text->SetVerticesDirty();
}

void TextWriterTool::ModifyMesh(engine::VertexHelper& vh) {
    std::vector<engine::UIVertex> stream;
    vh.GetUIVertexStream(stream);
    const size_t keep = static_cast<size_t>(curIndex < 0 ? 0 : curIndex) * VerticesPerCharacter;
    if (keep >= stream.size()) {
        Finished = true;
        return;
    }
    stream.resize(keep);
    vh.Clear();
    vh.AddUIVertexTriangleStream(stream);
}
