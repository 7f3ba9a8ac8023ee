#include "game/frame/TextWriterTool.h"

#include <algorithm>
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
    const size_t keep = std::min(stream.size(), static_cast<size_t>(curIndex < 0 ? 0 : curIndex) * VerticesPerCharacter);
    // Every rebuild decides anew: a text shown whole and then cut back is not finished any more.
    Finished = keep >= stream.size();
    if (Finished) return;
    stream.resize(keep);
    vh.Clear();
    vh.AddUIVertexTriangleStream(stream);
}
