/*
 * Recolours the vertices of a laid-out text so that a gradient runs across its characters.
 * ApplyGradient forces the layout first, because the character and vertex data it reads come from
 * there, then works out the colour steps, writes them into each visible quad and ends with
 * UpdateVertexData.
 */
#include "game/frame/TextGradient.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

void TextGradient::ApplyGradient() {
    auto* text = GetComponent<engine::Text>();
    if (!text) return;
    text->ForceMeshUpdate();
    engine::TextInfo& info = text->mutableTextInfo();
    const int n = info.characterCount;
    // An empty text has no steps to divide the gradient into.
    if (n <= 0) return;
    const engine::Color start = text->colorGradient().topLeft;
    const engine::Color end = text->colorGradient().topRight;
    std::vector<engine::Color32> steps;
    steps.reserve(static_cast<size_t>(n) + 1);
    // n characters have n + 1 edges. With n = 4 the steps lie at 0, 0.25, 0.5, 0.75 and 1, so the
    // last character ends on the end colour.
    for (int k = 0; k <= n; ++k) steps.push_back(start + (end - start) * (static_cast<float>(k) / static_cast<float>(n)));
    for (int k = 0; k < n && k < static_cast<int>(info.characterInfo.size()); ++k) {
        const engine::TextCharacterInfo& c = info.characterInfo[static_cast<size_t>(k)];
        if (!c.isVisible) continue;
        if (c.materialReferenceIndex < 0 || c.materialReferenceIndex >= static_cast<int>(info.meshInfo.size())) continue;
        auto& colors = info.meshInfo[static_cast<size_t>(c.materialReferenceIndex)].colors32;
        // A quad uses four consecutive entries, so vertexIndex + 3 must still lie inside the
        // array.
        if (c.vertexIndex < 0 || static_cast<size_t>(c.vertexIndex) + 3 >= colors.size()) continue;
        const auto v = static_cast<size_t>(c.vertexIndex);
        colors[v + 0] = steps[static_cast<size_t>(k)];
        colors[v + 1] = steps[static_cast<size_t>(k)];
        colors[v + 2] = steps[static_cast<size_t>(k) + 1];
        colors[v + 3] = steps[static_cast<size_t>(k) + 1];
    }
    text->UpdateVertexData();
}
