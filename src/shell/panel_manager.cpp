#include "shell/panel_manager.h"

#include "ui/ui_captcha_popup.h"

#include "shell/game_settings.h"
#include "shell/loading_panel.h"
#include "shell/scene_controller.h"
#include "shell/ui_privacy_policy_screen.h"

namespace shell {

DENTIST_REGISTER_COMPONENT(PanelManager)

engine::Ref<PanelManager> PanelManager::Instance;

void PanelManager::Reflect(engine::TypeBuilder<PanelManager>& t) {
    t.Field("captchaPanel", &PanelManager::captchaPanel)
        .Field("settingsPanel", &PanelManager::settingsPanel)
        .Field("loadingScreen", &PanelManager::loadingScreen)
        .Field("doctorOffice", &PanelManager::doctorOffice)
        .Field("winPanel", &PanelManager::winPanel)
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
    if (!Instance) Instance = this;
}

void PanelManager::DisableLoadingPanel() { loadingScreen->gameObject()->SetActive(false); }

void PanelManager::DisableDoctorOfficeOverlay() { doctorOffice->gameObject()->SetActive(false); }

void PanelManager::DisableWinPanel() { winPanel->SetActive(false); }

void PanelManager::ShowWinPanel() { winPanel->SetActive(true); }

void PanelManager::CloseWinPanel() { winPanel->SetActive(false); }

void PanelManager::ShowSettingsPanel() { settingsPanel->SetActive(true); }

void PanelManager::GoBackToReception() {
    if (SceneController* controller = SceneController::Instance.Get())
        controller->StartRoutine(controller->LoadSceneByFade(GameSettings::Get().RECEPTION_SCENE_NAME));
}

void PanelManager::ShowGDPRPopup() { UiPrivacyPolicyScreen::ShowPanel(transform(), {}); }

}  // namespace shell
