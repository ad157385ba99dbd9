#pragma once

namespace app {
// The program: parses the command line, sets the engine up and runs the frame loop.
int Run(int argc, char** argv);
}  // namespace app
