// Paths walked by arc length: the corner filter, points along the path and the ground snap.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/Harness.h"
#include "game/frame/GamePathData.h"
#include "game/frame/JubBezierPath.h"

TEST(GamePathData, AStepAroundACornerLosesItsCornerPointAndLengthsAdd) {
    // Along z, a detour point, then along x at the height of the turn.
    GamePathData path({{0, 0, 0}, {0, 0, 2}, {1, 5, 3}, {3, 0, 2}});
    EXPECT_EQ(path.RecordlVecs.size(), 4u);
    ASSERT_EQ(path.CurPathVecs.size(), 3u);
    EXPECT_EQ(path.CurPathVecs[2], glm::vec3(3, 0, 2));
    EXPECT_FLOAT_EQ(path.PathLength, 2.0f + 3.0f);
    EXPECT_EQ(path.LengthArray.back(), 0.0f) << "the last entry stays 0";
}

TEST(GamePathData, PointsAlongThePathAndBeyondItsEnd) {
    GamePathData path({{0, 0, 0}, {4, 0, 0}, {4, 0, 4}});
    struct Case {
        float d;
        glm::vec3 at;
    };
    // Distance 6 uses up the first side of 4 and goes 2 into the second, giving (4, 0, 2). Past
    // the full length of 8 the answer is the zero vector, not the end point.
    const Case cases[] = {{0, {0, 0, 0}}, {2, {2, 0, 0}}, {4, {4, 0, 0}}, {6, {4, 0, 2}}, {8, {4, 0, 4}}, {9, {0, 0, 0}}};
    for (const auto& c : cases) EXPECT_EQ(path.GetPoint(c.d), c.at) << c.d;
    GamePathData one({{1, 1, 1}});
    // One point makes no segment, so even distance 0 gives zero and not the point itself.
    EXPECT_EQ(one.GetPoint(0), glm::vec3(0.0f));
    GamePathData repeated({{0, 0, 0}, {0, 0, 0}, {2, 0, 0}});
    EXPECT_FALSE(std::isnan(repeated.GetPoint(0).x)) << "a repeated point divides by nothing";
}

TEST(GamePathData, WalkingSnapsOntoGroundOfItsLayerOnly) {
    engine::testing::Harness h;
    auto* other = engine::GameObject::Create("Other");
    other->AddComponent<engine::BoxCollider>()->size = {10, 0.1f, 10};
    other->transform()->SetPosition({0, 1, 0});
    GamePathData path({{0, 3, 0}, {10, 3, 0}});
    EXPECT_FLOAT_EQ(path.MoveBySpeed(1).y, 3.0f) << "ground of another layer is ignored";
    other->SetLayer(9);
    // The box is 0.1 high around y = 1, so its top is at 1.05.
    EXPECT_NEAR(path.MoveBySpeed(1).y, 1.05f + GamePathData::SnapLift, 1e-4f);
    // Both calls moved on by 1, with or without ground below.
    EXPECT_FLOAT_EQ(path.CurLength, 2.0f);
    path.MoveBySpeed(100);
    EXPECT_TRUE(path.IsArriveEnd());
}

TEST(JubBezierPath, TheCurvePassesThroughItsPointsAndAClosedListWraps) {
    const std::vector<glm::vec3> p = {{0, 0, 0}, {1, 0, 0}, {2, 1, 0}};
    // One extra control point at each end: 3 + 2.
    EXPECT_EQ(JubBezierPath::PathControlPointGenerator(p).size(), 5u);
    EXPECT_EQ(JubBezierPath::InterpPoint(p, 0), p[0]);
    EXPECT_EQ(JubBezierPath::InterpPoint(p, 1), p[2]);
    const std::vector<glm::vec3> closed = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 0}};
    const auto c = JubBezierPath::PathControlPointGenerator(closed);
    // In a closed list the extra front point repeats the last point before the closing one, and
    // the extra back point repeats the second.
    EXPECT_EQ(c.front(), c[3]);
    EXPECT_EQ(c.back(), c[2]);
    EXPECT_FLOAT_EQ(JubBezierPath::ParabolicPointsByAngle(0, 45, 3, 9.8f), 0.0f);
}
