/*
 * Builds refit part models from boxes, cylinders, generated wheel meshes and computed pictures,
 * and registers their builders under resource paths. Register ties style numbers to builder
 * functions; a builder makes a root node and hangs mesh nodes or decal painters on it. Wheel
 * meshes and pictures sit in function-local caches shared between models, while Textured makes a
 * new material per call. MakeSharedPicture fills the picture caches step by step, and a picture
 * not made by then is made by the first builder that asks for it. Parts tied to a car type take
 * their sizes and places from CarBodyShape::Layout.
 */
#include "game/repair/RefitTemplates.h"

#include <cmath>
#include <map>

#include <glm/gtc/constants.hpp>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Format.h"
#include "engine/core/Resources.h"
#include "engine/paint/DecalPainter.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "game/operations/CarRustCreater.h"
#include "game/repair/CarBodyShape.h"
#include "game/repair/CarMaterials.h"
#include "game/repair/CarModelKit.h"
#include "game/repair/GameDecalOffset.h"

namespace {

using engine::Color32;
using Kit = CarModelKit;

constexpr float kR = CarBodyShape::ModelWheelRadius;
constexpr float kW = CarBodyShape::ModelWheelWidth;
// Used for the tyre and the rim alike, so the corners of both rings fall at the same angles and
// the edges line up.
constexpr int kSegments = 20;
constexpr float kUvFill = 0.94f;

// Rim colours of the wheel styles.
constexpr Color32 kRimColors[] = {{200, 202, 208}, {92, 96, 104},   {36, 36, 40},
                                  {206, 170, 80},  {236, 236, 236}, {150, 100, 60}};

// rimRatio is a fraction of the wheel radius kR; the tyre wall takes up the rest.
struct WheelStyle {
    float rimRatio;
    int spokes;
    Color32 rim;
};

// Derives the look from the number alone, so a style comes out the same each time. Style 7 gives a
// ratio of 0.56 + 0.025 = 0.585, 5 + 3 = 8 spokes and rim colour 7 / 4 = 1. The ratio stays at or
// below 0.685.
WheelStyle StyleOf(int style) {
    if (style == 0) return {0.6f, 5, {122, 74, 44}};
    return {0.56f + 0.025f * static_cast<float>(style % 6), 5 + style % 4, kRimColors[(style / 4) % 6]};
}

// Triangles wound so that their face normal agrees with `n`.
struct PolyMesh {
    std::vector<glm::vec3> pos, nrm;
    std::vector<glm::vec2> uv;
    std::vector<int> tri;
    // Returns the new vertex's index for use in Tri. Equal points are not merged, which lets one
    // corner carry different normals and UVs on different faces.
    int Add(const glm::vec3& p, const glm::vec3& n, const glm::vec2& t) {
        pos.push_back(p);
        nrm.push_back(n);
        uv.push_back(t);
        return static_cast<int>(pos.size()) - 1;
    }
    // Only the normal of corner a decides the winding. With corners (0,0,0), (0,1,0), (0,0,1) the
    // cross product is +x: a normal of +x keeps the order, -x swaps b and c. Callers can therefore
    // list corners either way round, but a needs a normal on the visible side.
    void Tri(int a, int b, int c) {
        const glm::vec3 f = glm::cross(pos[static_cast<size_t>(b)] - pos[static_cast<size_t>(a)],
                                       pos[static_cast<size_t>(c)] - pos[static_cast<size_t>(a)]);
        if (glm::dot(f, nrm[static_cast<size_t>(a)]) < 0) std::swap(b, c);
        tri.insert(tri.end(), {a, b, c});
    }
    // Moves the arrays into the mesh, so a PolyMesh can be built only once.
    std::shared_ptr<engine::Mesh> Build(const char* name) {
        auto m = std::make_shared<engine::Mesh>();
        m->name = name;
        m->SetVertices(std::move(pos));
        m->SetNormals(std::move(nrm));
        m->SetUVs(std::move(uv));
        m->SetTriangles(std::move(tri));
        m->RecalculateBounds();
        return m;
    }
};

// Point i of a circle around the x axis, the wheel's axle, starting at +y and turning towards +z.
// Index kSegments is a full turn and lands back on point 0, so callers may pass i + 1 without
// wrapping.
glm::vec3 Ring(float x, float r, int i) {
    const float a = glm::two_pi<float>() * static_cast<float>(i) / kSegments;
    return {x, r * std::cos(a), r * std::sin(a)};
}

// Flat projection along the axle: z becomes u and y becomes v, with the wheel centre at (0.5,
// 0.5).
glm::vec2 Planar(const glm::vec3& p, float radius) {
    return {0.5f + p.z / (2 * radius) * kUvFill, 0.5f + p.y / (2 * radius) * kUvFill};
}

// Only the outer wall of the tyre faces the tools; the tread and the inner wall are left unmapped.
std::shared_ptr<engine::Mesh> TyreMesh(float rimRadius) {
    // Keyed by the exact float, which works because equal ratios give the same product with kR.
    // The reference m stays valid, as map entries do not move, and filling it at the end stores
    // the mesh.
    static std::map<float, std::shared_ptr<engine::Mesh>> cache;
    auto& m = cache[rimRadius];
    if (m) return m;
    PolyMesh b;
    // One UV point for all corners of the unmapped faces. It lies outside the 0.03 to 0.97 span of
    // the outer wall, so these faces share no picture area with it.
    const glm::vec2 dead(0.001f, 0.001f);
    // Each step adds three quads, 12 vertices and 6 triangles: outer wall, tread, inner wall. Over
    // 20 segments that makes 240 vertices and 120 triangles.
    for (int i = 0; i < kSegments; ++i) {
        const int j = i + 1;
        const glm::vec3 o0 = Ring(kW / 2, kR, i), o1 = Ring(kW / 2, kR, j);
        const glm::vec3 i0 = Ring(kW / 2, rimRadius, i), i1 = Ring(kW / 2, rimRadius, j);
        const glm::vec3 out(1, 0, 0);
        const int a = b.Add(i0, out, Planar(i0, kR)), c = b.Add(o0, out, Planar(o0, kR));
        const int d = b.Add(o1, out, Planar(o1, kR)), e = b.Add(i1, out, Planar(i1, kR));
        b.Tri(a, c, d);
        b.Tri(a, d, e);
        const glm::vec3 t0 = Ring(-kW / 2, kR, i), t1 = Ring(-kW / 2, kR, j);
        // Tread normals point straight out from the axle. Neighbouring segments get the same
        // normal at their shared edge, so the tread shades as round although the vertices are
        // doubled.
        const glm::vec3 n0 = glm::normalize(glm::vec3(0, o0.y, o0.z)),
                        n1 = glm::normalize(glm::vec3(0, o1.y, o1.z));
        const int p0 = b.Add(o0, n0, dead), p1 = b.Add(o1, n1, dead), p2 = b.Add(t1, n1, dead),
                  p3 = b.Add(t0, n0, dead);
        b.Tri(p0, p1, p2);
        b.Tri(p0, p2, p3);
        const glm::vec3 in(-1, 0, 0);
        const glm::vec3 q0 = Ring(-kW / 2, rimRadius, i), q1 = Ring(-kW / 2, rimRadius, j);
        const int r0 = b.Add(t0, in, dead), r1 = b.Add(t1, in, dead), r2 = b.Add(q1, in, dead),
                  r3 = b.Add(q0, in, dead);
        b.Tri(r0, r1, r2);
        b.Tri(r0, r2, r3);
    }
    m = b.Build("WheelTyre");
    return m;
}

// A flat disc made as a fan around one centre vertex, standing 0.004 outside the tyre's outer
// wall.
std::shared_ptr<engine::Mesh> RimMesh(float rimRadius) {
    static std::map<float, std::shared_ptr<engine::Mesh>> cache;
    auto& m = cache[rimRadius];
    if (m) return m;
    PolyMesh b;
    const glm::vec3 out(1, 0, 0);
    // A hair smaller than the tyre's opening, so it never hides the tyre's inner edge.
    const float x = kW / 2 + 0.004f;
    // Shrunk only after the cache lookup, so the key remains the caller's radius. The UVs below
    // use the shrunk radius, which keeps the picture filling the whole disc.
    rimRadius *= 0.985f;
    const int centre = b.Add({x, 0, 0}, out, {0.5f, 0.5f});
    for (int i = 0; i < kSegments; ++i) {
        const glm::vec3 p0 = Ring(x, rimRadius, i), p1 = Ring(x, rimRadius, i + 1);
        b.Tri(centre, b.Add(p0, out, Planar(p0, rimRadius)), b.Add(p1, out, Planar(p1, rimRadius)));
    }
    m = b.Build("WheelRim");
    return m;
}

std::shared_ptr<engine::Texture2D> RimTexture(int style) {
    static std::map<int, std::shared_ptr<engine::Texture2D>> cache;
    auto& t = cache[style];
    if (t) return t;
    const WheelStyle s = StyleOf(style);
    const int n = 64;
    t = CarMaterials::Picture(
        engine::Format("WheelRim_{0:D3}", style), n, engine::TextureFormat::RGBA32, [&](int x, int y) {
            // Texel centres measured from the middle of the picture; r is then 0 at the hub and 1
            // at the edge of the rim mesh.
            const float dx = (x + 0.5f) / n - 0.5f, dy = (y + 0.5f) / n - 0.5f;
            const float r = std::hypot(dx, dy) * 2 / kUvFill;
            const float sector = glm::two_pi<float>() / static_cast<float>(s.spokes);
            // atan2 can be negative, so a full turn is added before the remainder is taken. The
            // result is the angle inside one spoke sector, from 0 up to sector.
            const float a = std::fmod(std::atan2(dy, dx) + glm::two_pi<float>(), sector);
            // min(a, sector - a) is the angle to the nearest spoke's middle line. A spoke's half
            // width shrinks outwards: 0.16 * 0.7 = 0.112 radians at r = 0.5. The other two tests
            // add a solid outer ring and hub.
            const bool spoke = std::min(a, sector - a) < 0.16f * (1.2f - r) || r > 0.86f || r < 0.24f;
            Color32 c = spoke ? s.rim : Color32(22, 22, 24);
            // Runs after the spoke choice, so the brown patches of style 0 cover spokes and gaps
            // alike.
            if (style == 0 && CarMaterials::Noise(x, y, n, 12, 9) > 0.55f) c = {96, 52, 28};
            return c;
        });
    return t;
}

std::shared_ptr<engine::Texture2D> TyreTexture(bool worn) {
    static std::shared_ptr<engine::Texture2D> fresh, old;
    auto& t = worn ? old : fresh;
    if (t) return t;
    t = CarMaterials::Picture(
        worn ? "WheelTyre_Worn" : "WheelTyre", 64, engine::TextureFormat::RGBA32, [worn](int x, int y) {
            const float n = CarMaterials::Noise(x, y, 64, 20, worn ? 13 : 12);
            // With noise from 0 to 1 the grey runs from 30 to 40 on a fresh tyre and from 62 to 92
            // on a worn one, so adding 2 to blue cannot overflow.
            const uint8_t v = static_cast<uint8_t>((worn ? 62 : 30) + n * (worn ? 30 : 10));
            return Color32(v, v, static_cast<uint8_t>(v + 2));
        });
    return t;
}

// The material belongs to one model, so changing its settings leaves other models alone; the
// texture inside is shared.
std::shared_ptr<engine::Material> Textured(std::shared_ptr<engine::Texture2D> tex) {
    auto m = std::make_shared<engine::Material>("Standard");
    m->SetMainTexture(std::move(tex));
    return m;
}

engine::GameObject* BuildBreak() {
    engine::GameObject* root = Kit::Node("CreateRoot_Break", nullptr);
    Kit::MeshNode("Disc", root, Kit::Cylinder(kR * 0.62f, 0.02f), Kit::Solid({120, 120, 126}), {-0.02f, 0, 0},
                  {0, 0, 90});
    Kit::MeshNode("Caliper", root, Kit::Box({0.05f, 0.08f, 0.1f}), Kit::Solid({200, 40, 36}),
                  {0.0f, kR * 0.5f, 0});
    return root;
}

engine::GameObject* BuildEngineModel(int style) {
    engine::GameObject* root = Kit::Node(engine::Format("Refit_7_{0:D3}", style), nullptr);
    // The remainder keeps tint between 80 and 219, which fits a byte, while the factor 37 spreads
    // neighbouring styles apart: style 1 gives 117, style 4 gives 80 + 148 % 140 = 88.
    const uint8_t tint = static_cast<uint8_t>(80 + (style * 37) % 140);
    Kit::MeshNode("Block", root, Kit::Box({0.4f, 0.2f, 0.28f}), Kit::Solid({tint, 70, 70}), {0, 0.12f, 0});
    Kit::MeshNode("Head", root, Kit::Box({0.36f, 0.06f, 0.22f}),
                  Kit::Solid({60, 60, static_cast<uint8_t>(tint / 2 + 60)}), {0, 0.25f, 0});
    Kit::MeshNode("Intake", root, Kit::Cylinder(0.05f, 0.12f), Kit::Solid({150, 150, 156}), {0.12f, 0.3f, 0});
    return root;
}

engine::GameObject* BuildExhaust(int style) {
    engine::GameObject* root = Kit::Node(engine::Format("Refit_9_{0:D3}", style), nullptr);
    const Color32 flame = style % 2 ? Color32(255, 140, 30) : Color32(90, 140, 255);
    // Odd styles burn orange and even ones blue. The box grows around a fixed centre, so style 8,
    // at 0.2 long, gets longer at both ends.
    Kit::MeshNode("Flame", root, Kit::Box({0.05f, 0.05f, 0.12f + 0.01f * style}),
                  Kit::Solid(flame, "Unlit/Color"), {0, 0, 0.08f});
    auto* ps = root->AddComponent<engine::ParticleSystem>();
    ps->loop = true;
    return root;
}

// The style changes only the node name; all these tyres share one mesh and the fresh picture.
engine::GameObject* BuildTyre(int style) {
    engine::GameObject* root = Kit::Node(engine::Format("Refit_10_{0:D3}", style), nullptr);
    Kit::MeshNode("Tyre", root, TyreMesh(kR * 0.6f), Textured(TyreTexture(false)));
    return root;
}

engine::GameObject* BuildCover(const CarModelRow& row, int style) {
    const CarLayout l = CarBodyShape::Layout(row);
    engine::GameObject* root = Kit::Node(engine::Format("Refit_{0}", 10000 + style), nullptr);
    // Raising the centre by half the height rests the scoop on the belt line, whatever the style.
    // Style 8 is 0.54 wide and 0.098 high.
    const glm::vec3 size(0.3f + 0.03f * style, 0.05f + 0.006f * style, 0.38f);
    Kit::MeshNode("Scoop", root, Kit::Box(size), Kit::Solid({36, 36, 40}),
                  {0, l.belt + size.y * 0.5f, (l.lidFrom + l.lidTo) * 0.5f});
    return root;
}

engine::GameObject* BuildWing(const CarModelRow& row, int style) {
    const CarLayout l = CarBodyShape::Layout(row);
    engine::GameObject* root = Kit::Node(engine::Format("Refit_{0}", 20000 + style), nullptr);
    const float y = l.belt + 0.16f + 0.012f * style, z = l.zRear + 0.22f;
    Kit::MeshNode("Wing", root, Kit::Box({l.width * 0.82f, 0.03f, 0.22f}), Kit::Solid({30, 30, 34}),
                  {0, y, z});
    // Posts reach from the belt to the wing's centre height y, so their length follows the style:
    // 0.16 + 0.096 = 0.256 for style 8.
    for (float x : {-1.0f, 1.0f})
        Kit::MeshNode("Post", root, Kit::Box({0.03f, y - l.belt, 0.06f}), Kit::Solid({30, 30, 34}),
                      {x * l.width * 0.3f, (y + l.belt) * 0.5f, z});
    return root;
}

engine::GameObject* BuildLip(const CarModelRow& row, int style) {
    const CarLayout l = CarBodyShape::Layout(row);
    engine::GameObject* root = Kit::Node(engine::Format("Refit_{0}", 110000 + style), nullptr);
    const float depth = 0.1f + 0.01f * style;
    // The centre lies 0.3 of the depth behind the bumper's front, so 0.2 of the depth sticks out:
    // 0.036 for style 8. The height offset brings the top level with the sill.
    Kit::MeshNode("Lip", root, Kit::Box({l.bumperHalfWidth * 2, 0.025f, depth}), Kit::Solid({24, 24, 26}),
                  {0, l.sill - 0.012f, l.zFront + l.bumperDepth - depth * 0.3f});
    return root;
}

// The decal pictures: alpha carries the shape, the square decal shows all of it.
Color32 DecalTexel(int style, float u, float v) {
    const float cu = u - 0.5f, cv = v - 0.5f;
    const Color32 none(0, 0, 0, 0);
    // Eight patterns repeat over the styles, so 1 and 9 look the same.
    switch (style % 8) {
        case 1: {  // flames licking backwards
            const float edge = 0.5f + 0.25f * std::sin(v * 18.0f) * (1 - u);
            return u < edge ? Color32(255, static_cast<uint8_t>(60 + 160 * u), 20, 230) : none;
        }
        case 2:
            return std::abs(cv) < 0.12f || std::abs(std::abs(cv) - 0.26f) < 0.04f
                       ? Color32(250, 250, 250, 235)
                       : none;
        case 3:
            return std::fmod(std::abs(cu + cv) * 10.0f, 1.0f) < 0.18f ? Color32(40, 200, 230, 220) : none;
        case 4:
            return std::hypot(cu, cv) < 0.35f + 0.1f * std::sin(u * 23) * std::cos(v * 17)
                       ? Color32(230, 60, 180, 220)
                       : none;
        case 5:
            return (static_cast<int>(u * 8) + static_cast<int>(v * 8)) % 2 ? Color32(20, 20, 20, 240)
                                                                           : Color32(250, 250, 250, 240);
        case 6:
            return std::abs(cv - 0.25f * std::sin(u * 12.0f)) < 0.07f ? Color32(255, 230, 40, 235) : none;
        case 7:
            return std::fmod(u * 5.0f, 1.0f) < 0.5f && std::abs(cv) < 0.3f ? Color32(255, 160, 190, 210)
                                                                           : none;
        default:
            // Reached when style is a multiple of 8; the red darkens with the number, to 136 for
            // style 8.
            return std::abs(cv) < 0.2f ? Color32(static_cast<uint8_t>(200 - style * 8), 30, 40, 235) : none;
    }
}

std::shared_ptr<engine::Texture2D> DecalPicture(int style) {
    static std::map<int, std::shared_ptr<engine::Texture2D>> cache;
    auto& t = cache[style];
    if (!t)
        t = CarMaterials::Picture(engine::Format("Decal_{0}", 40000 + style), CarMaterials::DecalSize,
                                  engine::TextureFormat::RGBA32, [style](int x, int y) {
                                      return DecalTexel(style, (x + 0.5f) / CarMaterials::DecalSize,
                                                        (y + 0.5f) / CarMaterials::DecalSize);
                                  });
    return t;
}

// A full white mask shared by the decal painters, so the outline comes from the picture's alpha.
std::shared_ptr<engine::Texture2D> SquareShape() {
    static std::shared_ptr<engine::Texture2D> t = CarMaterials::Picture(
        "DecalSquare", 8, engine::TextureFormat::R8, [](int, int) { return Color32(255, 255, 255); });
    return t;
}

}  // namespace

// Each test takes its group's count off index before the next, so the order must stay as it is.
// Index 30 becomes 28, then 27, then 3, which is decal picture 3. Index 42 is past the last group
// and returns false.
bool RefitTemplates::MakeSharedPicture(int index) {
    if (index < 2) return TyreTexture(index == 1) != nullptr;
    if ((index -= 2) == 0) return SquareShape() != nullptr;
    if (--index < WheelStyles) return RimTexture(index) != nullptr;
    if ((index -= WheelStyles) < DecalStyles) return DecalPicture(index) != nullptr;
    return false;
}

engine::GameObject* RefitTemplates::BuildWheel(int style) {
    const WheelStyle s = StyleOf(style);
    const float rim = kR * s.rimRatio;
    engine::GameObject* root = Kit::Node(engine::Format("Refit_6_{0:D3}", style), nullptr);
    engine::GameObject* rimNode = Kit::Node("Rim", root);
    engine::GameObject* meshes = Kit::Node("WheelMeshes", rimNode);
    // Both meshes get the same rim radius, so the disc fits the opening. Only style 0 takes the
    // worn tyre picture.
    Kit::MeshNode("WheelMeshA", meshes, TyreMesh(rim), Textured(TyreTexture(style == 0)));
    Kit::MeshNode("WheelMeshB", meshes, RimMesh(rim), Textured(RimTexture(style)));
    Kit::MeshNode("Valve", root, Kit::Box({0.01f, 0.02f, 0.01f}), Kit::Solid({20, 20, 20}),
                  {kW / 2, rim + 0.02f, 0});
    engine::GameObject* nails = Kit::Node(NailGroupName, root);
    for (int i = 0; i < 4; ++i) {
        // Quarter turns: Seat_0 is at the top, Seat_1 towards +z, on a circle of 0.07 just outside
        // the wheel's outer face.
        const float a = glm::half_pi<float>() * static_cast<float>(i);
        engine::GameObject* seat = Kit::Node(engine::Format("Seat_{0}", i), nails,
                                             {kW / 2 + 0.012f, 0.07f * std::cos(a), 0.07f * std::sin(a)});
        Kit::MeshNode("Nut", seat, Kit::Box({0.02f, 0.026f, 0.026f}), Kit::Solid({180, 180, 186}));
    }
    return root;
}

engine::GameObject* RefitTemplates::BuildDecal(const CarModelRow& row, int style) {
    const CarLayout l = CarBodyShape::Layout(row);
    engine::GameObject* root = Kit::Node(engine::Format("Refit_{0}", 40000 + style), nullptr);
    // Odd styles follow the car's decal corrections.
    if (style % 2) root->AddComponent<GameDecalOffset>();
    // Midway between the front edge of the rear arch and the rear edge of the front arch, which
    // centres the side decals on the doors' stretch of body.
    const float zSide = ((l.zWheelRear + l.archHalf) + (l.zWheelFront - l.archHalf)) * 0.5f;
    const float ySide = (l.sill + l.belt) * 0.5f, reach = 1.0f;
    // Ranges from 0.42 to 0.5; style 7 gives 0.46, and the hood painter below takes 0.8 of that,
    // 0.368.
    const float radius = 0.42f + 0.02f * static_cast<float>(style % 5);
    struct Aim {
        const char* name;
        glm::vec3 pos, forward;
    };
    // Painters stand one unit outside the body and look back at it: the sides along x, the hood
    // straight down. The downward y also marks the hood when the radius is chosen.
    const Aim aims[] = {{"Decal_Side_R", {l.width * 0.5f + reach, ySide, zSide}, {-1, 0, 0}},
                        {"Decal_Side_L", {-l.width * 0.5f - reach, ySide, zSide}, {1, 0, 0}},
                        {"Decal_Top_Hood", {0, l.belt + reach, (l.lidFrom + l.lidTo) * 0.5f}, {0, -1, 0}}};
    for (const Aim& a : aims) {
        engine::GameObject* node = Kit::Node(a.name, root, a.pos);
        node->transform()->SetLocalRotation(CarRustCreater::LookAlong(a.forward));
        auto* painter = node->AddComponent<engine::DecalPainter>();
        painter->radius = a.forward.y < 0 ? radius * 0.8f : radius;
        painter->blend = engine::PaintBlend::AlphaBlend;
        painter->texture = DecalPicture(style);
        painter->shape = SquareShape();
    }
    return root;
}

void RefitTemplates::Register() {
    // BreakPath is the first path registered below, so finding it means an earlier call already
    // ran.
    if (engine::Resources::IsRegistered(BreakPath)) return;
    engine::Resources::RegisterTemplate(BreakPath, BuildBreak);
    // The end is inclusive, so wheel paths run from style 000 to 024. Exhausts and tyres start at
    // 1 and have no style 0.
    for (int i = 0; i <= WheelStyles; ++i)
        engine::Resources::RegisterTemplate(engine::Format(SharedPath, 6, i), [i] { return BuildWheel(i); });
    for (int i = 0; i <= EngineStyles; ++i)
        engine::Resources::RegisterTemplate(engine::Format(SharedPath, 7, i),
                                            [i] { return BuildEngineModel(i); });
    for (int i = 1; i <= ExhaustStyles; ++i)
        engine::Resources::RegisterTemplate(engine::Format(SharedPath, 9, i),
                                            [i] { return BuildExhaust(i); });
    for (int i = 1; i <= TyreStyles; ++i)
        engine::Resources::RegisterTemplate(engine::Format(SharedPath, 10, i), [i] { return BuildTyre(i); });

    // base is the part family's number in the path; cover style 3 becomes 10003.
    struct TypePart {
        int base, count;
        engine::GameObject* (*build)(const CarModelRow&, int);
    };
    static const TypePart kParts[] = {{10000, CoverStyles, BuildCover},
                                      {20000, WingStyles, BuildWing},
                                      {40000, DecalStyles, BuildDecal},
                                      {110000, LipStyles, BuildLip}};
    for (const CarModelRow& row : CarBodyShape::Rows())
        for (const TypePart& part : kParts)
            for (int i = 1; i <= part.count; ++i) {
                // The builder keeps a pointer to the row, so the table behind Rows() must outlive
                // it; build and i are copied because they end with the loop.
                const CarModelRow* r = &row;
                auto* build = part.build;
                engine::Resources::RegisterTemplate(engine::Format(TypePath, row.type, part.base + i),
                                                    [r, build, i] { return build(*r, i); });
            }
}
