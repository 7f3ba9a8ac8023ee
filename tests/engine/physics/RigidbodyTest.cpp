/*
 * Runs rigid bodies through simulated time under gravity and after a velocity change, and checks
 * that a navigation path is a straight line with two corners.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Nav.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/Harness.h"

using namespace engine;

TEST(RigidbodyTest, FallsUnderGravityInFixedStepsUnlessKinematic) {
    engine::testing::Harness h;
    auto* nut = GameObject::Create("Nut")->AddComponent<Rigidbody>();
    nut->transform()->SetPosition({0, 2, 0});
    auto* held = GameObject::Create("Held")->AddComponent<Rigidbody>();
    held->isKinematic = true;
    h.Advance(1.0);  // 50 fixed steps of 0.02 s
    EXPECT_NEAR(nut->velocity.y, -9.81f, 0.05f);
    // Fixed steps differ from the exact fall by about 9.81 * 0.02 / 2 = 0.1, hence the tolerance
    // of 0.15.
    EXPECT_NEAR(nut->transform()->position().y, 2 - 0.5f * 9.81f, 0.15f);
    EXPECT_EQ(held->transform()->position(), glm::vec3(0.0f));

    // Gravity and the speed gained so far are cleared, so the added velocity of 1 alone moves the
    // body: 0.5 units in 0.5 s.
    Physics::SetGravity({0, 0, 0});
    nut->velocity = {0, 0, 0};
    nut->AddForce({1, 0, 0}, ForceMode::VelocityChange);
    const float x0 = nut->transform()->position().x;
    h.Advance(0.5);
    EXPECT_NEAR(nut->transform()->position().x - x0, 0.5f, 0.05f);
}

TEST(NavTest, PathIsTheStraightLine) {
    NavMeshPath path;
    ASSERT_TRUE(Nav::CalculatePath({1, 0, 2}, {5, 0, -3}, Nav::kAllAreas, path));
    EXPECT_EQ(path.corners, (std::vector<glm::vec3>{{1, 0, 2}, {5, 0, -3}}));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    // The same path object is reused, so a failed call must also clear the corners of the earlier
    // success.
    EXPECT_FALSE(Nav::CalculatePath({std::nanf(""), 0, 0}, {1, 1, 1}, Nav::kAllAreas, path));
    EXPECT_TRUE(path.corners.empty());
}
