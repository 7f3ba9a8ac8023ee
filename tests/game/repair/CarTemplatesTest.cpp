// Every car type of the shipped sheet has its model, and a model builds without a warning.

#include <gtest/gtest.h>

#include "engine/core/Format.h"
#include "engine/core/Resources.h"
#include "engine/paint/TexelMap.h"
#include "game/repair/CarBodyShape.h"
#include "game/repair/CarMaterials.h"
#include "game/repair/CarModelMeshes.h"
#include "game/repair/CarTemplates.h"
#include "tests/game/repair/CarTestSupport.h"

namespace {

using car_test::CarApp;

// Each type gets a capture of its own, opened before the spawn, so a line logged while building or
// in InitEngine fails under that type's trace. The lines are read before the car is destroyed.
TEST(CarTemplatesTest, EveryShippedTypeBuildsWithoutAWarning) {
    CarApp app;
    const GameData& data = GameData::Instance();
    // An exact count stops the test here if the sheet did not load, since the loop below would
    // pass on an empty dictionary.
    ASSERT_EQ(data.AllCarConfigurationDic.size(), 33u);
    for (const auto& [type, config] : data.AllCarConfigurationDic) {
        SCOPED_TRACE(type);
        engine::LogCapture log;
        GameCarHandler* h = app.SpawnBuilt(type, car_test::AllDamage());
        ASSERT_NE(h, nullptr);
        EXPECT_TRUE(h->Inited());
        h->InitEngine();
        for (const auto& line : log.Lines()) ADD_FAILURE() << line.text;
        engine::Destroy(h->gameObject());
        // The step after Destroy lets the old car go before the next type is built in the same
        // place.
        app.harness().Step();
    }
}

}  // namespace

namespace {

TEST(CarTemplatesTest, TheShapeTableMatchesTheCarSheet) {
    CarApp app;
    const GameData& data = GameData::Instance();
    // Equal sizes together with the lookup of each sheet type below also rule out a row in the
    // table that the sheet doesn't have.
    EXPECT_EQ(CarBodyShape::Rows().size(), data.AllCarConfigurationDic.size());
    for (const auto& [type, config] : data.AllCarConfigurationDic) {
        SCOPED_TRACE(type);
        const CarModelRow* row = CarBodyShape::Find(type);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->electric, config->CarType == 1);
        // This compares in both directions: an electric car (CarType 1) with an engine registered
        // fails just as a fuel car without one does.
        EXPECT_EQ(engine::Resources::IsRegistered("_Car/Car_" + type + "_Engine"), config->CarType != 1);
        EXPECT_TRUE(engine::Resources::IsRegistered("_Car/Car_" + type + "_Rust_001"));
        for (const std::string suffix : {"", "_1"})
            EXPECT_TRUE(engine::Resources::Load<engine::Texture2D>("_CarTex/" + config->MetalTex + suffix));
        // Every part of the sheet that has a model has one for this type.
        CarData car;
        // The prefab path is asked of a record that has nothing but its type set.
        car.Type = type;
        for (const auto& [id, part] : data.PartDataAllDic) {
            switch (part->Type) {
                // The default branch does the checking, so a part type added later is covered
                // unless it is listed here as having no model.
                case PartType::Color:
                case PartType::Suspension:
                case PartType::Turbine:
                    continue;
                default:
                    EXPECT_TRUE(engine::Resources::IsRegistered(car.GetModelPrefab(*part))) << id;
            }
        }
    }
    EXPECT_TRUE(engine::Resources::IsRegistered("_Refit/Refit_6_000"));
    EXPECT_TRUE(engine::Resources::IsRegistered("_Refit/CreateRoot_Break"));
}

// Faces wind the way their normals point (rays and stamps need both), and the islands of a car's parts
// never share a texel of the atlas they all paint into.
TEST(CarTemplatesTest, PartMeshesFaceOutAndShareTheAtlasWithoutOverlap) {
    for (const CarModelRow& row : CarBodyShape::Rows()) {
        SCOPED_TRACE(row.type);
        const CarModelMeshes& m = CarModelMeshes::For(row);
        std::vector<const engine::Mesh*> parts = {m.body.get(), m.window.get(), m.shelf.get(),
                                                  m.bumper.get()};
        // A car's hood list can hold empty entries, which are left out of the checks.
        for (const auto& hood : m.hood)
            if (hood) parts.push_back(hood.get());
        // One entry per texel of the atlas, holding the index in parts of the mesh that claimed
        // it, or -1 while it is free.
        std::vector<int> owner(CarMaterials::LayerSize * CarMaterials::LayerSize, -1);
        for (size_t p = 0; p < parts.size(); ++p) {
            const engine::Mesh& mesh = *parts[p];
            const auto& v = mesh.vertices();
            const auto& t = mesh.triangles();
            for (size_t k = 0; k + 2 < t.size(); k += 3) {
                // The cross product of two edges gives the side the winding faces. Corners
                // (0,0,0), (1,0,0), (0,1,0) give (0,0,1), which agrees with a normal of (0,0,1);
                // swapping the last two gives (0,0,-1) and a dot product of -1. A triangle without
                // area gives 0 and fails too.
                const glm::vec3 f = glm::cross(v[t[k + 1]] - v[t[k]], v[t[k + 2]] - v[t[k]]);
                ASSERT_GT(glm::dot(f, mesh.normals()[t[k]]), 0.0f) << mesh.name << " triangle " << k / 3;
            }
            // The map must have the size used for owner, because its texel numbers index that
            // array directly.
            auto map = engine::TexelMap::For(mesh, CarMaterials::LayerSize, CarMaterials::LayerSize);
            // A mesh covering almost nothing would pass the overlap check without proving
            // anything.
            EXPECT_GT(map->coveredCount(), 30u) << mesh.name;
            for (int texel : map->texels()) {
                EXPECT_EQ(owner[texel], -1) << mesh.name << " shares a texel with part " << owner[texel];
                owner[texel] = static_cast<int>(p);
            }
        }
        // Dents are looked at by index, so the order of the shapes matters as well as their names.
        for (int dent = 0; dent < CarModelMeshes::DentCount; ++dent)
            EXPECT_EQ(m.body->GetBlendShapeName(dent), "Dent_" + std::to_string(dent));
        EXPECT_EQ(m.bumper->blendShapeCount(), 1);
    }
}

}  // namespace

namespace {

TEST(CarTemplatesTest, UsedCarItemSpawnsTheModelOfTheRecord) {
    CarApp app;
    auto car = CarApp::MakeCar("1015000", {});
    // MakeCar has already set 7; the number must change before Create, since it becomes part of
    // the object's name.
    car->BuyCarNum = 42;
    auto* parent = engine::GameObject::Create("Port");
    GameUsedCarItem* item = GameUsedCarItem::Create(parent->transform(), car, true, 64);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->gameObject()->name(), "Car_1015000_42");
    EXPECT_EQ(item->transform()->parent(), parent->transform());
    EXPECT_EQ(item->m_SelfCarData, car);
    GameCarHandler* h = item->GetComponent<GameCarHandler>();
    EXPECT_EQ(h->SelfData, car);
    EXPECT_TRUE(h->UseSmallTex());
    // Build returns the number of frames stepped, so this pins the model to being ready on the
    // third one, neither sooner nor later.
    EXPECT_EQ(app.Build(h), 3);

    engine::LogCapture log;
    // The item above shares this record, so the type is changed only after its checks are done. An
    // unknown type must give null and log the path that was tried.
    car->Type = "999";
    EXPECT_EQ(GameUsedCarItem::Create(nullptr, car, false, 64), nullptr);
    EXPECT_TRUE(log.Contains("模型预设不存在！_Car/Car_999"));
}

}  // namespace
