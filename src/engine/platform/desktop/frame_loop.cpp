/*
 * Runs frames in a blocking loop; finish runs once, after frame returns false.
 */
#include "engine/platform/frame_loop.h"

namespace engine {

int RunFrameLoop(std::function<bool()> frame, std::function<int()> finish) {
    while (frame()) {
    }
    return finish();
}

bool LoopSetsThePace() { return false; }
void FramePresented() {}

}  // namespace engine
