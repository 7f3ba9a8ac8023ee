#pragma once
// Builds the meshes of a car's parts from flat faces. Every face that the tools paint gets an island of
// its own in one texture atlas shared by all the parts of the car (texel density alike everywhere);
// faces no tool can reach get no texture area, so painting and coverage ignore them.

#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

class CarMeshBuilder {
public:
    // Corners as seen from outside: bottom left, top left, top right, bottom right.
    struct Quad {
        glm::vec3 bl, tl, tr, br;
    };
    // A face subdivided into cells: cuts (distances along the bottom and left edges) are kept as cell
    // borders, cells are at most `cell` long, and `skip` drops cells by their centre.
    struct Grid {
        std::vector<float> cutsAlong, cutsUp;
        float cell = 0.1f;
        std::function<bool(const glm::vec3&)> skip;
    };

    // A rectangle around `c` facing `n`, `up` pointing up on it, half sizes along its right and up axes.
    static Quad Rect(const glm::vec3& c, const glm::vec3& n, const glm::vec3& up, float halfRight,
                     float halfUp);

    explicit CarMeshBuilder(int parts) : parts_(static_cast<size_t>(parts)) {}

    // Returns the face number.
    int AddFace(int part, const Quad& q, bool mapped, const Grid* grid = nullptr);
    // Lays the mapped faces out in the atlas with `gutter` (atlas units) around each island.
    void Pack(float gutter);
    // The vertices of a face in its part's mesh (valid once built).
    std::pair<int, int> VertexRange(int face) const;
    std::shared_ptr<engine::Mesh> Build(int part, const char* name);

private:
    struct Face {
        int part;
        Quad q;
        bool mapped;
        std::vector<float> a, b;  // cell borders along the bottom and up edges, 0..1
        std::function<bool(const glm::vec3&)> skip;
        glm::vec3 right{0.0f}, up{0.0f}, normal{0.0f};
        glm::vec2 lo{0.0f}, size{0.0f};  // extent in the face's plane, metres
        glm::vec2 uvOrigin{0.0f};
        float uvScale = 0;
        int vertexBegin = 0, vertexEnd = 0;
    };
    static std::vector<float> Borders(float length, const std::vector<float>& cuts, float cell);
    bool Fits(float scale, float gutter, std::vector<glm::vec2>* origins) const;

    std::vector<Face> faces_;
    size_t parts_;
};
