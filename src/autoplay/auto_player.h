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

namespace reception {
class ReceptionManager;
}
namespace shell {
class UiPrivacyPolicyScreen;
}

namespace engine {
class Button;
class ScriptedPointer;
}  // namespace engine

namespace autoplay {

// An outside link the player opens once, through the parental gate: the store page (five stars
// in the settings' rate-us block), the support mail (three stars), or the privacy screen's link.
enum class OutsideLink { None, Store, Mail, Privacy };

struct AutoplayOptions {
    std::optional<int> levels;  // stop after this many won levels, back in the reception
    OutsideLink openLink = OutsideLink::None;
    bool wrongAnswerFirst = false;  // with openLink: answer the parental gate wrong once, then right
    bool stillFinger = false;       // hold working points still on their targets, never rub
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
    // In reception_play.cpp: the reception, the settings panel and the parental gate.
    void PlayReception(reception::ReceptionManager& reception, PlayContext& context);
    void OpenLinkFromSettings(reception::ReceptionManager& reception, PlayContext& context);
    // Solves the gate shown; false when none is shown.
    bool PlayGate(PlayContext& context);
    void PlayPrivacyScreen(shell::UiPrivacyPolicyScreen& privacy, PlayContext& context);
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
    bool linkOpened_ = false;  // the asked-for link went through the gate
    bool answeredWrong_ = false;  // the gate has shown a wrong answer
    std::unique_ptr<OperationStrategy> strategy_;
    PresentGiver giver_;
};

}  // namespace autoplay
