#include "shell/scene_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/load_workers.h"
#include "engine/services/screen.h"
#include "shell/accessibility.h"
#include "shell/game_settings.h"
#include "engine/ui/localized_text.h"
#include "shell/player_data.h"

namespace shell {

DENTIST_REGISTER_COMPONENT(SceneController)

namespace {

// The wait predicates below are named locals: GCC 12 destroys a lambda temporary written inside a
// co_await expression twice, which frees what the lambda captured while the routine still uses it.

constexpr int kTargetFrameRate = 60;
constexpr double kFreezeFrameHold = 0.2;

engine::SceneManager& Scenes() { return engine::Engine::Current()->scenes(); }

}  // namespace

SceneController* SceneController::Instance() { return engine::FindService<SceneController>(); }

void SceneController::Reflect(engine::TypeBuilder<SceneController>& t) {
    t.Field("faderCanvasGroup", &SceneController::faderCanvasGroup)
        .Field("fadeDuration", &SceneController::fadeDuration)
        .Field("persistentLevelName", &SceneController::persistentLevelName);
}

SceneController::SceneController() { service_.Provide(*this); }

void SceneController::OnStart() {
    engine::ApplicationSettings& app = engine::ApplicationSettings::Get();
    app.targetFrameRate = kTargetFrameRate;
    app.multiTouchEnabled = false;
    engine::LocalizedText::LocalizeAll(false);
    app.sleepTimeout = engine::ApplicationSettings::kNeverSleep;
    // While the persistent scene is the active one, this first load takes the FadeAndLoadScene
    // path, so the screen starts black and fades in.
    StartRoutine(LoadSceneByFade(GameSettings::Get().RECEPTION_SCENE_NAME));
}

// The first-start flag is cleared only here, so this class leaves it true for the whole first
// session. SetValue changes memory alone, hence the Save().
void SceneController::OnDispose() {
    PlayerData* data = PlayerData::Instance();
    data->isFirstStart->SetValue(false);
    data->isFirstStart->Save();
}

// No active scene counts as not playable, so nothing is unloaded in that case.
bool SceneController::IsPlayableSceneActive() const {
    engine::Scene* active = Scenes().GetActiveScene();
    return active && active->name() != persistentLevelName;
}

// A negative build index means the name is not in the list. Callers ask before unloading, since
// afterwards there would be no scene to stay in.
bool SceneController::CanSwitchTo(const std::string& sceneName) const {
    if (Scenes().BuildIndexOf(sceneName) >= 0) return true;
    engine::Log::Error("Scene '{}' couldn't be loaded because it is not in the build list; '{}' stays", sceneName,
                       Scenes().GetActiveScene()->name());
    return false;
}

// Marks one scene change as running for as long as the routine that makes it lives, so that a
// routine stopped half way does not leave the controller refusing every later change. Taps wait
// for the end of the change: the fader blocks them until the new scene has faded in.
class SceneController::ChangeGuard {
public:
    ChangeGuard(SceneController& controller, const std::string& sceneName) : controller_(&controller) {
        controller.changingTo_ = sceneName;
        controller.faderCanvasGroup->blocksRaycasts = true;
    }
    ChangeGuard(const ChangeGuard&) = delete;
    ChangeGuard& operator=(const ChangeGuard&) = delete;
    ~ChangeGuard() {
        if (!controller_) return;
        controller_->changingTo_.reset();
        if (controller_->faderCanvasGroup) controller_->faderCanvasGroup->blocksRaycasts = false;
    }

private:
    engine::Ref<SceneController> controller_;
};

bool SceneController::IsChangeRunning(const std::string& sceneName) const {
    if (!changingTo_) return false;
    engine::Log::Info("Scene change to '{}' ignored: the change to '{}' is still running", sceneName, *changingTo_);
    return true;
}

engine::Routine SceneController::WaitForFadeIn() {
    const auto fading = [this] { return isFading; };
    co_await engine::WaitWhile(fading);
}

engine::Routine SceneController::LoadSceneByFade(std::string sceneName) {
    if (IsChangeRunning(sceneName) || isFading) co_return;
    ChangeGuard change(*this, sceneName);
    OnBeforeLoadingProcessStarted.Raise();
    if (IsPlayableSceneActive()) {
        co_await FadeAndSwitchScenes(sceneName);
    } else {
        co_await FadeAndLoadScene(sceneName);
        co_await WaitForFadeIn();
    }
}

engine::Routine SceneController::LoadSceneByFreezeFrame(std::string sceneName) {
    if (IsChangeRunning(sceneName) || isFading) {
        OnAfterSceneLoad.Raise();
        co_return;
    }
    ChangeGuard change(*this, sceneName);
    const bool switching = IsPlayableSceneActive();
    if (switching) co_await SwitchSceneAndSetActiveWithFreezeFrame(sceneName);
    else co_await FadeAndLoadScene(sceneName);
    OnAfterSceneLoad.Raise();
    if (!switching) co_await WaitForFadeIn();
}

engine::Routine SceneController::FadeAndSwitchScenes(std::string sceneName) {
    OnBeforeSceneUnload.Raise();
    co_await Fade(1);
    faderCanvasGroup->blocksRaycasts = true;  // still switching behind the black screen
    // A name the build lacks leaves the current scene in place; the fade back still runs.
    if (CanSwitchTo(sceneName)) {
        auto unload = Scenes().UnloadSceneAsync(Scenes().GetActiveScene()->buildIndex());
        const auto unloaded = [unload] { return unload->isDone; };
        co_await engine::WaitUntil(unloaded);
        co_await LoadSceneAndSetActive(sceneName);
    }
    co_await Fade(0);
}

engine::Routine SceneController::FadeAndLoadScene(std::string sceneName) {
    // With no playable scene to fade out, the fader jumps straight to black.
    faderCanvasGroup->SetAlpha(1);
    co_await LoadSceneAndSetActive(sceneName);
    // Started without waiting, so this routine ends as the fade-in begins, unlike
    // FadeAndSwitchScenes, which ends after it.
    StartRoutine(Fade(0));
}

// Leaves the fader alone. The closing hold of 0.2 s delays OnAfterSceneLoad, which
// LoadSceneByFreezeFrame raises once this returns.
engine::Routine SceneController::SwitchSceneAndSetActiveWithFreezeFrame(std::string sceneName) {
    OnBeforeSceneUnload.Raise();
    if (!CanSwitchTo(sceneName)) co_return;
    auto unload = Scenes().UnloadSceneAsync(Scenes().GetActiveScene()->buildIndex());
    const auto unloaded = [unload] { return unload->isDone; };
    co_await engine::WaitUntil(unloaded);
    co_await LoadSceneAndSetActive(sceneName);
    co_await engine::WaitSeconds(kFreezeFrameHold);
}

engine::Routine SceneController::LoadSceneAndSetActive(std::string sceneName) {
    auto load = Scenes().LoadSceneAsync(sceneName, engine::LoadSceneMode::Additive);
    const auto loaded = [load] { return load->isDone; };
    co_await engine::WaitUntil(loaded);
    // A failed load has been reported by the scene manager; the active scene stays.
    if (!load->succeeded) co_return;
    // Its pictures and sounds are decoded on worker threads while the fader or the loading panel covers it.
    const auto decoded = [] { return !engine::LoadWorkers::Busy(); };
    co_await engine::WaitUntil(decoded);
    Scenes().SetActiveScene(Scenes().GetSceneAt(Scenes().sceneCount() - 1));
    OnCompleteLoadingScene.Raise();
}

engine::Routine SceneController::Fade(float finalAlpha) {
    isFading = true;
    // A calm screen fades gently.
    const float seconds = Accessibility::Is(AccessOption::CalmScreen)
                              ? std::max(fadeDuration, AccessibilityTuning::Get().calmFadeSeconds)
                              : fadeDuration;
    const float speed = std::fabs(faderCanvasGroup->GetAlpha() - finalAlpha) / seconds;
    while (!engine::Approximately(faderCanvasGroup->GetAlpha(), finalAlpha)) {
        float step = speed * static_cast<float>(engine::Time::Get().deltaTime);
        faderCanvasGroup->SetAlpha(engine::MoveTowards(faderCanvasGroup->GetAlpha(), finalAlpha, step));
        co_await engine::NextFrame();
    }
    isFading = false;
    faderCanvasGroup->blocksRaycasts = false;
}

}  // namespace shell
