#include "game/frame/ComImageGradient.h"

#include <algorithm>

void ComImageGradient::ModifyMesh(engine::VertexHelper& vh) {
    if (!enabled()) return;
    auto& vertices = vh.mesh().vertices;
    if (vertices.empty()) return;
    float lowest = vertices.front().position.y;
    float highest = lowest;
    for (const auto& v : vertices) {
        lowest = std::min(lowest, v.position.y);
        highest = std::max(highest, v.position.y);
    }
    // A flat mesh has no height to spread the gradient over: it takes the bottom colour.
    const float height = highest - lowest;
    for (auto& v : vertices) {
        const float t = height > 0.0f ? (v.position.y - lowest) / height : 0.0f;
        v.color = engine::Color::Lerp(bottomColor, topColor, t);
    }
}
