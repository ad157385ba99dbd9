/*
 * Turns one seed into a repeatable stream of numbers. The constructor expands the seed into four
 * state words, and Next advances them and returns the 64 bits that the float and integer draws are
 * cut from. Since the draws share that state, adding, removing or reordering a call shifts the
 * results that follow it.
 */
#include "engine/core/random.h"

#include <chrono>

#include "engine/core/engine.h"

namespace engine {
namespace {

// Advances x by reference, so repeated calls on one variable give different words. Even seed 0
// therefore fills the state with words that are not all zero, a state the generator could never
// leave.
std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// k must lie in 1 to 63, as k = 0 would shift right by the full width, which is undefined.
std::uint64_t RotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

Random::Random(std::uint64_t seed) : seed_(seed) {
    std::uint64_t x = seed;
    for (auto& word : state_) word = SplitMix64(x);
}

std::uint64_t Random::Next() {
    const std::uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 45);
    return result;
}

float Random::Value() {
    // The top 24 bits: every value is exact in a float and below 1.
    return static_cast<float>(Next() >> 40) * (1.0f / 16777216.0f);
}

float Random::Range(float minInclusive, float maxInclusive) {
    // 24 bits over [0, 1] inclusive, so both bounds can come out.
    float t = static_cast<float>(Next() >> 40) * (1.0f / 16777215.0f);
    return minInclusive + (maxInclusive - minInclusive) * t;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened before subtracting: INT_MIN to INT_MAX spans 4294967295, which overflows an int.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Rejection of the incomplete last block keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t draw;
    // For a span of 10 the limit is 18446744073709551610, so the six highest draws are thrown away
    // and redrawn.
    do draw = Next();
    while (draw >= limit);
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(draw % span));
}

std::uint64_t ClockSeed() {
    using namespace std::chrono;
    std::uint64_t x = static_cast<std::uint64_t>(steady_clock::now().time_since_epoch().count()) ^
                      static_cast<std::uint64_t>(system_clock::now().time_since_epoch().count());
    return SplitMix64(x);
}

Random& GameRandom() { return Engine::Current()->random(); }

}  // namespace engine
