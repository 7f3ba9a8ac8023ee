/*
 * Checks curve evaluation against values worked out by hand: inside segments, outside the keys,
 * across steps and under the wrap modes. Keys are written as time, value, incoming tangent and
 * outgoing tangent.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/anim/AnimationCurve.h"

using namespace engine;

TEST(AnimationCurveTest, EvaluatesHermiteSegmentsAndClampsOutside) {
    AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 10);
    // With flat tangents a segment follows 3t² - 2t³, so at 0.25 it gives 0.1875 - 0.03125 =
    // 0.15625.
    AnimationCurve smooth = AnimationCurve::EaseInOut(0, 0, 1, 1);
    AnimationCurve bump({{0, 0, 0, 4}, {0.5f, 1, 0, 0}, {1, 0, -4, 0}});
    struct Case {
        const AnimationCurve* curve;
        float t, want;
    } cases[] = {
        {&line, 0.5f, 2.5f},   {&line, 2.0f, 10.0f},       {&line, -1.0f, 0.0f},  {&line, 5.0f, 10.0f},
        {&smooth, 0.5f, 0.5f}, {&smooth, 0.25f, 0.15625f}, {&bump, 0.25f, 0.75f},  // 0.5 + tangent 4 x 0.5 s
                                                                                   // x 0.125
        {&bump, 0.5f, 1.0f},   {&bump, 0.75f, 0.75f},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.curve->Evaluate(c.t), c.want, 1e-5f) << c.t;

    EXPECT_EQ(AnimationCurve().Evaluate(3.0f), 0.0f);
    EXPECT_EQ(AnimationCurve({{1, 7, 0, 0}}).Evaluate(-3.0f), 7.0f);
}

TEST(AnimationCurveTest, StepsOnInfiniteTangentsAndWraps) {
    const float inf = std::numeric_limits<float>::infinity();
    // An infinite tangent holds the left key's value right up to the next key, so 0.99 still gives
    // 1.
    AnimationCurve step({{0, 1, 0, inf}, {1, 5, inf, 0}});
    EXPECT_EQ(step.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(step.Evaluate(1.0f), 5.0f);

    AnimationCurve saw = AnimationCurve::Linear(0, 0, 1, 1);
    saw.postWrapMode = WrapMode::Loop;
    EXPECT_NEAR(saw.Evaluate(2.25f), 0.25f, 1e-5f);
    saw.postWrapMode = WrapMode::PingPong;
    // PingPong runs back after the end: 1.25 is 0.25 past it, so it reads 1 - 0.25 = 0.75.
    EXPECT_NEAR(saw.Evaluate(1.25f), 0.75f, 1e-5f);

    AnimationCurve built;
    built.AddKey(1.0f, 2.0f);
    // The result is the new key's index, 0 because the earlier time sorts first.
    EXPECT_EQ(built.AddKey(0.0f, 0.0f), 0);  // kept in time order
    EXPECT_EQ(built.length(), 2);
    EXPECT_EQ(built.keys().front().time, 0.0f);
}
