/*
 * Turns the command line into a running game session, or into an early exit. Run parses the
 * options, points the resource system at the data, loads the project, prepares a replay if asked,
 * checks the level and then hands the session to the frame loop. Status 2 means a bad command line
 * or an unknown level, 1 a failure in the data, project or replay, and 0 success.
 */
#include "app/application.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "app/command_line.h"
#include "app/data_validator.h"
#include "app/game_session.h"
#include "app/session_replay.h"
#include "engine/core/log.h"
#include "engine/core/project.h"
#include "engine/core/resources.h"
#include "engine/platform/frame_loop.h"
#include "engine/services/heap.h"
#include "engine/services/termination.h"

namespace app {
namespace {

// With the error code, a file that cannot be examined counts as missing instead of throwing.
bool LevelAssetExists(const std::string& name) {
    auto file = engine::Resources::Resolve("config", "Levels/" + name, ".json");
    std::error_code ec;
    return file && std::filesystem::is_regular_file(*file, ec);
}

// The level assets that exist, comma separated, for the message about an unknown one.
std::string LevelNames(const std::filesystem::path& dataRoot) {
    std::vector<std::string> names;
    std::error_code ec;
    // A missing or unreadable folder sets ec and ends the loop, so the list is then empty or
    // partial and nothing is thrown.
    for (std::filesystem::directory_iterator it(dataRoot / "config" / "Levels", ec), end; !ec && it != end;
         it.increment(ec))
        if (it->path().extension() == ".json") names.push_back(it->path().stem().string());
    // Directory order is unspecified; sorting keeps the message the same between runs.
    std::sort(names.begin(), names.end());
    std::string list;
    for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
    return list;
}

}  // namespace

int Run(int argc, char** argv) {
    engine::IgnoreBrokenPipes();
    engine::ReturnLargeBuffersToTheSystem();
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto parsed = ParseCommandLine(args, error);
    if (!parsed) {
        std::fprintf(stderr, "dentist: %s\n", error.c_str());
        return 2;
    }
    Options options = *parsed;
    engine::Log::SetQuiet(!options.verbose);
    // Answered before any data is touched, so the help works without a data folder.
    if (options.help) {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }

    std::filesystem::path dataRoot = options.dataDir.empty() ? std::filesystem::path(DENTIST_DATA_DIR)
                                                             : std::filesystem::path(options.dataDir);
    // The roots must be set before the project, levels or scenes are looked up.
    engine::Resources::SetRoots(dataRoot, DENTIST_ART_DIR);
    // Validation comes before the project is loaded, so an unreadable project.json does not end
    // the run before the check.
    if (options.validateData) {
        std::size_t problems = ValidateData(dataRoot);
        std::fprintf(stderr, "%zu problem(s) in %s\n", problems, dataRoot.string().c_str());
        return problems == 0 ? 0 : 1;
    }

    engine::ProjectSettings& project = engine::ProjectSettings::Current();
    if (!project.Load(dataRoot.string())) {
        std::fprintf(stderr, "dentist: cannot read %s/project.json\n", dataRoot.string().c_str());
        return 1;
    }
    // The version is stored in the project settings, so it can be printed only after they load.
    if (options.version) {
        std::printf("dentist %s\n", project.version.c_str());
        return 0;
    }
    if (project.buildScenes.empty()) {
        std::fprintf(stderr, "dentist: project.json lists no build scenes\n");
        return 1;
    }
    std::unique_ptr<SessionReplay> replay;
    if (!options.replay.empty()) {
        replay = SessionReplay::Open(options.replay, error);
        // Prepare is reached only when Open succeeded; whichever of them fails, its message is
        // expected in error.
        if (!replay || !replay->Prepare(options, error)) {
            std::fprintf(stderr, "dentist: %s\n", error.c_str());
            return 1;
        }
    }
    // Checked after Prepare, so the test applies to the options as the replay leaves them.
    if (!options.level.empty()) {
        if (!LevelAssetExists(options.level)) {
            std::fprintf(stderr, "dentist: --level %s: no such level in %s/config/Levels; the levels are: %s\n",
                         options.level.c_str(), dataRoot.string().c_str(), LevelNames(dataRoot).c_str());
            return 2;
        }
    }

    int status = 0;
    std::shared_ptr<GameSession> session = GameSession::Start(options, dataRoot, status, std::move(replay));
    // Without a session, the status handed to Start becomes the exit code.
    if (!session) return status;
    // Both lambdas hold a shared pointer, so the session outlives Run when the loop returns early
    // in the browser.
    return engine::RunFrameLoop([session] { return session->Frame(); }, [session] { return session->Finish(); });
}

}  // namespace app
