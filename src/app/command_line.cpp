/*
 * Parses the command line from one table. Flags maps each option's name to whether it takes a
 * value, a function that checks and stores it, and its help text. ParseCommandLine looks up every
 * argument there, applies it to an Options object, and afterwards checks the combinations that
 * depend on several options. UsageText prints the same table, so a new row is both accepted and
 * documented.
 */
#include "app/command_line.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>

#include "engine/services/screen.h"

namespace app {
namespace {

// from_chars takes no leading space or plus sign and reports overflow as an error. Comparing the
// end pointer demands that the whole text was used, so "12" passes while "12x" and an empty string
// fail.
bool ParseInt(const std::string& s, int& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// For an unsigned type from_chars accepts no minus sign, so "-1" is refused instead of wrapping to
// a huge number. The largest value accepted is 18446744073709551615.
bool ParseUnsigned(const std::string& s, std::uint64_t& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// stod throws on text that is no number or is out of range, and that becomes false here. It stops
// at the first character it can't use, so "1.5s" leaves used at 3 of 4 and fails. It also accepts
// "inf" and "nan", which is why the callers test isfinite.
bool ParseDouble(const std::string& s, double& out) {
    try {
        std::size_t used = 0;
        out = std::stod(s, &used);
        return used == s.size();
    } catch (...) {
        return false;
    }
}

// A level asset's name: one plain file name below the levels folder.
bool IsLevelName(const std::string& s) {
    // The name is later joined to the levels folder, so separators and ".." are refused to keep
    // the path inside it.
    return !s.empty() && s.find_first_of("/\\") == std::string::npos && s.find("..") == std::string::npos;
}

// "Level_1.json" and "Level_1" name the same level asset.
std::string LevelName(const std::string& s) {
    constexpr std::string_view kExtension = ".json";
    // The size must be strictly greater, so ".json" alone is kept whole instead of becoming an
    // empty name. "Level_1.json" has 12 characters, of which the first 7 are kept.
    if (s.size() > kExtension.size() && s.compare(s.size() - kExtension.size(), kExtension.size(), kExtension) == 0)
        return s.substr(0, s.size() - kExtension.size());
    return s;
}

// Splits at the first x: "1280x720" gives 1280 and 720, while "1x2x3" fails because "2x3" is no
// integer. Both sides must lie between 1 and 16384. The outputs may already be written when it
// fails, so a caller must not use them then.
bool ParseSize(const std::string& s, int& w, int& h) {
    auto x = s.find('x');
    return x != std::string::npos && ParseInt(s.substr(0, x), w) && ParseInt(s.substr(x + 1), h) && w > 0 && h > 0 &&
           w <= 16384 && h <= 16384;
}

// One row of the table. For an option without a value, apply is called with an empty string.
struct Flag {
    bool takesValue;
    std::function<bool(Options&, const std::string&)> apply;  // false: bad value
    const char* help;
};

// Built on the first call and shared afterwards; the map sorts by name, which sets the order of
// the help. Switches return the result of assigning true, so they can't fail. Text options store
// the value and then refuse an empty one, while numbers are parsed into a local first, so a bad
// one leaves the option untouched. Limits differ per row: --frames accepts 0, --levels starts at 1
// and --screenshot-every must be above 0.
const std::map<std::string, Flag>& Flags() {
    static const std::map<std::string, Flag> flags = {
        {"--headless", {false, [](Options& o, const std::string&) { return o.headless = true; }, "run without a window or audio device"}},
        {"--frames", {true, [](Options& o, const std::string& v) { int n; if (!ParseInt(v, n) || n < 0) return false; o.frames = n; return true; }, "N: run N frames, then exit"}},
        {"--seconds", {true, [](Options& o, const std::string& v) { double s; if (!ParseDouble(v, s) || !std::isfinite(s) || s < 0) return false; o.seconds = s; return true; }, "S: run S seconds of game time, then exit"}},
        {"--data", {true, [](Options& o, const std::string& v) { o.dataDir = v; return !v.empty(); }, "DIR: the game's data folder"}},
        {"--save-dir", {true, [](Options& o, const std::string& v) { o.saveDir = v; return !v.empty(); }, "DIR: where progress is saved"}},
        {"--validate-data", {false, [](Options& o, const std::string&) { return o.validateData = true; }, "check every data file and list the problems"}},
        {"--version", {false, [](Options& o, const std::string&) { return o.version = true; }, "print the version"}},
        {"--window", {true, [](Options& o, const std::string& v) { return ParseSize(v, o.presentation.width, o.presentation.height); }, "WxH: the window's (or headless frame's) size in pixels"}},
        {"--fullscreen", {false, [](Options& o, const std::string&) { return o.presentation.fullscreen = true; }, "start in full screen (F11 toggles)"}},
        {"--screenshot", {true, [](Options& o, const std::string& v) { o.presentation.screenshot = v; return !v.empty(); }, "FILE: write the last frame as PNG"}},
        {"--screenshot-every", {true, [](Options& o, const std::string& v) { double s; if (!ParseDouble(v, s) || !std::isfinite(s) || s <= 0) return false; o.presentation.screenshotEvery = s; return true; }, "S: write a frame every S seconds of game time (with --screenshot-dir)"}},
        {"--screenshot-dir", {true, [](Options& o, const std::string& v) { o.presentation.screenshotDir = v; return !v.empty(); }, "DIR: where --screenshot-every and --autoplay write their screenshots"}},
        {"--scene", {true, [](Options& o, const std::string& v) { o.scene = v; return !v.empty(); }, "NAME: start in the scene data/scenes/NAME.json"}},
        {"--frame-stats", {false, [](Options& o, const std::string&) { return o.presentation.frameStats = true; }, "print frame times (median, 99th percentile) and the renderer at exit"}},
        {"--safe-area", {true, [](Options& o, const std::string& v) { o.presentation.safeArea = engine::ParseSafeArea(v); return o.presentation.safeArea.has_value(); }, "x,y,w,h: simulate a safe area (fractions of the screen)"}},
        {"--mute", {false, [](Options& o, const std::string&) { return o.services.mute = true; }, "start with sound off for this run only"}},
        {"--audio-out", {true, [](Options& o, const std::string& v) { o.services.audioOut = v; return !v.empty(); }, "FILE: record the mix to a WAV file"}},
        {"--lang", {true, [](Options& o, const std::string& v) { o.services.language = v; return !v.empty(); }, "CODE: play in this language (en, es, fr, de; any case, a region such as es-ES is ignored)"}},
        {"--autoplay", {false, [](Options& o, const std::string&) { return o.autoplay = true; }, "the built-in player plays (in the window, or headless)"}},
        {"--levels", {true, [](Options& o, const std::string& v) { int n; if (!ParseInt(v, n) || n < 1) return false; o.levels = n; return true; }, "N: with --autoplay, exit after N won levels, back in the reception"}},
        {"--level", {true, [](Options& o, const std::string& v) { o.level = LevelName(v); return IsLevelName(o.level); }, "NAME: play the level data/config/Levels/NAME.json in every office visit (.json may be left out)"}},
        {"--verbose", {false, [](Options& o, const std::string&) { return o.verbose = true; }, "also show information lines (saves, loads)"}},
        {"--open-link", {true, [](Options& o, const std::string& v) { o.openLink = v; return v == "store" || v == "mail" || v == "privacy"; }, "store|mail|privacy: with --autoplay, open that link once, through the parental gate (the privacy policy opens in the game)"}},
        {"--wrong-answer-first", {false, [](Options& o, const std::string&) { return o.wrongAnswerFirst = true; }, "with --open-link: answer the parental gate wrong once before the right answer"}},
        {"--seed", {true, [](Options& o, const std::string& v) { std::uint64_t n; if (!ParseUnsigned(v, n)) return false; o.seed = n; return true; }, "N: seed the random source, so a run repeats exactly (default: from the clock)"}},
        // Play options and how the built-in player moves its finger.
        {"--access", {true, [](Options& o, const std::string& v) { std::string why; return shell::ParseAccessOptions(v, o.access, why); }, "LIST: play with these options for this run only, not saved (any of steady-hands,calm,left-hand, comma-separated)"}},
        {"--autoplay-style", {true, [](Options& o, const std::string& v) { o.stillFinger = v == "still"; return v == "still" || v == "default"; }, "default|still: with --autoplay, still holds each working point on its target without rubbing"}},
        {"--record", {true, [](Options& o, const std::string& v) { o.record = v; return !v.empty(); }, "FILE: record the run (its settings, store, time steps and input) to FILE, written when it ends"}},
        {"--replay", {true, [](Options& o, const std::string& v) { o.replay = v; return !v.empty(); }, "FILE: play a recording back from its recorded store (in a temporary or the given, empty --save-dir) to its last frame"}},
        {"--help", {false, [](Options& o, const std::string&) { return o.help = true; }, "print this help"}},
    };
    return flags;
}

// What a replay takes from its recording may not be given beside it.
std::string ReplayConflict(const std::vector<std::string>& args) {
    // Works on the raw arguments, because a parsed option set to its default would look the same
    // as one not given. With --replay and --mute both present, the message names --mute; with
    // several conflicts, the first in this list is named. An empty result means no conflict.
    static const char* const kFromRecording[] = {"--autoplay", "--seed", "--window", "--fullscreen", "--safe-area",
                                                 "--lang", "--mute", "--level", "--scene", "--access"};
    for (const char* flag : kFromRecording)
        if (std::find(args.begin(), args.end(), flag) != args.end())
            return std::string("--replay takes what ") + flag + " sets from the recording; leave " + flag + " out";
    return {};
}

}  // namespace

// Stops at the first problem, with a message in error and no options returned. Options are applied
// from left to right, so for a repeated one such as --frames 10 --frames 20 the last value, 20,
// stays.
std::optional<Options> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        auto it = Flags().find(args[i]);
        if (it == Flags().end()) {
            error = "unknown option " + args[i] + " (see --help)";
            return std::nullopt;
        }
        std::string value;
        if (it->second.takesValue) {
            if (i + 1 >= args.size()) {
                error = args[i] + " needs a value";
                return std::nullopt;
            }
            // Moves past the value so the loop does not read it as an option; it is taken as it
            // stands, even if it begins with dashes.
            value = args[++i];
        }
        if (!it->second.apply(options, value)) {
            // After a value was taken, i points at it, so the option's name is one step back: for
            // --frames x, i is 1 and the name is args[0].
            error = "bad value for " + args[i - (it->second.takesValue ? 1 : 0)] + ": " + value;
            return std::nullopt;
        }
    }
    // These combination checks wait until all arguments are read, so the order in which options
    // are given does not matter.
    if (options.presentation.screenshotEvery > 0 && options.presentation.screenshotDir.empty()) {
        error = "--screenshot-every needs --screenshot-dir";
        return std::nullopt;
    }
    // Autoplay writes screenshots to the folder too, so either option is enough to justify it.
    if (!options.presentation.screenshotDir.empty() && options.presentation.screenshotEvery <= 0 && !options.autoplay) {
        error = "--screenshot-dir needs --screenshot-every or --autoplay";
        return std::nullopt;
    }
    if (!options.openLink.empty() && !options.autoplay) {
        error = "--open-link needs --autoplay";
        return std::nullopt;
    }
    // Together with the check above, this means a wrong first answer also requires --autoplay.
    if (options.wrongAnswerFirst && options.openLink.empty()) {
        error = "--wrong-answer-first needs --open-link";
        return std::nullopt;
    }
    // Only the still style is caught; --autoplay-style default leaves stillFinger false and passes
    // without --autoplay.
    if (options.stillFinger && !options.autoplay) {
        error = "--autoplay-style needs --autoplay";
        return std::nullopt;
    }
    if (options.levels && !options.autoplay) {
        error = "--levels needs --autoplay";
        return std::nullopt;
    }
    if (!options.replay.empty()) {
        // Assigns the message and tests it in one statement; with no conflict, error is left
        // empty.
        if (error = ReplayConflict(args); !error.empty()) return std::nullopt;
    }
    // The presentation options carry their own copy of this flag, so it is filled in once parsing
    // has settled the value.
    options.presentation.headless = options.headless;
    return options;
}

std::string UsageText() {
    std::string text = "usage: dentist [options]\n";
    for (auto& [name, flag] : Flags()) text += "  " + name + "  " + flag.help + "\n";
    return text;
}

}  // namespace app
