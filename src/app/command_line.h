#pragma once
// The program's command line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/game_services.h"
#include "app/presentation.h"
#include "shell/accessibility.h"

namespace app {

struct Options {
    bool headless = false;
    std::optional<int> frames;
    std::optional<double> seconds;
    std::string dataDir;   // empty: the build's data folder
    std::string saveDir;   // empty: the platform's per-user preference folder
    bool validateData = false;
    bool version = false;
    bool help = false;
    bool verbose = false;  // show information lines too (warnings and errors always show)
    std::string scene;  // start in this scene of data/scenes instead of build index 0
    bool autoplay = false;      // the built-in player plays
    std::optional<int> levels;  // with autoplay: stop after this many won levels
    std::string level;          // play this level asset of data/config/Levels in every office visit
    std::string openLink;       // with autoplay: "store", "mail" or "privacy", opened once through the gate
    bool wrongAnswerFirst = false;  // with openLink: the gate is answered wrong once first
    std::optional<std::uint64_t> seed;  // of the engine's random source; none: from the clock
    shell::AccessOptions access;        // play options for this run only (not saved)
    bool stillFinger = false;           // with autoplay: working points held still, never rubbed
    std::string record;  // write a recording of the run to this file
    std::string replay;  // play this recording back
    PresentationOptions presentation;
    ServiceOptions services;
};

// Parses argv; on a bad command line returns nothing and sets `error` to a one-line reason.
std::optional<Options> ParseCommandLine(const std::vector<std::string>& args, std::string& error);
std::string UsageText();

}  // namespace app
