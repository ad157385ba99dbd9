/*
 * Drives the frame callback with a plain loop on the desktop and with animation callbacks in the
 * browser.
 */
#include "engine/platform/frame_loop.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

#ifdef __EMSCRIPTEN__

namespace {

// Lives on the heap because RunFrameLoop returns while frames are still to come; RunOneFrame
// deletes it after finish.
struct FrameLoop {
    std::function<bool()> frame;
    std::function<int()> finish;
};

void RunOneFrame(void* arg) {
    auto* loop = static_cast<FrameLoop*>(arg);
    if (loop->frame()) return;
    // Cancelled first, so no later callback receives the deleted loop.
    emscripten_cancel_main_loop();
    const int status = loop->finish();
    delete loop;
    emscripten_force_exit(status);
}

}  // namespace

int RunFrameLoop(std::function<bool()> frame, std::function<int()> finish) {
    // 0 frames a second: the browser's animation frames set the pace.
    emscripten_set_main_loop_arg(RunOneFrame, new FrameLoop{std::move(frame), std::move(finish)}, 0, false);
    return 0;
}

#else

int RunFrameLoop(std::function<bool()> frame, std::function<int()> finish) {
    while (frame()) {
    }
    return finish();
}

#endif

}  // namespace engine
