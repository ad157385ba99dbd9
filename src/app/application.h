#pragma once

namespace app {
// The program: parses the command line, sets the engine up and runs the frame loop (in the
// browser it returns once the frames are handed to the page; see engine::RunFrameLoop).
int Run(int argc, char** argv);
}  // namespace app
