#pragma once
// AutoPlayer: the built-in player. It plays the game through a scripted pointer only, the way a
// child would: accepts the privacy policy, takes the patient in the reception, plays each
// operation with the strategy registered for its kind, gives the present, watches the win popup
// return to the reception, and starts again. With a level count it stops the engine once back in
// the reception after that many wins; a level not won within the time limit stops it with a
// reason. It reads the world at the end of each frame and moves the finger for the next one.
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "autoplay/autoplay_settings.h"
#include "autoplay/hand.h"
#include "autoplay/operation_strategy.h"
#include "autoplay/present_giver.h"
#include "engine/core/engine.h"
#include "office/dentist_game_manager.h"

namespace engine {
class Button;
class ScriptedPointer;
}  // namespace engine

namespace autoplay {

struct AutoplayOptions {
    std::optional<int> levels;  // stop after this many won levels, back in the reception
    // Asked for a screenshot of the frame, by file name, at the key moments of the first level.
    std::function<void(const std::string& fileName)> screenshot;
};

struct AutoplayOutcome {
    enum class Status { Playing, Done, Failed };
    Status status = Status::Playing;
    int levelsWon = 0;
    std::string reason;  // one line, when failed
};

class AutoPlayer {
public:
    // Takes over the engine's pointer device until destroyed.
    AutoPlayer(engine::Engine& engine, AutoplayOptions options,
               const AutoplaySettings& settings = AutoplaySettings::Get());
    ~AutoPlayer();
    AutoPlayer(const AutoPlayer&) = delete;
    AutoPlayer& operator=(const AutoPlayer&) = delete;

    const AutoplayOutcome& outcome() const { return outcome_; }

private:
    void Frame();
    void Play(PlayContext& context);
    void PlayReception(engine::Button* accept, PlayContext& context);
    // A new office visit starts afresh.
    void WatchOffice(office::DentistGameManager& office);
    void PlayOffice(office::DentistGameManager& office, PlayContext& context);
    void PlayWinPopup(PlayContext& context);
    void TapButton(engine::Button* button, const std::string& what, PlayContext& context);
    void MarkMoment(const std::string& moment);
    void Stop(AutoplayOutcome::Status status, std::string reason = {});

    engine::Engine& engine_;
    AutoplayOptions options_;
    AutoplaySettings settings_;
    std::shared_ptr<engine::ScriptedPointer> pointer_;
    Hand hand_;
    engine::Engine::SystemId system_ = 0;
    AutoplayOutcome outcome_;
    std::string doing_;
    double levelSeconds_ = 0;
    std::set<std::string> momentsShot_;
    // The last tap, tried again when nothing answered it in time.
    engine::Ref<engine::Button> tapped_;
    double sinceTap_ = 0;
    // The office visit being played.
    engine::Ref<office::DentistGameManager> office_;
    bool firstVisit_ = false;
    bool winCounted_ = false;
    engine::Ref<office::ToothOperation> operation_;
    std::unique_ptr<OperationStrategy> strategy_;
    PresentGiver giver_;
};

}  // namespace autoplay
