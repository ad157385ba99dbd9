/*
 * Runs one game from its options to its exit status. Start opens the store, then creates the
 * window, services and engine, adds the optional player, replay and recorder, and loads the first
 * scene last. Frame advances the run by one step and returns false once it is over; Finish then
 * completes the output, shuts down and saves. These methods share status_: a non-zero value makes
 * Running() false and is what Finish returns.
 */
#include "app/game_session.h"

#include <cstdio>

#include "app/data_identity.h"
#include "autoplay/auto_player.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/project.h"
#include "engine/core/random.h"
#include "engine/core/scene_loader.h"
#include "engine/input/pointer_input.h"
#include "engine/platform/recording_offer.h"
#include "engine/services/localization.h"
#include "engine/services/screen.h"
#include "engine/services/save_path.h"
#include "engine/services/termination.h"
#include "shell/run_options.h"

namespace app {
namespace {

// An explicit folder wins. The default may come back empty, which Start reports as having no save
// folder.
std::string ResolveSaveDir(const Options& options) {
    if (!options.saveDir.empty()) return options.saveDir;
    return engine::DefaultSaveDirectory("TinyTeethStudio", "dentist");
}

constexpr const char* kNoWindowHint =
    "to play anyway, run it on a virtual display (xvfb-run -a build/dentist), or watch the built-in player "
    "headless: build/dentist --headless --autoplay --screenshot-dir DIR";

}  // namespace

// Returns null with status set to 1 when the run cannot begin; the half-built session is then
// taken down by its destructor. A first scene that does not load is different: the session is
// still returned, but with status_ 1, so no frame runs and Finish gives the failure.
std::unique_ptr<GameSession> GameSession::Start(const Options& options, const std::filesystem::path& dataRoot,
                                                int& status, std::unique_ptr<SessionReplay> replay) {
    std::string saveDir = ResolveSaveDir(options);
    if (saveDir.empty()) {
        std::fprintf(stderr, "dentist: no save folder: set HOME (or XDG_DATA_HOME), or pass --save-dir DIR\n");
        status = 1;
        return nullptr;
    }
    std::unique_ptr<GameSession> session(new GameSession(options));
    session->replay_ = std::move(replay);
    engine::PreferenceStore& store = session->store_;
    store.Open(saveDir);  // a folder or file it cannot use is a warning; the game plays on in memory
    // The store as the run found it, before start-up writes to it: only a recording needs it.
    const std::string startingStore =
        options.record.empty() ? std::string() : engine::PreferenceStore::Serialize(store.entries());

    // The window first: without a display the player learns what to do before any audio noise.
    std::string error;
    session->presentation_ = Presentation::Create(options.presentation, error);
    if (!session->presentation_) {
        std::fprintf(stderr, "dentist: %s\n", error.c_str());
        if (!options.headless) std::fprintf(stderr, "dentist: %s\n", kNoWindowHint);
        status = 1;
        return nullptr;
    }

    ServiceOptions serviceOptions = options.services;
    // The top-level option replaces the copy in the service options, so that window and services
    // cannot disagree about being headless.
    serviceOptions.headless = options.headless;
    session->services_ = GameServices::Create(serviceOptions, dataRoot.string(), saveDir, store, error);
    if (!session->services_) {
        std::fprintf(stderr, "dentist: %s\n", error.c_str());
        status = 1;
        return nullptr;
    }
    const engine::ProjectSettings& project = engine::ProjectSettings::Current();
    std::fprintf(stderr, "dentist %s: saving in %s, language %s\n", project.version.c_str(), saveDir.c_str(),
                 session->services_->language().c_str());
    if (options.headless && !options.frames && !options.seconds && !options.autoplay && options.replay.empty())
        std::fprintf(stderr, "dentist: headless with no --frames, --seconds or --autoplay: runs until interrupted\n");

    // Tests whether a seed was given, not its value, so a seed of 0 is used as it is.
    const std::uint64_t seed = options.seed ? *options.seed : engine::ClockSeed();
    session->engine_ = std::make_unique<engine::Engine>(/*realtimeIsVirtual=*/options.headless, seed);
    engine::Engine& engine = *session->engine_;
    session->runOptions_.access = options.access;
    if (!options.level.empty()) session->runOptions_.level = options.level;
    engine.services().Provide(session->runOptions_);  // outlives the engine
    engine::Log::Info("Random seed: {} (repeat this run with --seed {})", seed, seed);
    engine.services().Provide(store);  // the store outlives the engine
    session->presentation_->Attach(engine);
    session->services_->Attach(engine);
    // Loader and build list must be set before the first scene is asked for below, where index 0
    // means the first entry of this list.
    engine.scenes().SetLoader(engine::SceneLoader::LoadScene);
    engine.scenes().SetBuildList(project.buildScenes);
    // Saves during play go to the background and only when something changed. The blocking Flush
    // in Finish picks up the rest and reports a failure.
    engine.AddSystem(engine::EnginePhase::EndOfFrame, [&store] {
        if (store.IsDirty()) store.FlushInBackground();
    });
    if (options.autoplay) {
        autoplay::AutoplayOptions playOptions;
        playOptions.levels = options.levels;
        // Any other text, the empty one included, leaves the player's openLink at its default.
        if (options.openLink == "store") playOptions.openLink = autoplay::OutsideLink::Store;
        if (options.openLink == "mail") playOptions.openLink = autoplay::OutsideLink::Mail;
        if (options.openLink == "privacy") playOptions.openLink = autoplay::OutsideLink::Privacy;
        playOptions.wrongAnswerFirst = options.wrongAnswerFirst;
        playOptions.stillFinger = options.stillFinger;
        // The player keeps this raw pointer, which is one reason why Shutdown destroys the player
        // before the presentation.
        Presentation* shots = session->presentation_.get();
        playOptions.screenshot = [shots](const std::string& file) { shots->RequestScreenshot(file); };
        session->player_ = std::make_unique<autoplay::AutoPlayer>(engine, playOptions);
    }
    if (session->replay_) {
        // Nothing is returned here, so a recording made with another version or other data is
        // still played.
        session->replay_->WarnAboutDifferences(project.version, DataIdentity(dataRoot));
        session->replay_->DrivePointer(engine.Module<engine::PointerInput>());
    }
    // Has to come before the first scene loads, and after the player and the replay have been set
    // up.
    if (!options.record.empty() && !session->StartRecording(dataRoot, startingStore, error)) {
        std::fprintf(stderr, "dentist: %s\n", error.c_str());
        status = 1;
        return nullptr;
    }
    // A scene named in the options is loaded by name and need not be in the build list.
    engine::Scene* first = options.scene.empty() ? engine.scenes().LoadScene(0)
                                                 : engine.scenes().LoadUnlistedScene(options.scene);
    if (!first) session->status_ = 1;

    if (options.frames) session->maxFrames_ = static_cast<std::uint64_t>(*options.frames);
    engine::WatchTerminationSignals();  // a kill ends the frames, and the store is flushed after them
    return session;
}

GameSession::GameSession(const Options& options) : options_(options) {}

GameSession::~GameSession() {
    Shutdown();
}

// Any one condition ends the run: a failure, the engine stopping, a termination signal, the frame
// limit or the time limit. The 1e-9 absorbs rounding: ten steps of 0.1 add up to
// 0.9999999999999999 in doubles, which would otherwise miss a limit of 1 second and cost an extra
// frame.
bool GameSession::Running() const {
    return status_ == 0 && engine_->isRunning() && !engine::TerminationRequested() &&
           engine_->time().frameCount < maxFrames_ &&
           !(options_.seconds && engine_->time().time + 1e-9 >= *options_.seconds);
}

// The order of the tests matters. ReplayFrame runs before BeginFrame so that the recorded size and
// step are in place when the presentation starts the frame and FrameStep() is read. With the run
// already over, no recorded frame is taken.
bool GameSession::Frame() {
    if (!Running() || (replay_ && !ReplayFrame()) || !presentation_->BeginFrame()) return false;
    const double step = presentation_->FrameStep();
    // The recorder notes screen size and platform events before the engine steps, as the frame's
    // input, and step and realtime after it.
    if (recorder_) {
        const engine::Screen& screen = engine_->Module<engine::Screen>();
        recorder_->BeginFrame(screen.width(), screen.height(), presentation_->platformEvents());
    }
    engine_->Step(step);
    if (recorder_) recorder_->EndFrame(step, engine_->time().realtimeSinceStartup);
    // A failure here still returns true because the frame has run; the next call stops at
    // Running().
    if (!presentation_->EndFrame()) status_ = 1;
    return true;
}

// Running out of recorded frames is a normal end and leaves status_ alone, whereas a refused
// resize is a failure. A size or realtime is applied only if the frame carries one.
bool GameSession::ReplayFrame() {
    if (!replay_->HasFrame()) return false;
    const RecordedFrame& frame = replay_->NextFrame();
    if (frame.size && !presentation_->Resize(frame.size->first, frame.size->second)) {
        status_ = 1;
        return false;
    }
    presentation_->SetNextStep(frame.step);
    if (frame.realtime) engine_->SetNextRealtime(*frame.realtime);
    return true;
}

// Collects in the header what a replay needs to start from the same state. The store's content is
// passed in because start-up may have changed the store since it was opened.
bool GameSession::StartRecording(const std::filesystem::path& dataRoot, const std::string& startingStore,
                                 std::string& error) {
    RecordingHeader header;
    header.build = engine::ProjectSettings::Current().version;
    header.data = DataIdentity(dataRoot);
    // Taken from the engine, not from the options, so a seed that came from the clock is recorded
    // too.
    header.seed = engine_->random().seed();
    const engine::Screen& screen = engine_->Module<engine::Screen>();
    header.width = screen.width();
    header.height = screen.height();
    header.safeArea = options_.presentation.safeArea;
    header.language = options_.services.language;
    // Written out even when the option is empty, so the recording does not depend on the language
    // of the system that replays it.
    header.systemLanguage = options_.services.systemLanguage.empty() ? engine::Localization::SystemLanguage()
                                                                      : options_.services.systemLanguage;
    header.mute = options_.services.mute;
    header.level = options_.level;
    header.scene = options_.scene;
    header.access = options_.access;
    header.store = startingStore;
    recorder_ = std::make_unique<SessionRecorder>(options_.record, header);
    if (!recorder_->Start(error)) return false;
    // After the built-in player, which brings its own pointer: the recorder sees its samples.
    recorder_->WatchPointer(engine_->Module<engine::PointerInput>());
    // The callback holds a raw pointer to the recorder. Shutdown leaves recorder_ alone, so the
    // pointer stays good after Finish, but only until the session is destroyed.
    SessionRecorder* recorder = recorder_.get();
    engine::OfferRecording([recorder] { return recorder->Bytes(); }, recorder->file().filename().string());
    return true;
}

// Frame statistics and the player's outcome are read before Shutdown destroys their owners, and
// the store is flushed after it. One failing step does not stop the later ones; each only sets
// status_ to 1.
int GameSession::Finish() {
    // Skipped when the run has already failed.
    if (status_ == 0 && !presentation_->Finish()) status_ = 1;
    if (recorder_) {
        std::string error;
        if (recorder_->Finish(error)) engine::Log::Info("Recorded {} frame(s) in {}", recorder_->frameCount(), recorder_->file().string());
        else {
            std::fprintf(stderr, "dentist: %s\n", error.c_str());
            status_ = 1;
        }
        SessionRecorder* recorder = recorder_.get();
        engine::OfferFinishedRecording([recorder] { return recorder->Bytes(); }, recorder->file().filename().string());
    }
    if (options_.presentation.frameStats) std::fprintf(stderr, "dentist: %s\n", presentation_->FrameStats().c_str());
    std::string failure;  // reported last, after the shutdown's log lines
    if (player_ && player_->outcome().status == autoplay::AutoplayOutcome::Status::Failed) {
        failure = player_->outcome().reason;
        status_ = 1;
    }
    Shutdown();
    // Hooks that ran while the engine shut down may have saved.
    if (!store_.Flush()) {
        std::fprintf(stderr, "dentist: progress could not be saved: %s\n", store_.SaveProblem().c_str());
        status_ = 1;
    }
    if (!failure.empty()) std::fprintf(stderr, "dentist: %s\n", failure.c_str());
    return status_;
}

// The order of the shutdown: the player and the presentation go before the engine they are
// attached to, the services after it.
void GameSession::Shutdown() {
    // Called by Finish and again by the destructor; resetting an empty pointer does nothing, so
    // the second call has no effect. The services come last because the engine still refers to
    // them and to their sound output.
    player_.reset();
    presentation_.reset();
    engine_.reset();
    services_.reset();
}

}  // namespace app
