#pragma once
// The mesh of a UI graphic as it is being built: vertices and triangles, in the graphic's local space.
// Mesh modifiers (text effects) get it after the graphic filled it.

#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Color.h"

namespace engine {

struct UIVertex {
    glm::vec3 position{0.0f};
    Color32 color{255, 255, 255, 255};
    glm::vec2 uv0{0.0f};
};

struct UiMesh {
    std::vector<UIVertex> vertices;
    std::vector<int> indices;  // three per triangle
};

class VertexHelper {
public:
    void Clear();
    int currentVertCount() const { return static_cast<int>(mesh_.vertices.size()); }
    int currentIndexCount() const { return static_cast<int>(mesh_.indices.size()); }

    void AddVert(const UIVertex& v) { mesh_.vertices.push_back(v); }
    void AddVert(const glm::vec3& position, Color32 color, glm::vec2 uv);
    void AddTriangle(int a, int b, int c);
    // Four corners in order; triangles (0, 1, 2) and (2, 3, 0).
    void AddUIVertexQuad(const std::array<UIVertex, 4>& quad);

    void PopulateUIVertex(UIVertex& out, int i) const;
    void SetUIVertex(const UIVertex& v, int i);

    // The triangle list: three vertices per triangle, six per quad.
    void GetUIVertexStream(std::vector<UIVertex>& stream) const;
    // Replaces nothing: appends one triangle per three vertices.
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream);

    const UiMesh& mesh() const { return mesh_; }
    UiMesh& mesh() { return mesh_; }

private:
    UiMesh mesh_;
};

// Components beside a graphic that rewrite its mesh after every rebuild (typewriter, gradients, outlines).
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(VertexHelper& vh) = 0;
};

}  // namespace engine
