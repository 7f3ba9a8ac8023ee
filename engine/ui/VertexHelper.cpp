/*
 * Builds an indexed triangle mesh and converts it to and from a flat vertex list. Methods that add
 * shapes read the vertex count first, so their indices point at the vertices they are about to
 * append. Flattening loses sharing: a quad of 4 vertices and 6 indices comes back as 6 and 6.
 */
#include "engine/ui/VertexHelper.h"

namespace engine {

void VertexHelper::Clear() {
    mesh_.vertices.clear();
    mesh_.indices.clear();
}

void VertexHelper::AddVert(const glm::vec3& position, Color32 color, glm::vec2 uv) {
    mesh_.vertices.push_back(UIVertex{position, color, uv});
}

void VertexHelper::AddTriangle(int a, int b, int c) {
    // Indices are stored unchecked; GetUIVertexStream skips those out of range.
    mesh_.indices.push_back(a);
    mesh_.indices.push_back(b);
    mesh_.indices.push_back(c);
}

void VertexHelper::AddUIVertexQuad(const std::array<UIVertex, 4>& quad) {
    const int start = currentVertCount();
    for (const auto& v : quad) AddVert(v);
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::PopulateUIVertex(UIVertex& out, int i) const {
    // An index out of range leaves out as it was.
    if (i >= 0 && i < currentVertCount()) out = mesh_.vertices[static_cast<size_t>(i)];
}

void VertexHelper::SetUIVertex(const UIVertex& v, int i) {
    if (i >= 0 && i < currentVertCount()) mesh_.vertices[static_cast<size_t>(i)] = v;
}

void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
    stream.clear();
    stream.reserve(mesh_.indices.size());
    for (int i : mesh_.indices)
        if (i >= 0 && i < currentVertCount()) stream.push_back(mesh_.vertices[static_cast<size_t>(i)]);
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
    // One or two leftover vertices are dropped: a stream of 7 adds 2 triangles.
    for (size_t i = 0; i + 2 < stream.size(); i += 3) {
        const int start = currentVertCount();
        AddVert(stream[i]);
        AddVert(stream[i + 1]);
        AddVert(stream[i + 2]);
        AddTriangle(start, start + 1, start + 2);
    }
}

}  // namespace engine
