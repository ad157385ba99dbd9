#include "engine/platform/frame_loop.h"

#include <emscripten.h>

#include "engine/platform/web/browser.h"

namespace engine {
namespace {

struct FrameLoop {
    std::function<bool()> frame;
    std::function<int()> finish;
};

// The page runs one main loop; the page's stop (below) reaches it here.
FrameLoop* g_loop = nullptr;

void Finish() {
    emscripten_cancel_main_loop();
    const int status = g_loop->finish();
    delete g_loop;
    g_loop = nullptr;
    emscripten_force_exit(status);
}

void RunOneFrame(void*) {
    if (!browser::FrameAllowed()) return;  // the page holds the game: nothing moves meanwhile
    if (!g_loop->frame()) Finish();
}

}  // namespace

int RunFrameLoop(std::function<bool()> frame, std::function<int()> finish) {
    g_loop = new FrameLoop{std::move(frame), std::move(finish)};
    // 0 frames a second: the browser's animation frames set the pace.
    emscripten_set_main_loop_arg(RunOneFrame, nullptr, 0, false);
    return 0;
}

bool LoopSetsThePace() { return true; }
void FramePresented() { browser::FramePresented(); }

}  // namespace engine

// Called by the page when another tab takes the game over: the program ends as after its last
// frame (its progress saved) and exits. Does nothing when no loop runs.
extern "C" EMSCRIPTEN_KEEPALIVE void dentist_stop() {
    if (engine::g_loop) engine::Finish();
}
