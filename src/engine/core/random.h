#pragma once
// Random: the engine's seeded random source. One per engine (Engine::random(), or GameRandom() for
// the current engine's); every random choice of the game draws from it, so a run started with the
// same seed (`--seed N`) makes the same choices. xoshiro256** seeded through splitmix64: the same
// seed gives the same sequence on every platform and build.
#include <array>
#include <cstdint>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed);
    std::uint64_t seed() const { return seed_; }

    // [0, 1).
    float Value();
    // [minInclusive, maxInclusive]; the bounds may come in either order.
    float Range(float minInclusive, float maxInclusive);
    // [minInclusive, maxExclusive), without bias; minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // The next raw 64 bits (seeds for sub-generators).
    std::uint64_t Next();

private:
    std::uint64_t seed_;
    std::array<std::uint64_t, 4> state_;
};

// A seed from the clock, for runs started without one.
std::uint64_t ClockSeed();

// The current engine's random source.
Random& GameRandom();

}  // namespace engine
