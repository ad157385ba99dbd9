/*
 * Switches the shared overlay panels on and off, and passes two requests on: the return to
 * reception goes to the scene controller, the privacy popup to its own screen. Operations on a
 * panel reach it through Panel(), which turns an unset reference into a log line and a null that
 * the caller skips. The loading panels call back into this class once their bars are full.
 */
#include "shell/panel_manager.h"

#include "engine/core/log.h"

#include "shell/game_settings.h"
#include "shell/loading_panel.h"
#include "shell/parental_gate.h"
#include "shell/scene_controller.h"
#include "shell/ui_privacy_policy_screen.h"

namespace shell {

DENTIST_REGISTER_COMPONENT(PanelManager)

PanelManager* PanelManager::Instance() { return engine::FindService<PanelManager>(); }

void PanelManager::Reflect(engine::TypeBuilder<PanelManager>& t) {
    // Required() marks the field just before it, so captchaPanel is the one panel without the
    // mark.
    t.Field("captchaPanel", &PanelManager::captchaPanel)
        .Field("settingsPanel", &PanelManager::settingsPanel)
        .Required()
        .Field("loadingScreen", &PanelManager::loadingScreen)
        .Required()
        .Field("doctorOffice", &PanelManager::doctorOffice)
        .Required()
        .Field("winPanel", &PanelManager::winPanel)
        .Required()
        .Method("DisableLoadingPanel", &PanelManager::DisableLoadingPanel)
        .Method("DisableDoctorOfficeOverlay", &PanelManager::DisableDoctorOfficeOverlay)
        .Method("DisableWinPanel", &PanelManager::DisableWinPanel)
        .Method("ShowWinPanel", &PanelManager::ShowWinPanel)
        .Method("CloseWinPanel", &PanelManager::CloseWinPanel)
        .Method("ShowSettingsPanel", &PanelManager::ShowSettingsPanel)
        .Method("GoBackToReception", &PanelManager::GoBackToReception)
        .Method("ShowGDPRPopup", &PanelManager::ShowGDPRPopup);
}

void PanelManager::OnCreate() {
    // A manager created while another holds the service entry leaves that one in place, so
    // Instance() keeps returning the first.
    service_.ProvideIfAbsent(*this);
}

// The panels come from scene data: a missing one is an error line and the game goes on.
template <typename T>
T* PanelManager::Panel(engine::Ref<T>& panel, const char* field) {
    // Logged on each call that meets the unset panel, not just once.
    if (!panel) engine::Log::Error("PanelManager: {} is not set in the scene", field);
    return panel.Get();
}

void PanelManager::DisableLoadingPanel() {
    // loadingScreen refers to a component, so its object is switched; winPanel and settingsPanel
    // refer to the objects themselves.
    if (auto* panel = Panel(loadingScreen, "loadingScreen")) panel->gameObject()->SetActive(false);
}

void PanelManager::DisableDoctorOfficeOverlay() {
    if (auto* panel = Panel(doctorOffice, "doctorOffice")) panel->gameObject()->SetActive(false);
}

void PanelManager::DisableWinPanel() {
    if (auto* panel = Panel(winPanel, "winPanel")) panel->SetActive(false);
}

void PanelManager::ShowWinPanel() {
    if (auto* panel = Panel(winPanel, "winPanel")) panel->SetActive(true);
}

void PanelManager::CloseWinPanel() { DisableWinPanel(); }

void PanelManager::ShowSettingsPanel() {
    if (auto* panel = Panel(settingsPanel, "settingsPanel")) panel->SetActive(true);
}

void PanelManager::GoBackToReception() {
    // The routine is started on the controller, so it belongs to that object and not to this one.
    // Without a controller the call does nothing.
    if (SceneController* controller = SceneController::Instance())
        controller->StartRoutine(controller->LoadSceneByFade(GameSettings::Get().RECEPTION_SCENE_NAME));
}

// The close callback is empty here, whereas the start scene passes one that saves the consent and
// loads the persistent scene.
void PanelManager::ShowGDPRPopup() { UiPrivacyPolicyScreen::ShowPanel(transform(), {}); }

}  // namespace shell
