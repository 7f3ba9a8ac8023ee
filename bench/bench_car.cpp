// One car model: all frames of its preparation together (a worn car with every damage layer, a clean
// one, and the first model of a type, which also makes its meshes), and the memory one built model holds
// in textures and meshes.

#include <benchmark/benchmark.h>

#include <memory>
#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Harness.h"
#include "game/repair/CarBodyShape.h"
#include "game/repair/GameCarHandler.h"
#include "game/repair/GameCarViewer.h"
#include "game/repair/GameUsedCarItem.h"
#include "game/state/CarData.h"
#include "game/state/GameData.h"

namespace {

struct Quiet {
    Quiet() { engine::logging::SetEcho(false); }
    ~Quiet() { engine::logging::SetEcho(true); }
};

GameCarHandler* BuildOne(engine::testing::Harness& app, const std::string& type, bool worn) {
    auto car = GameCarViewer::WornCar(type, false);
    if (!worn)
        for (auto& ope : car->AllOpeList) ope->IsFinished = true;
    GameCarHandler* h =
        GameUsedCarItem::Create(nullptr, car, false, 64)->GetComponentInChildren<GameCarHandler>();
    h->InitEngine();
    while (!h->Inited()) app.Step();
    return h;
}

void BuildLoop(benchmark::State& state, bool worn) {
    Quiet quiet;
    engine::testing::Harness app;
    GameData::Instance().InitGame();
    engine::Destroy(BuildOne(app, "1001000", worn)->gameObject());
    app.Step();
    for (auto _ : state) {
        GameCarHandler* h = BuildOne(app, "1001000", worn);
        state.PauseTiming();
        engine::Destroy(h->gameObject());
        app.Step();
        state.ResumeTiming();
    }
}

void BM_BuildWornCar(benchmark::State& state) {
    BuildLoop(state, true);
}
BENCHMARK(BM_BuildWornCar)->Unit(benchmark::kMillisecond);

void BM_BuildCleanCar(benchmark::State& state) {
    BuildLoop(state, false);
}
BENCHMARK(BM_BuildCleanCar)->Unit(benchmark::kMillisecond);

// Every type once: the first model of a type also makes the type's meshes and their texel maps.
void BM_FirstModelOfEachType(benchmark::State& state) {
    Quiet quiet;
    engine::testing::Harness app;
    GameData::Instance().InitGame();
    for (auto _ : state) {
        for (const CarModelRow& row : CarBodyShape::Rows()) {
            engine::Destroy(BuildOne(app, row.type, true)->gameObject());
            app.Step();
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(CarBodyShape::Rows().size()));
}
BENCHMARK(BM_FirstModelOfEachType)->Unit(benchmark::kMillisecond)->Iterations(1);

double Bytes(const engine::Texture2D& t) {
    return static_cast<double>(t.raw().size());
}

double Bytes(const engine::Mesh& m) {
    double b = static_cast<double>(m.vertices().size() * sizeof(glm::vec3) * 2 +
                                   m.uv().size() * sizeof(glm::vec2) + m.triangles().size() * sizeof(int));
    for (int i = 0; i < m.blendShapeCount(); ++i)
        b += static_cast<double>(m.blendShape(i).deltaVertices.size() * sizeof(glm::vec3));
    return b;
}

// Every texture and mesh the built model reaches: its paintable buffers, the readable copies, the colour
// base and the textures of its materials (shared ones counted too), and its meshes.
void BM_WornCarMemory(benchmark::State& state) {
    Quiet quiet;
    engine::testing::Harness app;
    GameData::Instance().InitGame();
    GameCarHandler* h = BuildOne(app, "1001000", true);
    double textures = 0, meshes = 0;
    for (auto _ : state) {
        std::set<const engine::Texture2D*> seen;
        std::set<const engine::Mesh*> seenMeshes;
        auto add = [&](const std::shared_ptr<engine::Texture2D>& t) {
            if (t && seen.insert(t.get()).second) textures += Bytes(*t);
        };
        textures = meshes = 0;
        for (auto* p : h->gameObject()->GetComponentsInChildren<engine::PaintableTexture>(true))
            add(p->current());
        for (auto* r : h->gameObject()->GetComponentsInChildren<engine::Renderer>(true)) {
            for (const auto& m : r->sharedMaterials())
                if (m)
                    for (const auto& name : m->GetTexturePropertyNames()) add(m->GetTexture(name));
            if (auto mesh = r->DrawnMesh(); mesh && seenMeshes.insert(mesh.get()).second)
                meshes += Bytes(*mesh);
        }
        for (const auto* list : {&h->BodyWithMetalTexs, &h->BodyWithRustTexs})
            for (const auto& t : *list) add(t);
        add(h->BodyBaseTex);
        add(h->BodyBaseTex_Create);
        benchmark::DoNotOptimize(textures);
    }
    state.counters["texture_MiB"] = textures / (1024.0 * 1024.0);
    state.counters["mesh_MiB"] = meshes / (1024.0 * 1024.0);
}
BENCHMARK(BM_WornCarMemory)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
