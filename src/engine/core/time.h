#pragma once
// Game time and the real-time clock of the running engine.
#include <cstdint>

namespace engine {

struct Time {
    double deltaTime = 0;           // seconds of game time in this frame
    double time = 0;                // game time since start
    std::uint64_t frameCount = 0;   // frames started so far
    double fixedDeltaTime = 0.02;   // physics step
    double realtimeSinceStartup = 0;

    static const Time& Get();  // the current engine's clocks
};

}  // namespace engine
