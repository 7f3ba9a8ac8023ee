/*
 * Turns flat quads into one mesh per part, with all parts sharing a single texture atlas. Faces
 * are first collected, then packed together to find one common scale and a place for each painted
 * face, and only then built, because building writes the atlas coordinates that packing chose. A
 * mapped face added after packing still has scale 0 and collapses to a point in the atlas.
 */
#include "game/repair/CarMeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// Unmapped faces all sample this one point, which no island covers.
constexpr glm::vec2 kDeadUv{0.0015f, 0.0015f};

glm::vec3 Bilinear(const CarMeshBuilder::Quad& q, float a, float b) {
    const glm::vec3 bottom = q.bl + (q.br - q.bl) * a;
    const glm::vec3 top = q.tl + (q.tr - q.tl) * a;
    return bottom + (top - bottom) * b;
}

}  // namespace

// `n` and `up` must be of unit length and at right angles, or the half sizes come out wrong.
CarMeshBuilder::Quad CarMeshBuilder::Rect(const glm::vec3& c, const glm::vec3& n, const glm::vec3& up,
                                          float halfRight, float halfUp) {
    const glm::vec3 r = glm::cross(up, -n) * halfRight, u = up * halfUp;
    return {c - r - u, c - r + u, c + r + u, c + r - u};
}

std::vector<float> CarMeshBuilder::Borders(float length, const std::vector<float>& cuts, float cell) {
    std::vector<float> marks = {0.0f, length};
    for (float c : cuts)
        if (c > 1e-4f && c < length - 1e-4f) marks.push_back(c);
    std::sort(marks.begin(), marks.end());
    std::vector<float> out = {0.0f};
    for (size_t i = 1; i < marks.size(); ++i) {
        const float span = marks[i] - marks[i - 1];
        // Length 1 with a cut at 0.5 and cell 0.4 gives two spans of 0.5, two cells each, so the
        // borders are 0, 0.25, 0.5, 0.75 and 1. The small slack keeps a rounding error from
        // turning exactly 3 cells into 4.
        const int n = std::max(1, static_cast<int>(std::ceil(span / cell - 1e-4f)));
        for (int k = 1; k <= n; ++k)
            out.push_back((marks[i - 1] + span * static_cast<float>(k) / n) / length);
    }
    return out;
}

int CarMeshBuilder::AddFace(int part, const Quad& q, bool mapped, const Grid* grid) {
    Face f;
    f.part = part;
    f.q = q;
    f.mapped = mapped;
    f.right = glm::normalize(q.br - q.bl);
    // Taken from three corners, so the fourth must lie in their plane. The bottom and left edges
    // need some length and different directions, or normalize divides by zero.
    f.normal = glm::normalize(glm::cross(q.tl - q.bl, q.br - q.bl));
    f.up = glm::cross(f.right, f.normal);
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (const glm::vec3& p : {q.bl, q.tl, q.tr, q.br}) {
        const glm::vec2 st(glm::dot(p - q.bl, f.right), glm::dot(p - q.bl, f.up));
        lo = glm::min(lo, st);
        hi = glm::max(hi, st);
    }
    // Not always zero: where the top left corner leans out past the bottom left, lo.x is negative,
    // and Build subtracts it to keep the island inside its place.
    f.lo = lo;
    f.size = hi - lo;
    if (grid) {
        f.a = Borders(glm::length(q.br - q.bl), grid->cutsAlong, grid->cell);
        f.b = Borders(glm::length(q.tl - q.bl), grid->cutsUp, grid->cell);
        f.skip = grid->skip;
    } else {
        f.a = {0.0f, 1.0f};
        f.b = {0.0f, 1.0f};
    }
    faces_.push_back(std::move(f));
    return static_cast<int>(faces_.size()) - 1;
}

bool CarMeshBuilder::Fits(float scale, float gutter, std::vector<glm::vec2>* origins) const {
    // Shelves of islands, tallest first.
    std::vector<size_t> order;
    for (size_t i = 0; i < faces_.size(); ++i)
        if (faces_[i].mapped) order.push_back(i);
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return faces_[a].size.y > faces_[b].size.y; });
    float x = gutter, y = gutter, shelf = 0;
    if (origins) origins->assign(faces_.size(), glm::vec2(0.0f));
    for (size_t i : order) {
        const glm::vec2 s = faces_[i].size * scale;
        if (s.x + 2 * gutter > 1.0f) return false;
        // The first island on a shelf is its tallest, so the next shelf starts clear of everything
        // on this one.
        if (x + s.x + gutter > 1.0f) {
            x = gutter;
            y += shelf + gutter;
            shelf = 0;
        }
        if (y + s.y + gutter > 1.0f) return false;
        if (origins) (*origins)[i] = glm::vec2(x, y);
        x += s.x + gutter;
        shelf = std::max(shelf, s.y);
    }
    return true;
}

void CarMeshBuilder::Pack(float gutter) {
    float lo = 0.0f, hi = 10.0f;
    for (int i = 0; i < 40; ++i) {
        // lo moves only to a scale that fitted, so the last Fits call repeats a layout that
        // worked. 40 halvings of 10 go below float precision.
        const float mid = (lo + hi) * 0.5f;
        (Fits(mid, gutter, nullptr) ? lo : hi) = mid;
    }
    std::vector<glm::vec2> origins;
    Fits(lo, gutter, &origins);
    for (size_t i = 0; i < faces_.size(); ++i) {
        faces_[i].uvOrigin = origins[i];
        faces_[i].uvScale = lo;
    }
}

// The end is one past the last vertex, and both are 0 until the face's part is built. A number
// outside the added faces throws.
std::pair<int, int> CarMeshBuilder::VertexRange(int face) const {
    const Face& f = faces_.at(static_cast<size_t>(face));
    return {f.vertexBegin, f.vertexEnd};
}

std::shared_ptr<engine::Mesh> CarMeshBuilder::Build(int part, const char* name) {
    std::vector<glm::vec3> pos, nrm;
    std::vector<glm::vec2> uv;
    std::vector<int> tri;
    for (Face& f : faces_) {
        if (f.part != part) continue;
        f.vertexBegin = static_cast<int>(pos.size());
        const size_t na = f.a.size(), nb = f.b.size();
        for (size_t j = 0; j < nb; ++j) {
            for (size_t i = 0; i < na; ++i) {
                const glm::vec3 p = Bilinear(f.q, f.a[i], f.b[j]);
                pos.push_back(p);
                nrm.push_back(f.normal);
                if (f.mapped) {
                    const glm::vec2 st(glm::dot(p - f.q.bl, f.right), glm::dot(p - f.q.bl, f.up));
                    uv.push_back(f.uvOrigin + (st - f.lo) * f.uvScale);
                } else {
                    uv.push_back(kDeadUv);
                }
            }
        }
        for (size_t j = 0; j + 1 < nb; ++j) {
            for (size_t i = 0; i + 1 < na; ++i) {
                if (f.skip) {
                    const glm::vec3 centre =
                        Bilinear(f.q, (f.a[i] + f.a[i + 1]) * 0.5f, (f.b[j] + f.b[j + 1]) * 0.5f);
                    // Only the triangles are dropped: the cell's vertices stay and VertexRange
                    // counts them.
                    if (f.skip(centre)) continue;
                }
                const int bl = f.vertexBegin + static_cast<int>(j * na + i);
                const int br = bl + 1, tl = bl + static_cast<int>(na), tr = tl + 1;
                // With na = 3 and vertexBegin = 0, the second cell of the first row has bl 1, br
                // 2, tl 4 and tr 5. Both triangles run clockwise seen from outside.
                tri.insert(tri.end(), {bl, tl, tr, bl, tr, br});
            }
        }
        f.vertexEnd = static_cast<int>(pos.size());
    }
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = name;
    mesh->SetVertices(std::move(pos));
    mesh->SetNormals(std::move(nrm));
    mesh->SetUVs(std::move(uv));
    mesh->SetTriangles(std::move(tri));
    mesh->RecalculateBounds();
    return mesh;
}
