#pragma once
// Seeded random numbers with the same sequence on every platform and standard library: xoshiro128**
// with our own range maths (std distributions differ between libraries).

#include <cstdint>

namespace engine {

class RandomGenerator {
public:
    static constexpr std::uint64_t kDefaultSeed = 0x42'52'45'56'41'4C'54'4FULL;

    explicit RandomGenerator(std::uint64_t seed = kDefaultSeed) { Seed(seed); }

    void Seed(std::uint64_t seed);
    std::uint32_t NextUInt();  // 32 uniform bits

    float Value();  // 0..1, both ends included
    // a <= result < b, uniform; a when b <= a.
    int Range(int a, int b);
    // Between a and b, both ends included, in either order.
    float Range(float a, float b);

    // A seed from the operating system, for a run that should not repeat the last one.
    static std::uint64_t EntropySeed();

private:
    std::uint32_t state_[4] = {};
};

// The generator the game draws from. The runtime binds its own; with none bound a process-wide
// default (seeded with kDefaultSeed) serves.
class Random {
public:
    static float Value() { return Current().Value(); }
    static int Range(int a, int b) { return Current().Range(a, b); }
    static float Range(float a, float b) { return Current().Range(a, b); }
    static void Seed(std::uint64_t seed) { Current().Seed(seed); }

    // nullptr goes back to the default. The bound generator must outlive the binding.
    static void Bind(RandomGenerator* generator);
    static RandomGenerator& Current();
};

}  // namespace engine
