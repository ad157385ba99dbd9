#pragma once
// The program's frame loop, the same on every platform: `frame` runs once a frame until it returns
// false, then `finish` runs once and gives the program's exit status. Each backend folder (desktop/,
// web/) defines these.
#include <functional>

namespace engine {

// On the desktop the frames run back to back (the frame paces itself) and this returns finish's
// status. In the browser the page's animation callback runs each frame: this returns 0 at once,
// the page keeps the program alive, and after the last frame the program exits with finish's
// status (Module.onExit receives it). There the page may also hold the frames for a while (a
// picture asks to turn the phone) and stop the program early (another tab takes the game over),
// which runs `finish` just the same.
int RunFrameLoop(std::function<bool()> frame, std::function<int()> finish);

// Whether the loop's caller sets the pace (the browser's animation frames), so that a window does
// not wait for its frame rate itself.
bool LoopSetsThePace();
// After each frame a window presented (the page records when the first one was).
void FramePresented();

}  // namespace engine
