// The body tools' heaviest frames, measured on a built car: the foam wash's busiest frame (four stamps at
// one hit and the thirteen coverage counters of body and wheels recounting together) and a grinding frame
// (three stamps into the body's layers and the body's counter recounting). The frame budget is 1 ms.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/BenchSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/paint/ChangeCounter.h"
#include "engine/paint/DecalPainter.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/testing/Harness.h"
#include "game/operations/CarRustCreater.h"
#include "game/operations/ComPaintHandler.h"
#include "game/repair/GameCarHandler.h"
#include "game/repair/GameUsedCarItem.h"
#include "game/state/CarData.h"
#include "game/state/GameData.h"
#include "game/state/OpeData.h"

namespace {

using bench::Quiet;

// Init runs first and the operation list is replaced afterwards, so the car carries exactly the
// operations in `types`, in that order, whatever Init put there. The harness is stepped until the
// handler reports Inited, so callers can use its paint handlers and textures at once. The returned
// pointer is not owning: the handler belongs to the created car object.
GameCarHandler* Built(engine::testing::Harness& app, std::vector<OpeType> types) {
    auto car = std::make_shared<CarData>();
    car->Type = "1001000";
    car->Init(false);
    car->AllOpeList.clear();
    for (OpeType t : types) {
        auto ope = std::make_shared<OpeData>();
        ope->Type = t;
        // Each operation gets the single position 0 instead of a random one, so every run measures
        // the same car.
        ope->PosList = {0};
        car->AllOpeList.push_back(ope);
    }
    GameCarHandler* h = GameUsedCarItem::Create(nullptr, car, false, 0)->GetComponentInChildren<GameCarHandler>();
    while (!h->Inited()) app.Step();
    return h;
}

// Adds the counter to the handler's own object, so it lives as long as that object. The foam
// benchmark passes no reference texture, the grinding one passes the metal texture it stamps.
engine::ChangeCounter* Counter(ComPaintHandler* h, engine::PaintableTexture* watched,
                               std::shared_ptr<engine::Texture2D> reference) {
    auto* c = h->gameObject()->AddComponent<engine::ChangeCounter>();
    c->paintableTexture = watched;
    c->texture = std::move(reference);
    return c;
}

// A hit on the body's side, where the tools' rays land.
engine::RaycastHit BodyHit(GameCarHandler* h) {
    engine::RaycastHit hit;
    // The ray aims at a point 0.7 above the body's origin, starts 5 units before it on the z axis
    // and runs along +z for at most 50 units. On a miss `collider` stays unset, which both
    // benchmarks test before timing.
    const glm::vec3 target = h->PaintHandlerBody->transform()->position() + glm::vec3(0.0f, 0.7f, 0.0f);
    engine::Physics::Raycast(target + glm::vec3(0.0f, 0.0f, -5.0f), glm::vec3(0.0f, 0.0f, 1.0f), hit, 50.0f, 1);
    return hit;
}

// The car, counters and painters are all made before the loop, so an iteration holds only the four
// stamps and the recounts. The harness is not stepped inside it, so no other frame work enters the
// figure.
void BM_FoamWashBusiestFrame(benchmark::State& state) {
    Quiet quiet;
    engine::testing::Harness app;
    GameData::Instance().InitGame();
    GameCarHandler* h = Built(app, {OpeType::Bubble, OpeType::Water});
    std::vector<engine::ChangeCounter*> counters;
    for (const auto& b : h->BodyHandlers()) counters.push_back(Counter(b.Get(), b->CheckP3dTex.Get(), nullptr));
    // Wheel entries can be empty and are tested first; body entries are used without a test.
    for (auto* w : h->WheelHandlers())
        if (*w) counters.push_back(Counter(w->Get(), (*w)->CheckP3dTex.Get(), nullptr));
    auto* tool = engine::GameObject::Create("Foam");
    std::vector<engine::DecalPainter*> painters;
    const char* slots[] = {"_MainTex", "_BumpMap", "_MetallicGlossMap"};
    for (int i = 0; i < 4; ++i) {
        auto* p = tool->AddComponent<engine::DecalPainter>();
        // Painter i takes the i-th group number. The first three also take the foam material's
        // texture from slot i, while the fourth has no texture and replaces colour. The `i < 3`
        // test also keeps `slots`, which has three entries, within bounds.
        p->group = std::vector<int>{0, 10, 20, 96}[static_cast<size_t>(i)];
        p->radius = 0.25f;
        if (i < 3) {
            p->blend = engine::PaintBlend::ReplaceWithTexture;
            p->texture = h->BubbleMat->GetTexture(slots[i]);
        } else {
            p->blend = engine::PaintBlend::ReplaceColor;
        }
        painters.push_back(p);
    }
    const engine::RaycastHit hit = BodyHit(h);
    // SkipWithError does not leave the function: the lines below still run, but the timed loop
    // makes no iterations and the benchmark is reported as an error.
    if (!hit.collider) state.SkipWithError("the ray misses the car");
    const glm::quat facing = CarRustCreater::LookAlong(-hit.normal);
    for (auto _ : state) {
        for (auto* p : painters) p->HandleHitPoint(false, 0, 1.0f, 0, hit.point, facing);
        // Recount is called directly on each counter, which puts all recounts into the same
        // iteration as the stamps, the worst case for one frame.
        for (auto* c : counters) c->Recount();
    }
    state.counters["counters"] = static_cast<double>(counters.size());
}
BENCHMARK(BM_FoamWashBusiestFrame)->Unit(benchmark::kMicrosecond);

// Differs from the foam case in how stamps find their texture: each painter here has an explicit
// target on the body, not a group number.
void BM_GrindingFrame(benchmark::State& state) {
    Quiet quiet;
    engine::testing::Harness app;
    GameData::Instance().InitGame();
    GameCarHandler* h = Built(app, {OpeType::Rust, OpeType::Scratch});
    ComPaintHandler* body = h->PaintHandlerBody.Get();
    engine::ChangeCounter* counter = Counter(body, body->MainP3dTex.Get(), h->BodyWithMetalTexs.at(0));
    auto* tool = engine::GameObject::Create("Grinder");
    // The order must match BodyWithMetalTexs, because painter i stamps texture i into target i: 0
    // main, 1 normal, 2 metal.
    engine::PaintableTexture* targets[3] = {body->MainP3dTex.Get(), body->NormalP3dTex.Get(), body->MetalP3dTex.Get()};
    std::vector<engine::DecalPainter*> painters;
    for (int i = 0; i < 3; ++i) {
        auto* p = tool->AddComponent<engine::DecalPainter>();
        p->radius = 0.25f;
        p->blend = engine::PaintBlend::ReplaceWithTexture;
        p->texture = h->BodyWithMetalTexs.at(static_cast<size_t>(i));
        p->target = targets[i];
        painters.push_back(p);
    }
    const engine::RaycastHit hit = BodyHit(h);
    // The targets are the body's textures, so a hit on a wheel or another object is refused too.
    // The null test comes first because the second test dereferences the collider.
    if (!hit.collider || hit.collider->gameObject() != body->gameObject()) state.SkipWithError("the ray misses the body");
    const glm::quat facing = CarRustCreater::LookAlong(-hit.normal);
    for (auto _ : state) {
        for (auto* p : painters) p->HandleHitPoint(false, 0, 1.0f, 0, hit.point, facing);
        counter->Recount();
    }
}
BENCHMARK(BM_GrindingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
