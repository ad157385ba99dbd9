#include "shell/first_scene_manager.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/services/analytics.h"
#include "shell/player_data.h"
#include "shell/ping_manager.h"
#include "shell/ui_privacy_policy_screen.h"

namespace shell {

DENTIST_REGISTER_COMPONENT(FirstSceneManager)

namespace {

// The close callback of the privacy screen. It runs inside the accept button's click, so the
// start scene (which holds that button) is replaced from the next frame on, not under its feet.
void AcceptPrivacyPolicy() {
    PlayerData* data = PlayerData::Instance();
    data->gdprAccepted->SetValue(true);
    data->gdprAccepted->Save();
    engine::Engine::Current()->scenes().LoadSceneAsync(FirstSceneManager::kPersistentSceneIndex);
}

}  // namespace

void FirstSceneManager::OnStart() { StartRoutine(StartUp()); }

engine::Routine FirstSceneManager::StartUp() {
    co_await engine::NextFrame();
    InitEventSdk();
    PingManager::StartPing();
    // The desktop platform gives no regional answer on whether consent is needed: always ask.
    if (PlayerData::Instance()->gdprAccepted->Value()) {
        // Replaces this scene: nothing of this object is touched afterwards.
        engine::Engine::Current()->scenes().LoadScene(kPersistentSceneIndex);
    } else {
        ShowGdprPanel();
    }
}

void FirstSceneManager::ShowGdprPanel() { UiPrivacyPolicyScreen::ShowPanel(transform(), AcceptPrivacyPolicy); }

void FirstSceneManager::InitEventSdk() {
    engine::Analytics* sdk = engine::FindService<engine::Analytics>();
    if (!sdk) return;
    sdk->CheckDependencies([](engine::DependencyStatus status, const std::string& applicationId) {
        if (status == engine::DependencyStatus::Available)
            engine::Log::Warning("Event SDK dependencies are available: initialise the SDK for app {}", applicationId);
        else
            engine::Log::Error("Could not resolve all Event SDK dependencies: {}", engine::ToString(status));
    });
}

}  // namespace shell
