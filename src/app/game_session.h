#pragma once
// One run of the game once the command line is read: the save store, the presentation, the
// services, the engine and the built-in player. Start sets them up and loads the first scene,
// Frame runs one frame of the loop, Finish shuts them down in order and saves the progress.
#include <cstdint>
#include <filesystem>
#include <memory>

#include "app/command_line.h"
#include "app/game_services.h"
#include "app/presentation.h"
#include "app/session_recorder.h"
#include "app/session_replay.h"
#include "engine/services/preference_store.h"
#include "shell/run_options.h"

namespace engine {
class Engine;
}
namespace autoplay {
class AutoPlayer;
}

namespace app {

class GameSession {
public:
    // Nothing when the run cannot start: the reason is printed and `status` is the exit status.
    // With a replay (already prepared into the options) the run plays it back.
    static std::unique_ptr<GameSession> Start(const Options& options, const std::filesystem::path& dataRoot,
                                              int& status, std::unique_ptr<SessionReplay> replay = nullptr);
    ~GameSession();

    // One frame; false (and no frame) once the run is over: a failure, the game closed or quit,
    // a termination signal, or the --frames / --seconds limit reached.
    bool Frame();
    // After the last frame: the last screenshot, the frame figures, the shutdown and the last
    // save. Returns the program's exit status.
    int Finish();

private:
    explicit GameSession(const Options& options);
    bool Running() const;
    void Shutdown();
    // With --record: after the engine and the built-in player. False with the reason when the
    // file cannot be written.
    bool StartRecording(const std::filesystem::path& dataRoot, const std::string& startingStore, std::string& error);
    // The recorded frame's size and step before the frame; false when the recording is over.
    bool ReplayFrame();

    Options options_;
    shell::RunOptions runOptions_;
    engine::PreferenceStore store_;
    std::unique_ptr<Presentation> presentation_;
    std::unique_ptr<GameServices> services_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<autoplay::AutoPlayer> player_;
    std::unique_ptr<SessionReplay> replay_;
    std::unique_ptr<SessionRecorder> recorder_;
    std::uint64_t maxFrames_ = UINT64_MAX;
    int status_ = 0;
};

}  // namespace app
