#pragma once
// The platform's high-resolution clock (SDL's performance counter), for measuring and pacing
// frames; game time never reads it.
#include <cstdint>

namespace engine {

// Ticks since an arbitrary start, and how many ticks make a second.
std::uint64_t PerformanceTicks();
std::uint64_t PerformanceTicksPerSecond();

}  // namespace engine
