/*
 * Builds box, quad, cylinder and wheel meshes from code. Each public function fills a local
 * Builder through AddQuad or BuildCylinder, which append vertices and the triangles that index
 * them, and Build then moves the lists into a new Mesh. Cell cuts the caller's UV rectangle into
 * islands, and At places a vertex inside one. Faces that differ in normal or island do not share
 * vertices.
 */
#include "engine/render/Primitives.h"

#include <algorithm>
#include <array>
#include <vector>

#include <glm/gtc/constants.hpp>

namespace engine {
namespace {

// Share of an island's cell left empty on each side, so neighbouring islands never touch.
constexpr float kGutter = 0.04f;

// pos, nrm and uv run in parallel, one entry per vertex. Adding vertices through Add keeps them
// equally long, and the index it returns is what tri stores.
struct Builder {
    std::vector<glm::vec3> pos, nrm;
    std::vector<glm::vec2> uv;
    std::vector<int> tri;

    int Add(const glm::vec3& p, const glm::vec3& n, const glm::vec2& t) {
        pos.push_back(p);
        nrm.push_back(n);
        uv.push_back(t);
        return static_cast<int>(pos.size()) - 1;
    }
    // Moves the lists out, so a Builder serves for one mesh.
    std::shared_ptr<Mesh> Build(const char* name) {
        auto m = std::make_shared<Mesh>();
        m->name = name;
        // Vertices go in first because SetTriangles refuses indices beyond the current vertex
        // count.
        m->SetVertices(std::move(pos));
        m->SetNormals(std::move(nrm));
        m->SetUVs(std::move(uv));
        m->SetTriangles(std::move(tri));
        return m;
    }
};

// Cell (col, row) of a cols x rows grid over `r`, shrunk by the gutter; a zero-area cell when unmapped.
Rect Cell(const Rect& r, int col, int row, int cols, int rows, bool mapped) {
    // In a 3 x 2 grid over the unit square, cell (1, 0) starts at x = 0.333 + 0.013 = 0.347 and is
    // 0.333 * 0.92 = 0.307 wide.
    const float w = r.width / static_cast<float>(cols), h = r.height / static_cast<float>(rows);
    Rect c{r.x + w * static_cast<float>(col) + w * kGutter, r.y + h * static_cast<float>(row) + h * kGutter,
           w * (1 - 2 * kGutter), h * (1 - 2 * kGutter)};
    // With no size left, At returns the cell's corner for every u and v, so the part's UV
    // triangles have no area.
    if (!mapped) c.width = c.height = 0;
    return c;
}

glm::vec2 At(const Rect& c, float u, float v) {
    return {c.x + c.width * u, c.y + c.height * v};
}

// Front faces wind clockwise seen from outside: bottom left, top left, top right, then bottom right.
void AddQuad(Builder& b, const glm::vec3& center, const glm::vec3& right, const glm::vec3& up,
             const glm::vec3& n, const Rect& cell) {
    // right and up reach from the centre to the edges, so they are half the quad's sides.
    const int bl = b.Add(center - right - up, n, At(cell, 0, 0));
    const int tl = b.Add(center - right + up, n, At(cell, 0, 1));
    const int tr = b.Add(center + right + up, n, At(cell, 1, 1));
    const int br = b.Add(center + right - up, n, At(cell, 1, 0));
    b.tri.insert(b.tri.end(), {bl, tl, tr, bl, tr, br});
}

// Axis along +Y; `map` turns the built points and normals (a rotation, so the winding stays right).
void BuildCylinder(Builder& b, float radius, float height, int segments, const Rect& uv, unsigned parts,
                   const glm::mat3& map) {
    // Fewer than 3 segments enclose no volume. With 16, the side takes 34 vertices and each cap
    // 17, 68 in all.
    segments = std::max(3, segments);
    const float h = height * 0.5f;
    const Rect side = Cell(uv, 0, 0, 1, 2, parts & Primitives::Side);
    const Rect top = Cell(uv, 0, 1, 2, 2, parts & Primitives::Top);
    const Rect bottom = Cell(uv, 1, 1, 2, 2, parts & Primitives::Bottom);
    auto ring = [&](int i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
        return glm::vec2(std::cos(a), std::sin(a));
    };
    // Side: increasing angle runs to the right seen from outside.
    const int base = static_cast<int>(b.pos.size());
    // One column more than there are segments: the last lies on the first but has u = 1. Sharing
    // the first would run the texture backwards across the last face.
    for (int i = 0; i <= segments; ++i) {
        const glm::vec2 c = ring(i);
        const glm::vec3 n = map * glm::vec3(c.x, 0, c.y);
        const float u = static_cast<float>(i) / static_cast<float>(segments);
        b.Add(map * glm::vec3(c.x * radius, -h, c.y * radius), n, At(side, u, 0));
        b.Add(map * glm::vec3(c.x * radius, h, c.y * radius), n, At(side, u, 1));
    }
    for (int i = 0; i < segments; ++i) {
        // Columns are stored as bottom, top pairs, so with base 0 face 1 uses bl 2, tl 3, br 4 and
        // tr 5.
        const int bl = base + 2 * i, tl = bl + 1, br = bl + 2, tr = bl + 3;
        b.tri.insert(b.tri.end(), {bl, tl, tr, bl, tr, br});
    }
    for (int capSide = 0; capSide < 2; ++capSide) {
        const bool isTop = capSide == 0;
        const float y = isTop ? h : -h;
        const glm::vec3 n = map * glm::vec3(0, isTop ? 1 : -1, 0);
        const Rect& cell = isTop ? top : bottom;
        // Each cap is a fan around its own centre vertex. The ring's UVs form a circle touching
        // the cell's edges: angle 0 lands at (1, 0.5).
        const int centre = b.Add(map * glm::vec3(0, y, 0), n, At(cell, 0.5f, 0.5f));
        const int first = static_cast<int>(b.pos.size());
        for (int i = 0; i < segments; ++i) {
            const glm::vec2 c = ring(i);
            b.Add(map * glm::vec3(c.x * radius, y, c.y * radius), n,
                  At(cell, 0.5f + 0.5f * c.x, 0.5f + 0.5f * c.y));
        }
        for (int i = 0; i < segments; ++i) {
            // The modulo closes the ring: with 16 segments, face 15 joins point 15 to point 0. No
            // doubled point is needed, as cap UVs follow the position on the circle.
            const int p0 = first + i, p1 = first + (i + 1) % segments;
            // The two caps are seen from opposite sides, so the same order of points would turn
            // one of them inside out.
            if (isTop)
                b.tri.insert(b.tri.end(), {centre, p1, p0});
            else
                b.tri.insert(b.tri.end(), {centre, p0, p1});
        }
    }
}

}  // namespace

std::shared_ptr<Mesh> Primitives::Box(const glm::vec3& size, const glm::vec3& center, const Rect& uv,
                                      unsigned uvFaces) {
    // up is the direction in which v grows on the face; col and row choose its cell in the UV
    // grid.
    struct Face {
        BoxFace id;
        glm::vec3 n, up;
        int col, row;
    };
    static const std::array<Face, 6> kFaces = {{
        {PosX, {1, 0, 0}, {0, 1, 0}, 0, 0},
        {NegX, {-1, 0, 0}, {0, 1, 0}, 1, 0},
        {PosY, {0, 1, 0}, {0, 0, 1}, 2, 0},
        {NegY, {0, -1, 0}, {0, 0, 1}, 0, 1},
        {PosZ, {0, 0, 1}, {0, 1, 0}, 1, 1},
        {NegZ, {0, 0, -1}, {0, 1, 0}, 2, 1},
    }};
    const glm::vec3 e = size * 0.5f;
    Builder b;
    for (const Face& f : kFaces) {
        // This is the viewer's right when facing the side from outside: +Z for the +X face, -X for
        // the +Z face.
        const glm::vec3 right = glm::cross(f.up, -f.n);
        // For size (2, 4, 6), e is (1, 2, 3), so the +X face sits at x = 1, reaching 3 along Z and
        // 2 along Y from its centre. abs matters where right points down an axis: a negative
        // length would flip it back and reverse the winding.
        AddQuad(b, center + f.n * e, right * glm::abs(glm::dot(right, e)), f.up * glm::abs(glm::dot(f.up, e)),
                f.n, Cell(uv, f.col, f.row, 3, 2, uvFaces & f.id));
    }
    return b.Build("Box");
}

std::shared_ptr<Mesh> Primitives::Quad(float width, float height, const Rect& uv) {
    Builder b;
    // uv is passed without going through Cell, so no gutter is taken off.
    AddQuad(b, glm::vec3(0.0f), {width * 0.5f, 0, 0}, {0, height * 0.5f, 0}, {0, 0, -1}, uv);
    return b.Build("Quad");
}

std::shared_ptr<Mesh> Primitives::Cylinder(float radius, float height, int segments, const Rect& uv,
                                           unsigned uvParts) {
    Builder b;
    BuildCylinder(b, radius, height, segments, uv, uvParts, glm::mat3(1.0f));
    return b.Build("Cylinder");
}

std::shared_ptr<Mesh> Primitives::Wheel(float radius, float width, int segments, const Rect& uv,
                                        unsigned uvParts) {
    // Columns of the rotation taking +Y to +X, +X to -Y, +Z kept.
    const glm::mat3 yToX(glm::vec3(0, -1, 0), glm::vec3(1, 0, 0), glm::vec3(0, 0, 1));
    Builder b;
    // width takes the place of the height: at 0.2 the walls lie at x = 0.1 and -0.1. The side's
    // seam, at +X before the turn, ends up at -Y.
    BuildCylinder(b, radius, width, segments, uv, uvParts, yToX);
    return b.Build("Wheel");
}

}  // namespace engine
