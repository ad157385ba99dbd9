#pragma once
// RunOptions: what the program asked of this run only, never saved: access options played with
// whatever the settings say, and a level asset that every office visit plays instead of the level
// alternation. The program provides one to the engine's service table; a run without one asks
// for nothing.
#include <optional>
#include <string>

#include "shell/accessibility.h"

namespace shell {

struct RunOptions {
    AccessOptions access;
    std::optional<std::string> level;
};

}  // namespace shell
