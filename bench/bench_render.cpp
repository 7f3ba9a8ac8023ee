// The 3D budgets: a paint stamp and a counter recount on a 256 x 256 part, a 256 x 256 render of a
// 20-part car, and a ray cast against 50 mesh colliders.
#include <benchmark/benchmark.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/paint/ChangeCounter.h"
#include "engine/paint/DecalPainter.h"
#include "engine/paint/PaintableMesh.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderTexture.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

// A box whose faces are split into n x n quads (2 n^2 triangles a face), like a low-poly car panel.
std::shared_ptr<Mesh> PanelBox(const glm::vec3& size, int n) {
    // n must be at least 1, since it divides s and t below. With n = 4 a face gets 25 vertices and
    // 32 triangles, so the whole box has 150 vertices and 192 triangles.
    auto box = Primitives::Box(size);
    std::vector<glm::vec3> pos, nrm;
    std::vector<glm::vec2> uv;
    std::vector<int> tri;
    for (int f = 0; f < 6; ++f) {
        const int b = f * 4;  // corners: bottom left, top left, top right, bottom right
        auto corner = [&](int k) { return box->vertices()[static_cast<size_t>(b + k)]; };
        auto cuv = [&](int k) { return box->uv()[static_cast<size_t>(b + k)]; };
        // A face appends its own (n + 1)^2 vertices and indexes them from here. Edge positions are
        // repeated by the neighbouring face because the two faces need different normals.
        const int start = static_cast<int>(pos.size());
        for (int j = 0; j <= n; ++j)
            for (int i = 0; i <= n; ++i) {
                // i and j run up to n inclusive, so s and t reach both 0 and 1 and the outer
                // vertices land on the box's own corners.
                const float s = static_cast<float>(i) / static_cast<float>(n),
                            t = static_cast<float>(j) / static_cast<float>(n);
                // Bilinear blend: s moves along the bottom edge (corner 0 to 3) and the top edge
                // (1 to 2), then t moves between the two results. The UVs must use the same corner
                // order, or the texture would no longer follow the surface.
                pos.push_back(
                    glm::mix(glm::mix(corner(0), corner(3), s), glm::mix(corner(1), corner(2), s), t));
                uv.push_back(glm::mix(glm::mix(cuv(0), cuv(3), s), glm::mix(cuv(1), cuv(2), s), t));
                nrm.push_back(box->normals()[static_cast<size_t>(b)]);
            }
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) {
                // Rows hold n + 1 vertices. With n = 4, j = 1, i = 2: bl = start + 7, br = start +
                // 8, tl = start + 12, tr = start + 13.
                const int bl = start + j * (n + 1) + i, br = bl + 1, tl = bl + n + 1, tr = tl + 1;
                // Both triangles share the diagonal bl-tr and go round the quad the same way, so
                // they face the same side.
                tri.insert(tri.end(), {bl, tl, tr, bl, tr, br});
            }
    }
    auto m = std::make_shared<Mesh>();
    m->SetVertices(std::move(pos));
    m->SetNormals(std::move(nrm));
    m->SetUVs(std::move(uv));
    m->SetTriangles(std::move(tri));
    return m;
}

std::shared_ptr<Texture2D> Solid(int size, Color32 c, TextureFormat f = TextureFormat::RGBA32) {
    auto t = std::make_shared<Texture2D>(size, size, f);
    t->Fill(c);
    return t;
}

// The filter and the collider share one mesh, so the drawn shape and the shape a ray tests are the
// same. The material and its texture are new on each call. Callers have a Harness alive before the
// first call and never delete the returned pointer.
GameObject* Part(const std::string& name, std::shared_ptr<Mesh> mesh, const glm::vec3& pos, int texSize) {
    auto* go = GameObject::Create(name);
    go->transform()->SetPosition(pos);
    go->AddComponent<MeshFilter>()->sharedMesh = mesh;
    auto* r = go->AddComponent<MeshRenderer>();
    auto mat = std::make_shared<Material>();
    mat->SetMainTexture(Solid(texSize, {180, 180, 190, 255}));
    r->SetSharedMaterial(mat);
    go->AddComponent<MeshCollider>()->sharedMesh = mesh;
    return go;
}

// Body, hood, window, shelf, bumpers, 8 wheel meshes, lights, mirrors and exhausts: 20 parts.
void BuildCar() {
    Part("ModBody", PanelBox({1.7f, 0.8f, 4.2f}, 4), {0, 0.75f, 0}, 128);
    Part("ModHood", PanelBox({1.6f, 0.06f, 1.3f}, 3), {0, 1.18f, 1.3f}, 128);
    Part("ModWindow", PanelBox({1.5f, 0.45f, 1.6f}, 2), {0, 1.4f, -0.2f}, 128);
    Part("ModShelf", PanelBox({1.6f, 0.05f, 0.8f}, 2), {0, 1.18f, -1.6f}, 128);
    Part("ModBumper", PanelBox({1.75f, 0.3f, 0.2f}, 3), {0, 0.5f, 2.15f}, 128);
    Part("RearBumper", PanelBox({1.75f, 0.3f, 0.2f}, 3), {0, 0.5f, -2.15f}, 128);
    for (int i = 0; i < 4; ++i) {
        // Bit 0 of i picks the side and bit 1 the axle: i = 0 gives (-0.8, 0.33, -1.35), i = 3
        // gives (0.8, 0.33, 1.35).
        const glm::vec3 at((i & 1) ? 0.8f : -0.8f, 0.33f, (i & 2) ? 1.35f : -1.35f);
        Part("Tyre" + std::to_string(i), Primitives::Wheel(0.33f, 0.22f, 12), at, 64);
        Part("Hub" + std::to_string(i), Primitives::Wheel(0.2f, 0.24f, 12), at, 64);
    }
    for (int i = 0; i < 2; ++i) {
        const float x = i ? 0.6f : -0.6f;
        Part("Light" + std::to_string(i), PanelBox({0.3f, 0.12f, 0.05f}, 1), {x, 0.9f, 2.11f}, 32);
        Part("Mirror" + std::to_string(i), PanelBox({0.15f, 0.1f, 0.08f}, 1), {x * 1.5f, 1.25f, 0.6f}, 32);
    }
    Part("Exhaust", Primitives::Cylinder(0.05f, 0.2f, 8), {0.5f, 0.35f, -2.2f}, 32);
    Part("Logo", PanelBox({0.2f, 0.1f, 0.02f}, 1), {0, 0.85f, 2.26f}, 32);
}

struct PaintScene {
    // Declared first, so it exists before the constructor body creates objects and is destroyed
    // after the other members.
    engine::testing::Harness h;
    PaintableTexture* texture = nullptr;
    DecalPainter* painter = nullptr;
    ChangeCounter* counter = nullptr;

    explicit PaintScene(bool singleChannel) {
        auto* body = Part("ModBody", PanelBox({1.7f, 0.8f, 4.2f}, 4), {0, 0.75f, 0}, 256);
        body->AddComponent<PaintableMesh>();
        texture = body->AddComponent<PaintableTexture>();
        // Set before current() is called. That call's result is dropped; making it here keeps any
        // first-use work out of the timed loops.
        texture->singleChannel = singleChannel;
        texture->current();
        painter = GameObject::Create("Painter")->AddComponent<DecalPainter>();
        painter->radius = 0.25f;
        painter->blend = PaintBlend::ReplaceWithTexture;
        painter->texture = Solid(256, {90, 90, 100, 255});
        counter = body->AddComponent<ChangeCounter>();
        counter->paintableTexture = texture;
        counter->color = Color::white();
        h.Step();
    }
};

void BM_Stamp256(benchmark::State& state) {
    PaintScene s(false);
    const glm::quat into = glm::quatLookAtLH(glm::vec3(-1, 0, 0), glm::vec3(0, 1, 0));
    int i = 0, written = 0;
    for (auto _ : state) {
        // Sixteen stamp centres along the body's side, from z = -1.6 to 1.4, then round again. The
        // step of 0.2 is less than the radius of 0.25, so neighbouring stamps overlap, and the row
        // stays inside the body's half length of 2.1.
        const float z = static_cast<float>(i++ % 16) * 0.2f - 1.6f;
        written = s.painter->HandleHitPoint(false, 0, 1, 0, {0.85f, 0.75f, z}, into);
        benchmark::DoNotOptimize(written);
    }
    // Reports the last stamp's count, not a sum or a mean.
    state.counters["texels"] = static_cast<double>(written);
}
BENCHMARK(BM_Stamp256)->Unit(benchmark::kMicrosecond);

void BM_CounterRecount256(benchmark::State& state) {
    // The first argument selects the single-channel texture, the second a reference texture in
    // place of the plain colour: {0, 1} is labelled "RGBA vs texture".
    PaintScene s(state.range(0) == 1);
    if (state.range(1) == 1) s.counter->texture = Solid(256, {90, 90, 100, 255});
    for (auto _ : state) {
        // Nothing paints between passes, so each recount works on the same texels.
        s.counter->Recount();
        benchmark::DoNotOptimize(s.counter->count());
    }
    state.SetLabel(std::string(state.range(0) ? "R8" : "RGBA") +
                   (state.range(1) ? " vs texture" : " vs colour"));
}
BENCHMARK(BM_CounterRecount256)->Args({1, 0})->Args({0, 0})->Args({0, 1})->Unit(benchmark::kMicrosecond);

void BM_RenderCar256(benchmark::State& state) {
    engine::testing::Harness h;
    BuildCar();
    auto* cam = GameObject::Create("ScreenCutCamera")->AddComponent<Camera>();
    cam->transform()->SetPosition({4, 3, 5});
    cam->transform()->LookAt({0, 0.7f, 0});
    cam->fieldOfView = 40;
    cam->targetTexture = std::make_shared<RenderTexture>(256, 256);
    // No frame is stepped between renders, so only Render() is timed, on a scene that stands
    // still.
    for (auto _ : state) cam->Render();
}
BENCHMARK(BM_RenderCar256)->Unit(benchmark::kMicrosecond);

void BM_RaycastFiftyMeshColliders(benchmark::State& state) {
    engine::testing::Harness h;
    for (int i = 0; i < 50; ++i) {
        // A grid of ten columns and five rows at z = 6: i = 23 stands at x = -2.5, y = 2.4.
        auto* go = Part("Part" + std::to_string(i), PanelBox({0.8f, 0.5f, 1.2f}, 4),
                        {static_cast<float>(i % 10) * 1.5f - 7, static_cast<float>(i / 10) * 1.2f, 6}, 16);
        go->transform()->SetEulerAngles({static_cast<float>(i * 7), static_cast<float>(i * 13), 0});
    }
    int i = 0;
    RaycastHit hit;
    for (auto _ : state) {
        // The periods 37 and 23 share no factor, so the directions repeat only after 851 rays. At
        // z = 6, ten units from the origin, the fan covers x from -8 to 8 and y from 0 to 6, a
        // little more than the grid of part centres.
        const float u = static_cast<float>(i % 37) / 36.0f - 0.5f, v = static_cast<float>(i % 23) / 22.0f;
        ++i;
        benchmark::DoNotOptimize(
            Physics::Raycast({0, 2.5f, -4}, {u * 1.6f, v * 0.6f - 0.25f, 1}, hit, 100, 1));
    }
}
BENCHMARK(BM_RaycastFiftyMeshColliders)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
