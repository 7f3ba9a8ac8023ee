/*
 * Checks how GameBdTag marks a building by appending a grey material after the renderer's own, and
 * how the tutorial step in GameData can hold that back. MakeBuilding puts the object together and
 * fills in the tag's fields. A harness step then lets the tag count the materials and, where there
 * is a collider, attach the tap handler. ChangeMaterial and InitMaterial are called only after
 * that step, because they build on the count.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/Harness.h"
#include "game/frame/GameBdTag.h"
#include "game/frame/GameTappedHandler.h"
#include "game/state/GameData.h"

namespace {

// Keeps the building's own material beside the tag, so a test can compare by pointer what is left
// on the renderer.
struct Building {
    GameBdTag* tag;
    engine::MeshRenderer* renderer;
    std::shared_ptr<engine::Material> own;
};

Building MakeBuilding(BuildType type, bool collider) {
    auto* go = engine::GameObject::Create("Building");
    if (collider) go->AddComponent<engine::BoxCollider>();
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    auto own = std::make_shared<engine::Material>();
    renderer->SetSharedMaterials({own});
    auto* tag = go->AddComponent<GameBdTag>();
    tag->buildType = type;
    tag->GrayMaterial = std::make_shared<engine::Material>("Gray");
    return {tag, renderer, own};
}

}  // namespace

TEST(GameBdTagTest, HighlightAppendsTheGreyMaterialOnceAndRemovesIt) {
    engine::testing::Harness h;
    auto b = MakeBuilding(BuildType::CarBarnTag, false);
    h.Step();
    EXPECT_EQ(b.tag->GetComponent<GameTappedHandler>(), nullptr) << "no collider: never tapped";
    // This count is what separates the building's own materials from the appended one.
    EXPECT_EQ(b.tag->InitMaterialCount, 1);

    b.tag->ChangeMaterial();
    // The second call must find the grey material in place; otherwise the list would grow to
    // three.
    b.tag->ChangeMaterial();
    ASSERT_EQ(b.renderer->sharedMaterials().size(), 2u);
    EXPECT_EQ(b.renderer->sharedMaterials()[1], b.tag->GrayMaterial);
    b.tag->InitMaterial();
    EXPECT_EQ(b.renderer->sharedMaterials(), (std::vector<std::shared_ptr<engine::Material>>{b.own}));
}

TEST(GameBdTagTest, ShowroomAndRepairBuildingsFollowTheTutorial) {
    engine::testing::Harness h;
    struct Case {
        BuildType type;
        int step;
        size_t materials;
    };
    // A size of 1 means the highlight was held back. The refit building gets it from step 90001
    // on, the repair building is still without it at 100000, and CurTag has it already at 0.
    const Case cases[] = {
        {BuildType::RefitTag, 90000, 1},
        {BuildType::RefitTag, 90001, 2},
        {BuildType::RepairTag, 100000, 1},
        {BuildType::CurTag, 0, 2},
    };
    for (const auto& c : cases) {
        GameData::CurFtueStep.Set(c.step);
        // Buildings of earlier rows stay in the scene, so each row looks only at its own tag and
        // renderer.
        auto b = MakeBuilding(c.type, true);
        h.Step();
        ASSERT_NE(b.tag->GetComponent<GameTappedHandler>(), nullptr);
        b.tag->ChangeMaterial();
        EXPECT_EQ(b.renderer->sharedMaterials().size(), c.materials)
            << static_cast<int>(c.type) << " " << c.step;
    }
}
