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
#include "engine/services/preference_store.h"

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
    static std::unique_ptr<GameSession> Start(const Options& options, const std::filesystem::path& dataRoot,
                                              int& status);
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

    Options options_;
    engine::PreferenceStore store_;
    std::unique_ptr<Presentation> presentation_;
    std::unique_ptr<GameServices> services_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<autoplay::AutoPlayer> player_;
    std::uint64_t maxFrames_ = UINT64_MAX;
    int status_ = 0;
};

}  // namespace app
