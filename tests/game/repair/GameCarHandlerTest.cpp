// The damage look a car model builds from its record's unfinished operations, the layer each finished
// operation reveals, the repaired look at once, and when the model counts as ready.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Resources.h"
#include "engine/paint/TexelMap.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/operations/GameOpeEngineHandler.h"
#include "game/repair/CarBodyShape.h"
#include "game/repair/CarModelMeshes.h"
#include "tests/game/repair/CarTestSupport.h"

namespace {

using car_test::CarApp;
using car_test::Ope;

const char* const kSaloon = "1001000";

std::shared_ptr<engine::Texture2D> Tex(const std::shared_ptr<engine::Material>& m, const char* property) {
    return m ? m->GetTexture(property) : nullptr;
}

bool Same(const engine::Texture2D& a, const engine::Texture2D& b) {
    return a.width() == b.width() && a.height() == b.height() && a.raw() == b.raw();
}

// The three layer textures of a part hold exactly the three textures of `mat`.
void ExpectLayer(ComPaintHandler* h, const std::shared_ptr<engine::Material>& mat) {
    ASSERT_TRUE(h->MainP3dTex && h->NormalP3dTex && h->MetalP3dTex) << h->gameObject()->name();
    EXPECT_TRUE(Same(*h->MainP3dTex->current(), *Tex(mat, "_MainTex"))) << h->gameObject()->name();
    EXPECT_TRUE(Same(*h->NormalP3dTex->current(), *Tex(mat, "_BumpMap"))) << h->gameObject()->name();
    EXPECT_TRUE(Same(*h->MetalP3dTex->current(), *Tex(mat, "_MetallicGlossMap"))) << h->gameObject()->name();
}

std::vector<ComPaintHandler*> AllTargets(GameCarHandler* h) {
    std::vector<ComPaintHandler*> out;
    for (const auto& b : h->BodyHandlers()) out.push_back(b.Get());
    for (auto* w : h->WheelHandlers()) out.push_back(w->Get());
    return out;
}

// Body-space points of the body texels where `tex` differs from the clean layer.
std::vector<glm::vec3> DamagedPoints(GameCarHandler* h, const engine::Texture2D& tex) {
    const auto& mesh = *CarModelMeshes::For(*CarBodyShape::Find(h->SelfData->Type)).body;
    auto map = engine::TexelMap::For(mesh, tex.width(), tex.height());
    const auto& pose = map->PoseFor(mesh, {});
    const auto& clean = *Tex(h->PaintLayerMat, "_MainTex");
    std::vector<glm::vec3> out;
    for (size_t i = 0; i < map->coveredCount(); ++i) {
        const int t = map->texels()[i];
        const auto a = tex.GetPixel32(t % tex.width(), t / tex.width());
        const auto b = clean.GetPixel32(t % tex.width(), t / tex.width());
        if (std::abs(a.a - b.a) > 8) out.push_back(pose.position[i]);
    }
    return out;
}

TEST(GameCarHandlerTest, EveryDamageLayerIsInItsTextures) {
    CarApp app;
    GameCarHandler* h = app.SpawnBuilt(kSaloon, car_test::AllDamage(1));
    ASSERT_TRUE(h && h->Inited());

    // Dirt of the Water operation's variant over body parts and wheels.
    EXPECT_EQ(h->DirtyMat, engine::Resources::Load<engine::Material>("_Car/PaintMat_Dirty_002"));
    const auto targets = AllTargets(h);
    EXPECT_EQ(targets.size(), 13u);  // a saloon has one hood panel
    for (ComPaintHandler* t : targets) ExpectLayer(t, h->DirtyMat);

    // Rust and scratches at damage spot 1 only, each painted on the clean layer.
    ASSERT_EQ(h->BodyWithRustTexs.size(), 3u);
    ASSERT_EQ(h->BodyWithMetalTexs.size(), 3u);
    const CarLayout layout = CarBodyShape::Layout(*CarBodyShape::Find(kSaloon));
    for (const auto* copies : {&h->BodyWithRustTexs, &h->BodyWithMetalTexs}) {
        const auto points = DamagedPoints(h, *(*copies)[0]);
        EXPECT_GT(points.size(), 10u);
        for (const glm::vec3& p : points)
            EXPECT_LT(glm::distance(p, layout.spots[1]), layout.spotRadius * 1.5f);
    }
    EXPECT_FALSE(Same(*h->BodyWithRustTexs[0], *h->BodyWithMetalTexs[0]));

    // Dents and the bumper at full weight; the worn wheel on hub 3 (the wheel change's index 2).
    const auto* body = h->PaintHandlerBody->TargetSmr.Get();
    EXPECT_EQ(body->GetBlendShapeWeight(1), 100.0f);
    EXPECT_EQ(body->GetBlendShapeWeight(0), 0.0f);
    EXPECT_EQ(body->GetBlendShapeWeight(2), 0.0f);
    EXPECT_EQ(h->PaintHandlerBumper->TargetSmr->GetBlendShapeWeight(0), 100.0f);
    const auto hubs = h->WheelHubRoots();
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ((*hubs[i])->transform()->GetChild(0)->name() == "Refit_6_000", i == 2) << i;

    // The rust is the same as on a car that has nothing but the rust.
    const auto rust = h->BodyWithRustTexs;
    app.Remove(h);
    GameCarHandler* rustOnly = app.SpawnBuilt(kSaloon, {{OpeType::Rust, false, 3, {1}}});
    ASSERT_EQ(rustOnly->BodyWithRustTexs.size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(Same(*rustOnly->BodyWithRustTexs[i], *rust[i]));
}

// Each rebuild of the same record after finishing the next operation shows the layer beneath.
TEST(GameCarHandlerTest, FinishingAnOperationShowsTheLayerBeneath) {
    CarApp app;
    auto car = CarApp::MakeCar(kSaloon, {{OpeType::Bubble},
                                         {OpeType::Water, false, 4},
                                         {OpeType::Rust, false, 2, {0}},
                                         {OpeType::Scratch, false, 2, {0}}});
    auto finish = [&](OpeType t) {
        for (auto& o : car->AllOpeList)
            if (o->Type == t) o->IsFinished = true;
    };
    GameCarHandler* last = nullptr;
    auto rebuild = [&] {
        if (last) app.Remove(last);
        GameCarHandler* h = last = app.Spawn(car);
        app.Build(h);
        return h;
    };

    // Foamed but not rinsed: foam, not dirt, all over body and wheels.
    finish(OpeType::Bubble);
    GameCarHandler* h = rebuild();
    EXPECT_EQ(h->DirtyMat, h->BubbleMat);
    for (ComPaintHandler* t : AllTargets(h)) ExpectLayer(t, h->BubbleMat);

    // Rinsed: the rust shows, the rest of the car is clean and the wheels are not paintable.
    finish(OpeType::Water);
    h = rebuild();
    ASSERT_EQ(h->BodyWithRustTexs.size(), 3u);
    EXPECT_TRUE(Same(*h->PaintHandlerBody->MainP3dTex->current(), *h->BodyWithRustTexs[0]));
    EXPECT_TRUE(Same(*h->PaintHandlerHood->MainP3dTex->current(), *Tex(h->PaintLayerMat, "_MainTex")));
    EXPECT_FALSE(h->PaintHandlerWheel_1_1->MainP3dTex);

    // Ground: the scratches show.
    finish(OpeType::Rust);
    h = rebuild();
    EXPECT_TRUE(h->BodyWithRustTexs.empty());
    ASSERT_EQ(h->BodyWithMetalTexs.size(), 3u);
    EXPECT_TRUE(Same(*h->PaintHandlerBody->MainP3dTex->current(), *h->BodyWithMetalTexs[0]));

    // Painted: nothing left to paint but the colour.
    finish(OpeType::Scratch);
    h = rebuild();
    EXPECT_TRUE(h->BodyWithMetalTexs.empty());
    for (const auto& b : h->BodyHandlers()) {
        EXPECT_EQ(b->TargetRender->sharedMaterials().size(), 1u) << b->gameObject()->name();
        EXPECT_FALSE(b->MainP3dTex) << b->gameObject()->name();
    }
    ASSERT_TRUE(h->DecalPH_Body->MainP3dTex);
    EXPECT_EQ(h->DecalPH_Body->MainP3dTex->group, 60);
}

TEST(GameCarHandlerTest, ForceFinishedAllLeavesACleanCar) {
    CarApp app;
    GameCarHandler* h = app.Spawn(CarApp::MakeCar(kSaloon, car_test::AllDamage(2)));
    h->InitEngine();
    app.Build(h);
    h->ForceFinishedAll();

    for (const auto& o : h->SelfData->AllOpeList) EXPECT_TRUE(o->IsFinished) << OpeTypeName(o->Type);
    for (ComPaintHandler* t : AllTargets(h)) ExpectLayer(t, h->PaintLayerMat);
    EXPECT_EQ(h->PaintHandlerBody->TargetSmr->GetBlendShapeWeight(2), 0.0f);
    EXPECT_EQ(h->PaintHandlerBumper->TargetSmr->GetBlendShapeWeight(0), 0.0f);
    const auto hub = h->SelfData->CurPartDic.get("6");
    EXPECT_EQ(h->CreateRoot_WheelHub_3->transform()->GetChild(0)->name(),
              engine::Format("Refit_6_{0:D3}", hub->OrderInt()));
    ASSERT_TRUE(h->EngineHandler);
    EXPECT_FALSE(h->EngineHandler->AntiFreezeCover->gameObject()->activeSelf());
    EXPECT_TRUE(h->EngineHandler->OilChipModels[1]->gameObject()->activeSelf());
    EXPECT_FALSE(h->EngineHandler->OilChipModels[0]->gameObject()->activeSelf());
    EXPECT_NEAR(h->EngineHandler->OilChipModels[1]->localPosition().z, 0.1838f, 1e-5f);
}

TEST(GameCarHandlerTest, ASkippedWheelChangeFitsANewWheelWhateverTheRecordHolds) {
    // The record's installed hub, else the type's default hub, else the plain wheel: the worn wheel of
    // the remaining change never stays on a skipped car.
    struct Case {
        const char* name;
        bool installed, byDefault;
    };
    for (const Case c : {Case{"installed hub", true, true}, Case{"default hub only", false, true},
                         Case{"no hub", false, false}}) {
        SCOPED_TRACE(c.name);
        CarApp app;
        auto car = CarApp::MakeCar(kSaloon, {{OpeType::ChangeWheel, false, 2}});
        const auto defaultHub = car->DefaultPartDic.get("6");
        ASSERT_TRUE(defaultHub);
        std::shared_ptr<PartData> other;
        for (const auto& [id, part] : GameData::Instance().PartDataAllDic)
            if (part && part->Group == defaultHub->Group && part->OrderInt() != defaultHub->OrderInt() &&
                part->OrderInt() != 0)
                other = part;
        ASSERT_TRUE(other);
        if (c.installed) car->CurPartDic.set("6", other);
        else car->CurPartDic.erase("6");
        if (!c.byDefault) car->DefaultPartDic.erase("6");
        GameCarHandler* h = app.Spawn(car);
        app.Build(h);
        engine::Transform* hub = h->CreateRoot_WheelHub_3->transform();
        const engine::Transform* worn = hub->childCount() > 0 ? hub->GetChild(0) : nullptr;
        h->ForceFinishedAll();
        app.harness().Step();
        ASSERT_EQ(hub->childCount(), 1);
        EXPECT_NE(hub->GetChild(0), worn);
        const int order = c.installed ? other->OrderInt() : c.byDefault ? defaultHub->OrderInt() : 0;
        EXPECT_EQ(hub->GetChild(0)->name(), engine::Format("Refit_6_{0:D3}", order));
        EXPECT_TRUE(car->AllOpeList[0]->IsFinished);
    }
}

// A component that starts building a car in its first Update, so the frame of InitCar is a real frame.
class StartsCar : public engine::Component {
public:
    std::shared_ptr<CarData> car;
    engine::Ref<GameCarHandler> handler;
    void Update() override {
        if (car && handler && !handler->SelfData) handler->InitCar(car, false, 64);
    }
};

TEST(GameCarHandlerTest, InitedOnlyAfterTheLastPreparationStep) {
    struct Case {
        std::vector<Ope> opes;
        int frames;  // the frame after the InitCar frame in which Inited turns true
    };
    // Quickest: step 1, then the dents and colour, then ready. Each layer adds its frames: scratches 2 and
    // one a copy, rust a wait, 3 and one a copy, dirt a wait and 1.
    const Case cases[] = {
        {{}, 2},
        {{{OpeType::SheetMetal, false, 1, {0}}, {OpeType::Scratch, true, 1, {0}}}, 2},
        {{{OpeType::Water}}, 4},
        {{{OpeType::Scratch, false, 1, {0}}}, 7},
        {car_test::AllDamage(), 16},
    };
    for (const Case& c : cases) {
        CarApp app;
        auto car = CarApp::MakeCar(kSaloon, c.opes);
        auto prefab = engine::Resources::Load<engine::Template>("_Car/Car_1001000");
        engine::GameObject* go = engine::Instantiate(prefab);
        auto* starter = go->AddComponent<StartsCar>();
        starter->handler = go->GetComponent<GameCarHandler>();
        app.harness().Step();  // the starter's Start
        starter->car = car;
        int readyAt = -1;
        for (int frame = 0; frame <= 30 && readyAt < 0; ++frame) {
            app.harness().Step();
            if (starter->handler->Inited()) readyAt = frame;
        }
        EXPECT_EQ(readyAt, c.frames) << c.opes.size();
    }
}

}  // namespace
