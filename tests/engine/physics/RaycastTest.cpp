/*
 * Casts rays and line segments at box, sphere, capsule and mesh colliders and checks which is hit,
 * where and with what normal. Each test places its colliders first, then queries the static
 * Physics calls, which fill a RaycastHit and return whether anything was struck. Layers, triggers,
 * disabled colliders, flat and rotated boxes, unusable rays and texture coordinates are covered in
 * turn. Transform, layer and size changes made after a collider is added must show in the next
 * cast, with no step in between.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Primitives.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

void ExpectNear(const glm::vec3& a, const glm::vec3& e, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, e.x, tol);
    EXPECT_NEAR(a.y, e.y, tol);
    EXPECT_NEAR(a.z, e.z, tol);
}

class RaycastTest : public ::testing::Test {
protected:
    // `size` is the full edge length, not half of it: a size of 2 at z = 10 puts the near face at
    // z = 9.
    BoxCollider* Box(const std::string& name, const glm::vec3& pos, const glm::vec3& size, int layer = 0) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition(pos);
        go->SetLayer(layer);
        auto* c = go->AddComponent<BoxCollider>();
        c->size = size;
        return c;
    }
    engine::testing::Harness h;
};

}  // namespace

TEST_F(RaycastTest, NearestOfSeveralShapesWithPointNormalAndDistance) {
    Box("FarBox", {0, 0, 10}, {2, 2, 2});
    auto* sphere = GameObject::Create("Sphere")->AddComponent<SphereCollider>();
    sphere->transform()->SetPosition({0, 0, 6});
    auto* capsule = GameObject::Create("Capsule")->AddComponent<CapsuleCollider>();
    capsule->transform()->SetPosition({0, 0, 3});
    capsule->direction = 0;  // lying across the ray

    RaycastHit hit;
    // The capsule's default radius of 0.5 puts its near side at 3 - 0.5 = 2.5, ahead of the sphere
    // at 5.5 and the box at 9.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, capsule);
    EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);
    ExpectNear(hit.normal, {0, 0, -1});
    EXPECT_EQ(hit.transform(), capsule->transform());

    // Results come nearest first; the objects were created in the opposite order, so creation
    // order would fail here.
    const auto all = Physics::RaycastAll(Ray({0, 0, 0}, {0, 0, 1}));
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1].collider, sphere);
    ExpectNear(all[1].point, {0, 0, 5.5f});
    ExpectNear(all[2].point, {0, 0, 9});
    ExpectNear(all[2].normal, {0, 0, -1});

    // The segment starts behind the capsule, which ends at z = 3.5. The shorter one below stops at
    // 5, before the sphere, and the last ray's limit of 2 falls short of the capsule.
    ASSERT_TRUE(Physics::Linecast({0, 0, 4}, {0, 0, 12}, hit));
    EXPECT_EQ(hit.collider, sphere);
    EXPECT_FALSE(Physics::Linecast({0, 0, 4}, {0, 0, 5}, hit));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 2.0f));
}

TEST_F(RaycastTest, LayerMasksTriggersAndSkippedColliders) {
    auto* floor = Box("Floor", {0, 0, 5}, {4, 4, 0.1f}, 0);
    auto* clamp = Box("Clamp", {0, 0, 4}, {1, 1, 0.1f}, 15);
    auto* plane = Box("PlaneCollider", {0, 0, 3}, {10, 10, 0.001f}, 1);
    // Triggers are hit like solid colliders, so the plane, nearest at z = 3, wins whenever the
    // mask includes its layer.
    plane->isTrigger = true;
    RaycastHit hit;
    struct Case {
        int mask;
        Collider* expected;
    };
    // Bit n of the mask selects layer n: 0x8000 is 1 << 15, the clamp's layer, and 1 << 3 matches
    // nothing here.
    const Case cases[] = {
        {1, floor}, {0x8000, clamp}, {2, plane}, {Physics::kAllLayers, plane}, {1 << 3, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mask);
        const bool found = Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, c.mask);
        EXPECT_EQ(found, c.expected != nullptr);
        if (found) {
            EXPECT_EQ(hit.collider, c.expected);
        }
    }
    // Disabling the component and deactivating its object both take a collider out of the cast, so
    // the next one behind is found. A mask of -1 has every bit set, so layers play no part.
    plane->SetEnabled(false);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, -1));
    EXPECT_EQ(hit.collider, clamp);
    clamp->gameObject()->SetActive(false);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, -1));
    EXPECT_EQ(hit.collider, floor);
    floor->gameObject()->SetLayer(Physics::kIgnoreRaycastLayer);  // not in the default mask
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
}

TEST_F(RaycastTest, ZeroThicknessBoxesAreHitFromEitherSide) {
    const glm::vec3 sizes[] = {{10, 0, 10}, {100, 0, 100}, {10, 0.001f, 10}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(size.y);
        auto* plate = Box("DragCollider", {1, 0.29f, -2}, size, 16);
        plate->isTrigger = true;
        RaycastHit hit;
        // The direction is not unit length. The ray drops 4.71 to the plate and lands near x =
        // 2.06, z = -0.53, within all three sizes. Mask 0x10000 is layer 16.
        ASSERT_TRUE(Physics::Raycast(Ray({3, 5, -1}, {-0.2f, -1, 0.1f}), hit, 100, 0x10000));
        // With zero thickness, top and bottom lie at the same height, so the side the ray comes
        // from must decide the normal.
        EXPECT_NEAR(hit.point.y, 0.29f + size.y / 2, 1e-5f);
        ExpectNear(hit.normal, {0, 1, 0});
        ASSERT_TRUE(Physics::Raycast(Ray({3, -5, -1}, {0, 1, 0}), hit, 100, 0x10000));
        ExpectNear(hit.normal, {0, -1, 0});
        // The plate is behind this ray, and a hit at a negative distance does not count.
        EXPECT_FALSE(Physics::Raycast(Ray({3, 5, -1}, {0, 1, 0}), hit, 100, 0x10000));
        // Immediate, because a plate left for a later step would still be in the way in the next
        // round.
        DestroyImmediate(plate->gameObject());
    }
}

TEST_F(RaycastTest, RotatedAndScaledBoxesAndRaysFromInside) {
    auto* box = Box("Box", {0, 0, 5}, {1, 1, 1});
    box->transform()->SetEulerAngles({0, 45, 0});
    box->transform()->SetLocalScale({2, 1, 2});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    // Scale 2 makes the half width 1, and the 45 degree turn brings a corner sqrt(2) closer: 5 -
    // 1.414 = 3.586.
    EXPECT_NEAR(hit.distance, 5 - std::sqrt(2.0f), 1e-4f);  // the corner of the turned box points at us
    // A ray that starts inside a box does not hit that box.
    EXPECT_FALSE(Physics::Raycast({0, 0, 5}, {0, 0, 1}, hit));
}

TEST_F(RaycastTest, BadRaysHitNothing) {
    Box("Box", {0, 0, 5}, {1, 1, 1});
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, hit));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, -1.0f));
    // Comparisons with NaN are false, so a plain "too far" test would let this limit through.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, std::nanf("")));
    EXPECT_TRUE(Physics::RaycastAll(Ray({0, 0, 0}, {0, 0, 0})).empty());
    // Equal end points leave no direction to cast along.
    EXPECT_FALSE(Physics::Linecast({1, 1, 1}, {1, 1, 1}, hit));
}

TEST_F(RaycastTest, MeshHitsGiveTheTextureCoordinateOnTheFrontOnly) {
    auto* go = GameObject::Create("Part");
    go->transform()->SetPosition({0, 0, 3});
    go->transform()->SetLocalScale({4, 2, 1});
    auto* mc = go->AddComponent<MeshCollider>();
    mc->sharedMesh = Primitives::Quad();  // faces -Z, UV 0..1 over the quad
    struct Case {
        glm::vec2 at, uv;
    };
    // The quad is 4 x 2 after scaling, so u = x / 4 + 0.5 and v = y / 2 + 0.5: (-1.5, 0.5) gives
    // (0.125, 0.75).
    const Case cases[] = {
        {{0, 0}, {0.5f, 0.5f}}, {{-1.5f, 0.5f}, {0.125f, 0.75f}}, {{1.9f, -0.9f}, {0.975f, 0.05f}}};
    for (const auto& c : cases) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({c.at.x, c.at.y, 0}, {0, 0, 1}, hit));
        EXPECT_EQ(hit.collider, mc);
        EXPECT_NEAR(hit.textureCoord.x, c.uv.x, 1e-5f);
        EXPECT_NEAR(hit.textureCoord.y, c.uv.y, 1e-5f);
        EXPECT_NEAR(hit.distance, 3, 1e-5f);
        ExpectNear(hit.normal, {0, 0, -1});
        EXPECT_GE(hit.triangleIndex, 0);
    }
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0, 0, 6}, {0, 0, -1}, hit));  // the back of the quad
    auto box = Primitives::Box({1, 1, 1});
    // The collider has to pick up the new mesh and scale. The box's top is then at y = 0.5; with
    // the old scale it would be at 1.
    mc->sharedMesh = box;
    mc->transform()->SetLocalScale({1, 1, 1});
    ASSERT_TRUE(Physics::Raycast({0.2f, 5, 3.1f}, {0, -1, 0}, hit));
    ExpectNear(hit.point, {0.2f, 0.5f, 3.1f});
    ExpectNear(hit.normal, {0, 1, 0});
}
