// The damage rig stamps each listed spot into the part its ray hits, pairing its painters with the part's
// textures by group number written as text, and reports each painted part once.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/paint/DecalPainter.h"
#include "engine/paint/PaintableMesh.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/testing/Harness.h"
#include "game/frame/GameManager.h"
#include "game/operations/CarRustCreater.h"
#include "game/operations/CarTempRustCreator.h"

namespace {

using engine::Color32;

std::shared_ptr<engine::Texture2D> Solid(Color32 c, engine::TextureFormat f = engine::TextureFormat::RGBA32) {
    auto t = std::make_shared<engine::Texture2D>(32, 32, f);
    t->Fill(c);
    return t;
}

struct Scene {
    engine::testing::Harness app;
    engine::GameObject* part = nullptr;
    std::vector<engine::PaintableTexture*> textures;  // groups 0, 10, 20, 96
    engine::GameObject* rig = nullptr;
    CarRustCreater* creater = nullptr;

    Scene() {
        auto mesh = engine::Primitives::Box({2, 2, 0.2f});
        part = engine::GameObject::Create("Panel");
        part->AddComponent<engine::MeshFilter>()->sharedMesh = mesh;
        auto* r = part->AddComponent<engine::MeshRenderer>();
        auto mat = std::make_shared<engine::Material>();
        const char* props[] = {"_MainTex", "_BumpMap", "_MetallicGlossMap", "_DetailNormalMap"};
        for (const char* p : props) mat->SetTexture(p, Solid({0, 0, 0, 0}));
        r->SetSharedMaterial(mat);
        part->AddComponent<engine::MeshCollider>()->sharedMesh = mesh;
        part->AddComponent<engine::PaintableMesh>();
        // Added out of order: pairing must follow the group text, not the component order.
        const std::pair<const char*, int> binds[] = {
            {props[3], 96}, {props[2], 20}, {props[0], 0}, {props[1], 10}};
        for (const auto& [prop, group] : binds) {
            auto* t = part->AddComponent<engine::PaintableTexture>();
            t->property = prop;
            t->group = group;
        }
        textures = part->GetComponents<engine::PaintableTexture>();
        CarRustCreater::SortByGroupText(textures);

        rig = engine::GameObject::Create("Rig");
        creater = rig->AddComponent<CarRustCreater>();
        auto paint = std::make_shared<engine::Material>();
        paint->SetTexture("_MainTex", Solid({255, 0, 0, 255}));
        paint->SetTexture("_BumpMap", Solid({0, 255, 0, 255}));
        paint->SetTexture("_MetallicGlossMap", Solid({0, 0, 255, 255}));
        creater->PaintToMat = paint;
    }
    // An aimed node in front of the panel at height y, looking at it (or away).
    engine::GameObject* Aim(const std::string& name, float y, bool atPanel = true) {
        auto* node = engine::GameObject::Create(name, rig->transform());
        node->transform()->SetPosition({0, y, -3});
        if (!atPanel) node->transform()->SetLocalEulerAngles({0, 180, 0});
        for (int group : {20, 0, 10}) {
            auto* d = node->AddComponent<engine::DecalPainter>();
            d->group = group;
            d->radius = 0.2f;
        }
        return node;
    }
    int Painted(size_t texture) const {
        int n = 0;
        for (const auto& c : textures[texture]->current()->GetPixels32()) n += c.a > 0;
        return n;
    }
};

TEST(CarRustCreaterTest, PaintsListedSpotsIntoTheirTexturesByGroupText) {
    Scene s;
    s.Aim("B_decal_", 0.5f);
    s.Aim("A_decal_", -0.5f);
    s.Aim("C_decal_", 0.0f, false);
    engine::GameObject::Create("Z_position_", s.rig->transform());
    engine::GameObject::Create("A_position_", s.rig->transform());
    s.creater->PosList = {0, 1, 2, 7};
    s.creater->CreateRust();

    ASSERT_EQ(s.creater->PaintTools.size(), 3u);
    EXPECT_EQ(s.creater->PaintTools[0]->name(), "A_decal_");
    EXPECT_EQ(s.creater->PaintCameras[0]->name(), "A_position_");
    // Both spots that reach the panel report it once; the one looking away paints nothing.
    ASSERT_EQ(s.creater->PaintModels.size(), 1u);
    EXPECT_EQ(s.creater->PaintModels[0].Get(), s.part->transform());
    const Color32 expected[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_GT(s.Painted(i), 0) << s.textures[i]->group;
        for (const auto& c : s.textures[i]->current()->GetPixels32())
            if (c.a == 255) {
                EXPECT_EQ(c, expected[i]) << s.textures[i]->group;
            }
    }
    EXPECT_EQ(s.Painted(3), 0);  // the check texture is no damage layer
}

TEST(CarRustCreaterTest, UnlistedSpotsAndAnEmptyListPaintNothing) {
    Scene s;
    s.Aim("A_decal_", 0.0f);
    s.creater->PosList = {};
    s.creater->CreateRust();
    EXPECT_TRUE(s.creater->PaintModels.empty());
    s.creater->PosList = {1};
    s.creater->CreateRust();
    EXPECT_TRUE(s.creater->PaintModels.empty());
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(s.Painted(i), 0);
}

}  // namespace

namespace {

// A test rig: its direct children aim at the panel and stamp their own decals, only in a scene opened on
// its own.
TEST(CarRustCreaterTest, ATestRigPaintsAtStartOnlyOutsideTheScenesLoader) {
    for (int lastScene : {-1, 2}) {
        SCOPED_TRACE(lastScene);
        Scene s;
        GameManager::LastSceneIndex = lastScene;
        auto* rig = engine::GameObject::Create("TestRig");
        auto* temp = rig->AddComponent<CarTempRustCreator>();
        temp->OnlyForTest = true;
        for (float y : {0.5f, -0.5f}) {
            auto* aim = engine::GameObject::Create("Aim", rig->transform());
            aim->transform()->SetPosition({0, y, -3});
            auto* d = aim->AddComponent<engine::DecalPainter>();
            d->radius = 0.2f;
            d->texture = Solid({255, 0, 0, 255});
        }
        s.app.Step(2);
        EXPECT_EQ(temp->PaintModels.size(), lastScene < 0 ? 1u : 0u);
        EXPECT_EQ(s.Painted(0) > 0, lastScene < 0);
        GameManager::LastSceneIndex = -1;
    }
}

}  // namespace
