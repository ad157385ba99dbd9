/*
 * Forwards SDL's performance counter; dividing a tick difference by the frequency gives seconds.
 */
#include "engine/platform/sdl/performance_clock.h"

#include <SDL.h>

namespace engine {

std::uint64_t PerformanceTicks() { return SDL_GetPerformanceCounter(); }

std::uint64_t PerformanceTicksPerSecond() { return SDL_GetPerformanceFrequency(); }

}  // namespace engine
