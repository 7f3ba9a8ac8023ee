/*
 * Pins the easing curves by value, by end points and by name. A table checks single points, a loop
 * runs over the enum for what the curves share, and name parsing is tested in both directions.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/tween/Ease.h"

using namespace engine;

// The expected values follow from the curve formulas: OutExpo at 0.5 is 1 - 2^-5 = 0.96875, and
// InOutCubic at 0.75 is 1 - 0.5^3 / 2 = 0.9375.
TEST(EaseTest, ValuesAtFixedPoints) {
    struct Case {
        Ease ease;
        float t, want;
    } cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::InSine, 0.5f, 0.29289322f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::InOutCirc, 0.25f, 0.0669873f},
        {Ease::InBack, 0.5f, -0.0876975f},  // below the start: the wind-up
        {Ease::OutBack, 0.5f, 1.0876975f},  // past the end: the overshoot
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::OutBounce, 0.5f, 0.765625f},
    };
    for (const auto& c : cases) EXPECT_NEAR(Evaluate(c.ease, c.t), c.want, 1e-5f) << EaseName(c.ease);
}

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOneButShakeComesBack) {
    // Shake serves as the upper bound, so an ease placed after it in the enum would not be visited
    // here.
    for (int i = 0; i <= static_cast<int>(Ease::Shake); ++i) {
        auto e = static_cast<Ease>(i);
        EXPECT_NEAR(Evaluate(e, 0.0f), 0.0f, 1e-5f) << EaseName(e);
        EXPECT_NEAR(Evaluate(e, 1.0f), e == Ease::Shake ? 0.0f : 1.0f, 1e-5f) << EaseName(e);
        EXPECT_EQ(EaseFromName(EaseName(e)), e);
    }
    // The back curves leave the 0 to 1 range between their ends, so 101 samples look for the
    // extremes, which lie near 1.1 and -0.1.
    float peak = 0, low = 0;
    for (int k = 0; k <= 100; ++k) {
        peak = std::max(peak, Evaluate(Ease::OutBack, k / 100.0f));
        low = std::min(low, Evaluate(Ease::InBack, k / 100.0f));
    }
    EXPECT_GT(peak, 1.09f);
    EXPECT_LT(low, -0.09f);
    EXPECT_GT(Evaluate(Ease::Shake, 0.1f), 0.5f);  // a real swing, not a flutter
}

TEST(EaseTest, NamesReadInEitherSpelling) {
    EXPECT_EQ(EaseFromName("easeInQuad"), Ease::InQuad);
    EXPECT_EQ(EaseFromName("ease-out-quad"), Ease::OutQuad);
    EXPECT_EQ(EaseFromName("OutBack"), Ease::OutBack);
    EXPECT_EQ(EaseFromName("linear"), Ease::Linear);
    // An unknown name gives an empty optional, not a default ease.
    EXPECT_EQ(EaseFromName("sideways"), std::nullopt);
}
