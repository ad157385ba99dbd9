#pragma once
// The program's frame loop, the same on every platform: `frame` runs once a frame until it returns
// false, then `finish` runs once and gives the program's exit status.
#include <functional>

namespace engine {

// On the desktop the frames run back to back (the frame paces itself) and this returns finish's
// status. In the browser the page's animation callback runs each frame: this returns 0 at once,
// the page keeps the program alive, and after the last frame the program exits with finish's
// status (Module.onExit receives it).
int RunFrameLoop(std::function<bool()> frame, std::function<int()> finish);

}  // namespace engine
