/*
 * Produces a repeatable stream of 32-bit words from four words of state and derives floats and
 * ranges from it. Seed fills the state, NextUInt advances it, and the other draws build on
 * NextUInt. Random forwards to the bound generator, or to a fallback built on first use. An
 * integer range may take no word, one or several, so adding or removing a draw shifts the results
 * that follow.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine {
namespace {

// k must stay within 1 to 31, because a shift by 32 is undefined.
std::uint32_t Rotl(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

// Advances x in place, so two calls in a row give different words.
std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

RandomGenerator* g_bound = nullptr;

}  // namespace

// SplitMix64 spreads any seed, 0 included, over the whole state, which must not be all zero.
void RandomGenerator::Seed(std::uint64_t seed) {
    std::uint64_t x = seed;
    const std::uint64_t a = SplitMix64(x);
    const std::uint64_t b = SplitMix64(x);
    state_[0] = static_cast<std::uint32_t>(a);
    state_[1] = static_cast<std::uint32_t>(a >> 32);
    state_[2] = static_cast<std::uint32_t>(b);
    state_[3] = static_cast<std::uint32_t>(b >> 32);
    // From an all-zero state NextUInt would return 0 forever.
    if ((state_[0] | state_[1] | state_[2] | state_[3]) == 0) state_[0] = 1;
}

std::uint32_t RandomGenerator::NextUInt() {
    const std::uint32_t result = Rotl(state_[1] * 5, 7) * 9;
    // Taken before the xors change state_[1]; reordering these steps changes the sequence for
    // every seed.
    const std::uint32_t t = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 11);
    return result;
}

// 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 makes 1 reachable.
float RandomGenerator::Value() {
    return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

// Lemire's multiply-and-reject: unbiased for every span up to 2^32 - 1.
int RandomGenerator::Range(int a, int b) {
    if (b <= a) return a;
    // Subtracts in 64 bits because b - a can overflow int.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(b) - a);
    std::uint64_t m = std::uint64_t{NextUInt()} * span;
    auto low = static_cast<std::uint32_t>(m);
    if (low < span) {
        // This is 2^32 mod span. For span 6 it is 4, so low words 0 to 3 are redrawn and each
        // result keeps 715827882 of the possible inputs.
        const std::uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            m = std::uint64_t{NextUInt()} * span;
            low = static_cast<std::uint32_t>(m);
        }
    }
    // The high word is 0 to span - 1: a draw of 2^31 with span 6 gives 3.
    return static_cast<int>(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(m >> 32));
}

float RandomGenerator::Range(float a, float b) {
    const float t = Value();
    const float r = a + (b - a) * t;
    const float lo = a < b ? a : b;
    const float hi = a < b ? b : a;
    // a + (b - a) * t can land a rounding step outside the ends.
    return r < lo ? lo : (r > hi ? hi : r);
}

std::uint64_t RandomGenerator::EntropySeed() {
    std::random_device device;
    return (std::uint64_t{device()} << 32) ^ device();
}

void Random::Bind(RandomGenerator* generator) {
    g_bound = generator;
}

RandomGenerator& Random::Current() {
    static RandomGenerator fallback;
    return g_bound ? *g_bound : fallback;
}

}  // namespace engine
