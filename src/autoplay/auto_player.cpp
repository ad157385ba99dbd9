/*
 * Plays the game by itself through a scripted pointer, one decision at the end of each engine
 * frame. Each frame looks at what is on screen, from fades and popups to the office and the
 * reception, and lets the first that applies steer the hand, which then moves by the frame's time.
 * Progress, the time spent on the level and a text of what is being waited for are kept between
 * frames, so a run that gets stuck can say where. Once the outcome is no longer Playing, frames do
 * nothing more.
 */
#include "autoplay/auto_player.h"

#include <algorithm>
#include <iterator>

#include <fmt/format.h>

#include "autoplay/screen_points.h"
#include "engine/core/log.h"
#include "engine/input/pointer_input.h"
#include "engine/input/scripted_pointer.h"
#include "engine/services/screen.h"
#include "engine/ui/button.h"
#include "office/ui_win_popup.h"
#include "reception/reception_manager.h"
#include "shell/loading_panel.h"
#include "shell/panel_manager.h"
#include "shell/scene_controller.h"
#include "shell/ui_privacy_policy_screen.h"

namespace autoplay {
namespace {

// The values are matched by position, so their order must follow the fields of HandSettings.
HandSettings HandSettingsOf(const AutoplaySettings& s) {
    return {s.maxFingerSpeed, s.minFingerSpeed, s.approachRate, s.arrivalPixels, s.tapSeconds};
}

bool Fading() {
    const shell::SceneController* controller = shell::SceneController::Instance();
    return controller && controller->isFading;
}

// Either of the two panels counts, and only while it is active in the hierarchy. Without a panel
// manager nothing is taken as shown.
bool LoadingPanelShown() {
    const shell::PanelManager* panels = shell::PanelManager::Instance();
    if (!panels) return false;
    const shell::LoadingPanel* shown[] = {panels->loadingScreen.Get(), panels->doctorOffice.Get()};
    return std::any_of(std::begin(shown), std::end(shown),
                       [](const shell::LoadingPanel* panel) { return panel && panel->gameObject()->activeInHierarchy(); });
}

std::string ActiveSceneName(engine::Engine& engine) {
    const engine::Scene* scene = engine.scenes().GetActiveScene();
    return scene ? scene->name() : std::string("no scene");
}

engine::GameObject* ShownWinPanel() {
    const shell::PanelManager* panels = shell::PanelManager::Instance();
    engine::GameObject* panel = panels ? panels->winPanel.Get() : nullptr;
    return panel && panel->activeInHierarchy() ? panel : nullptr;
}

}  // namespace

AutoPlayer::AutoPlayer(engine::Engine& engine, AutoplayOptions options, const AutoplaySettings& settings)
    : engine_(engine),
      options_(std::move(options)),
      settings_(settings),
      pointer_(std::make_shared<engine::ScriptedPointer>()),
      hand_(pointer_, HandSettingsOf(settings)) {
    // The same pointer object is the input's device and the hand's tool, so what the hand does
    // reaches the game as ordinary pointer samples.
    engine_.Module<engine::PointerInput>().SetDevice(pointer_);
    system_ = engine_.AddSystem(engine::EnginePhase::EndOfFrame, [this] { Frame(); });
}

// The system's callback holds this object, so it must be removed before the player is gone.
AutoPlayer::~AutoPlayer() { engine_.RemoveSystem(system_); }

void AutoPlayer::Frame() {
    if (outcome_.status != AutoplayOutcome::Status::Playing) return;
    const double dt = engine_.time().deltaTime;
    // Time runs on through fades and waits too; only a counted win sets it back to 0.
    levelSeconds_ += dt;
    sinceTap_ += dt;
    PlayContext context{hand_, settings_, dt, [this](const std::string& moment) { MarkMoment(moment); },
                        options_.stillFinger};
    Play(context);
    // Play may have stopped the run and released the hand, which must not be moved again after
    // that.
    if (outcome_.status != AutoplayOutcome::Status::Playing) return;
    hand_.Update(dt, static_cast<float>(engine::Screen::Get().height()));
    if (levelSeconds_ > settings_.levelTimeLimitSeconds)
        Stop(AutoplayOutcome::Status::Failed,
             fmt::format("autoplay: level {} not won within {} s of game time; stuck in {}: {}",
                         outcome_.levelsWon + 1, settings_.levelTimeLimitSeconds, ActiveSceneName(engine_), doing_));
}

// The order is the priority: a screen lying over the office or the reception must be dealt with
// first, or the hand would work on what is beneath it. Each branch that takes the frame returns,
// so only one of them steers the hand.
void AutoPlayer::Play(PlayContext& context) {
    office::DentistGameManager* office = office::DentistGameManager::Instance();
    // Runs before the fade check, so a new office is noticed and its state reset even while the
    // screen is still fading.
    if (office) WatchOffice(*office);
    if (Fading()) {
        doing_ = "waiting for the fade to end";
        return;
    }
    if (PlayGate(context)) return;
    if (auto* privacy = engine::GameObject::FindObjectOfType<shell::UiPrivacyPolicyScreen>()) {
        PlayPrivacyScreen(*privacy, context);
        return;
    }
    if (ShownWinPanel()) {
        PlayWinPopup(context);
        return;
    }
    if (office) {
        PlayOffice(*office, context);
        return;
    }
    if (reception::ReceptionManager* reception = reception::ReceptionManager::Instance()) {
        PlayReception(*reception, context);
        return;
    }
    doing_ = "waiting for a scene to play in";
}

void AutoPlayer::WatchOffice(office::DentistGameManager& office) {
    // A different office object means a new visit, and everything kept about the old one is
    // dropped. Clearing the operation makes the next one count as new even if it should lie at the
    // same address.
    if (office_ != &office) {
        office_ = &office;
        // True only while no level has been won, which limits the screenshots to the first level.
        firstVisit_ = outcome_.levelsWon == 0;
        winCounted_ = false;
        operation_ = nullptr;
        strategy_.reset();
        giver_ = PresentGiver();
    }
    // The patient walks in behind the office's loading background; the first frame without it
    // shows the patient arriving.
    if (!Fading() && !LoadingPanelShown()) MarkMoment("patient_entering");
}

// Works on the front operation of the list until another takes its place; the reward's turn comes
// when the list has none to offer.
void AutoPlayer::PlayOffice(office::DentistGameManager& office, PlayContext& context) {
    const auto& operations = office.ToothOperations();
    if (office::ToothOperation* operation = operations.empty() ? nullptr : operations.front().Get()) {
        const std::string kind = office::ToString(operation->OperationType());
        if (operation_ != operation) {
            operation_ = operation;
            strategy_ = MakeStrategy(operation->OperationType());
            // A press begun for the last operation must not carry over into the new one.
            if (context.hand.isDown()) context.hand.Release();
        }
        if (!strategy_) {
            Stop(AutoplayOutcome::Status::Failed,
                 fmt::format("autoplay: level {}: the built-in player cannot play the operation {} in {}",
                             outcome_.levelsWon + 1, kind, ActiveSceneName(engine_)));
            return;
        }
        strategy_->Play(*operation, context);
        // Asked after Play, so the text tells what the strategy did in this frame.
        doing_ = fmt::format("operation {}: {}", kind, strategy_->Doing());
        return;
    }
    if (const office::RewardCharacterMechanic* reward = office.rewardCharacterMechanic.Get()) {
        giver_.Play(*reward, context);
        doing_ = "reward: " + giver_.Doing();
        return;
    }
    doing_ = "waiting for the reward";
}

// Call only while the win panel is shown, because the panel is used without a null check.
void AutoPlayer::PlayWinPopup(PlayContext& context) {
    if (context.hand.isDown()) context.hand.Release();
    auto* popup = ShownWinPanel()->GetComponentInChildren<office::UIWinPopup>();
    // The stars have landed once the bar starts to fill.
    if (!popup || !popup->progressBar || popup->progressBar->fillAmount > 0) MarkMoment("win_popup");
    // The popup stays up for many frames, but the win counts once per office. The time goes back
    // to 0 here, so the way back to the reception already counts towards the next level.
    if (!winCounted_) {
        winCounted_ = true;
        ++outcome_.levelsWon;
        levelSeconds_ = 0;
        engine::Log::Info("autoplay: level {} won", outcome_.levelsWon);
    }
    doing_ = "waiting for the win popup to return to the reception";
}

// Meant to be called every frame until the button has done its work. It starts a tap only when the
// hand is up and the button can be reached, and otherwise just notes what it waits for.
void AutoPlayer::TapButton(engine::Button* button, const std::string& what, PlayContext& context) {
    if (!button) {
        doing_ = what + " is missing";
        return;
    }
    if (context.hand.isDown()) {
        doing_ = "tapping " + what;
        return;
    }
    // Only the same button has to wait. With retrySeconds at 2, a second tap on it comes 2 s after
    // the first at the earliest, while another button can be tapped at once.
    if (tapped_ == button && sinceTap_ < settings_.retrySeconds) {
        doing_ = "waiting for an answer to the tap on " + what;
        return;
    }
    auto at = UiCentre(*button);
    // Besides being interactable, the button must be what a press at its centre reaches, so one
    // covered by something else is not tapped.
    if (!at || !button->IsInteractable() || !PressReaches(*at, *button->gameObject())) {
        doing_ = "waiting for " + what + " to be free to tap";
        return;
    }
    context.hand.Tap(*at);
    tapped_ = button;
    sinceTap_ = 0;
    doing_ = "tapping " + what;
}

void AutoPlayer::MarkMoment(const std::string& moment) {
    // Key moments are shown for the first level only, each once.
    if (!firstVisit_ || !options_.screenshot || !momentsShot_.insert(moment).second) return;
    options_.screenshot("office_" + moment + ".png");
}

// Ends the run for good: the finger is lifted, the outcome is set and the engine is asked to quit.
// The new status keeps Frame from playing on if more frames still come.
void AutoPlayer::Stop(AutoplayOutcome::Status status, std::string reason) {
    hand_.Release();
    outcome_.status = status;
    outcome_.reason = std::move(reason);
    if (status == AutoplayOutcome::Status::Done)
        engine::Log::Info("autoplay: {} level(s) won, back in the reception", outcome_.levelsWon);
    engine_.Quit();
}

}  // namespace autoplay
