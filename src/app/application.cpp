#include "app/application.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "app/command_line.h"
#include "app/data_validator.h"
#include "app/game_services.h"
#include "app/presentation.h"
#include "autoplay/auto_player.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/project.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/scene_loader.h"
#include "engine/services/preference_store.h"
#include "engine/services/save_path.h"
#include "engine/services/termination.h"
#include "office/levels_config.h"

namespace app {
namespace {

std::string ResolveSaveDir(const Options& options) {
    if (!options.saveDir.empty()) return options.saveDir;
    return engine::DefaultSaveDirectory("TinyTeethStudio", "dentist");
}

bool LevelAssetExists(const std::string& name) {
    auto file = engine::Resources::Resolve("config", "Levels/" + name, ".json");
    std::error_code ec;
    return file && std::filesystem::is_regular_file(*file, ec);
}

// The level assets that exist, comma separated, for the message about an unknown one.
std::string LevelNames(const std::filesystem::path& dataRoot) {
    std::vector<std::string> names;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(dataRoot / "config" / "Levels", ec), end; !ec && it != end;
         it.increment(ec))
        if (it->path().extension() == ".json") names.push_back(it->path().stem().string());
    std::sort(names.begin(), names.end());
    std::string list;
    for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
    return list;
}

constexpr const char* kNoWindowHint =
    "to play anyway, run it on a virtual display (xvfb-run -a build/dentist), or watch the built-in player "
    "headless: build/dentist --headless --autoplay --screenshot-dir DIR";

}  // namespace

int Run(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto parsed = ParseCommandLine(args, error);
    if (!parsed) {
        std::fprintf(stderr, "dentist: %s\n", error.c_str());
        return 2;
    }
    const Options& options = *parsed;
    engine::Log::SetQuiet(!options.verbose);
    if (options.help) {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }

    std::filesystem::path dataRoot = options.dataDir.empty() ? std::filesystem::path(DENTIST_DATA_DIR)
                                                             : std::filesystem::path(options.dataDir);
    engine::Resources::SetRoots(dataRoot, DENTIST_ART_DIR);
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
    if (options.version) {
        std::printf("dentist %s\n", project.version.c_str());
        return 0;
    }
    if (project.buildScenes.empty()) {
        std::fprintf(stderr, "dentist: project.json lists no build scenes\n");
        return 1;
    }
    if (!options.level.empty()) {
        if (!LevelAssetExists(options.level)) {
            std::fprintf(stderr, "dentist: --level %s: no such level in %s/config/Levels; the levels are: %s\n",
                         options.level.c_str(), dataRoot.string().c_str(), LevelNames(dataRoot).c_str());
            return 2;
        }
        office::LevelsConfig::forcedLevel = options.level;
    }

    std::string saveDir = ResolveSaveDir(options);
    engine::PreferenceStore store;
    if (saveDir.empty()) {
        std::fprintf(stderr, "dentist: no save folder: set HOME (or XDG_DATA_HOME), or pass --save-dir DIR\n");
        return 1;
    }
    store.Open(saveDir);  // a folder or file it cannot use is a warning; the game plays on in memory
    engine::PreferenceStore::SetCurrent(&store);

    // The window first: without a display the player learns what to do before any audio noise.
    auto presentation = Presentation::Create(options.presentation, error);
    if (!presentation) {
        std::fprintf(stderr, "dentist: %s\n", error.c_str());
        if (!options.headless) std::fprintf(stderr, "dentist: %s\n", kNoWindowHint);
        return 1;
    }

    ServiceOptions serviceOptions = options.services;
    serviceOptions.headless = options.headless;
    auto services = GameServices::Create(serviceOptions, dataRoot.string(), saveDir, error);
    if (!services) {
        std::fprintf(stderr, "dentist: %s\n", error.c_str());
        return 1;
    }
    std::fprintf(stderr, "dentist %s: saving in %s, language %s\n", project.version.c_str(), saveDir.c_str(),
                 services->language().c_str());
    if (options.headless && !options.frames && !options.seconds && !options.autoplay)
        std::fprintf(stderr, "dentist: headless with no --frames, --seconds or --autoplay: runs until interrupted\n");

    int status = 0;
    std::string failure;  // reported last, after the shutdown's log lines
    {
        const std::uint64_t seed = options.seed ? *options.seed : engine::ClockSeed();
        engine::Engine engine(/*realtimeIsVirtual=*/options.headless, seed);
        engine::Log::Info("Random seed: {} (repeat this run with --seed {})", seed, seed);
        presentation->Attach(engine);
        services->Attach(engine);
        engine.scenes().SetLoader(engine::SceneLoader::LoadScene);
        engine.scenes().SetBuildList(project.buildScenes);
        engine.AddSystem(engine::EnginePhase::EndOfFrame, [&store] {
            if (store.IsDirty()) store.FlushInBackground();
        });
        std::unique_ptr<autoplay::AutoPlayer> player;
        if (options.autoplay) {
            autoplay::AutoplayOptions playOptions;
            playOptions.levels = options.levels;
            if (options.openLink == "store") playOptions.openLink = autoplay::OutsideLink::Store;
            if (options.openLink == "mail") playOptions.openLink = autoplay::OutsideLink::Mail;
            if (options.openLink == "privacy") playOptions.openLink = autoplay::OutsideLink::Privacy;
            Presentation* shots = presentation.get();
            playOptions.screenshot = [shots](const std::string& file) { shots->RequestScreenshot(file); };
            player = std::make_unique<autoplay::AutoPlayer>(engine, playOptions);
        }
        engine::Scene* first = options.scene.empty() ? engine.scenes().LoadScene(0)
                                                     : engine.scenes().LoadUnlistedScene(options.scene);
        if (!first) status = 1;

        std::uint64_t maxFrames = options.frames ? static_cast<std::uint64_t>(*options.frames) : UINT64_MAX;
        engine::WatchTerminationSignals();  // a kill ends the loop below, and the store is flushed after it
        while (status == 0 && engine.isRunning() && !engine::TerminationRequested() &&
               engine.time().frameCount < maxFrames &&
               !(options.seconds && engine.time().time + 1e-9 >= *options.seconds)) {
            if (!presentation->BeginFrame()) break;
            engine.Step(presentation->FrameStep());
            if (!presentation->EndFrame()) status = 1;
        }
        if (status == 0 && !presentation->Finish()) status = 1;
        if (options.presentation.frameStats) std::fprintf(stderr, "dentist: %s\n", presentation->FrameStats().c_str());
        if (player && player->outcome().status == autoplay::AutoplayOutcome::Status::Failed) {
            failure = player->outcome().reason;
            status = 1;
        }
        player.reset();
        presentation.reset();
    }
    services.reset();
    // Hooks that ran while the engine shut down may have saved.
    if (!store.Flush()) {
        std::fprintf(stderr, "dentist: progress could not be saved: %s\n", store.SaveProblem().c_str());
        status = 1;
    }
    engine::PreferenceStore::SetCurrent(nullptr);
    if (!failure.empty()) std::fprintf(stderr, "dentist: %s\n", failure.c_str());
    return status;
}

}  // namespace app
