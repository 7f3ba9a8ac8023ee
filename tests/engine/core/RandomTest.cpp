/*
 * Pins down the seeded generator: equal seeds give equal sequences, integer ranges leave out their
 * upper end, and float ranges stay within both ends. The static facade forwards to whichever
 * generator is bound, so it is compared with a twin that has the same seed and makes the same
 * draws in the same order.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <vector>

namespace engine {
namespace {

TEST(Random, SameSeedSameSequence) {
    RandomGenerator a(1234), b(1234), c(1235);
    std::vector<int> seqA, seqB, seqC;
    for (int i = 0; i < 50; ++i) {
        seqA.push_back(a.Range(0, 1000000));
        seqB.push_back(b.Range(0, 1000000));
        seqC.push_back(c.Range(0, 1000000));
    }
    EXPECT_EQ(seqA, seqB);
    EXPECT_NE(seqA, seqC);
    // Seeding again restarts the sequence from its first draw, whatever was drawn before.
    a.Seed(1234);
    EXPECT_EQ(a.Range(0, 1000000), seqA[0]);
    // Pinned: a change of generator or range maths would silently change every seeded test and replay.
    RandomGenerator raw(0);
    EXPECT_EQ(raw.NextUInt(), 3737715805u);
    EXPECT_EQ(raw.NextUInt(), 2584255861u);
    RandomGenerator draws(42);
    std::vector<int> got;
    for (int i = 0; i < 8; ++i) got.push_back(draws.Range(0, 100));
    EXPECT_EQ(got, (std::vector<int>{41, 96, 0, 53, 65, 59, 68, 52}));
    EXPECT_FLOAT_EQ(RandomGenerator(42).Range(-500.0f, 500.0f), -86.2983093f);
}

TEST(Random, IntRangeExcludesTheUpperEnd) {
    RandomGenerator r(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = r.Range(3, 7);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 7);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6}));
    // An empty or reversed integer range returns its first argument. From -3 to -2 there is a
    // single candidate, so the result is certain.
    EXPECT_EQ(r.Range(5, 5), 5);
    EXPECT_EQ(r.Range(5, 2), 5);
    EXPECT_EQ(r.Range(-3, -2), -3);
    for (int i = 0; i < 100; ++i) {
        // The width of this range, 2^32 - 1, does not fit an int, so a signed subtraction of the
        // ends would overflow.
        const int v = r.Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
    }
}

TEST(Random, FloatRangeStaysWithinBothEnds) {
    RandomGenerator r(99);
    float lo = 1e9f, hi = -1e9f;
    for (int i = 0; i < 5000; ++i) {
        const float v = r.Range(-500.0f, 500.0f);
        ASSERT_GE(v, -500.0f);
        ASSERT_LE(v, 500.0f);
        // Float ends may come in either order, and the result still lies between them.
        const float w = r.Range(14.0f, 10.0f);
        ASSERT_GE(w, 10.0f);
        ASSERT_LE(w, 14.0f);
        const float u = r.Value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    // With 5000 draws over a width of 1000, some should land within 10 of each end; a generator
    // stuck near the middle would fail here.
    EXPECT_LT(lo, -490.0f);
    EXPECT_GT(hi, 490.0f);
    EXPECT_EQ(r.Range(2.5f, 2.5f), 2.5f);
}

TEST(Random, FacadeUsesTheBoundGenerator) {
    RandomGenerator bound(5), twin(5);
    Random::Bind(&bound);
    EXPECT_EQ(&Random::Current(), &bound);
    // Both generators draw once on each line, which keeps them in step; an extra draw on one side
    // would break the next comparison.
    EXPECT_EQ(Random::Range(0, 1000), twin.Range(0, 1000));
    EXPECT_EQ(Random::Value(), twin.Value());
    // Binding null takes the facade off the local generator, which ends with this test, and Seed
    // below then acts on another one.
    Random::Bind(nullptr);
    EXPECT_NE(&Random::Current(), &bound);
    Random::Seed(5);
    EXPECT_EQ(Random::Range(0, 1000), RandomGenerator(5).Range(0, 1000));
}

}  // namespace
}  // namespace engine
