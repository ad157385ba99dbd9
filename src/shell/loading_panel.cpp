/*
 * Fills a progress bar frame by frame and then closes the panel that holds it. The scene
 * controller's event starts the coroutine, and the subclass's HidePanel picks the PanelManager
 * call that switches the panel off. The bar follows the clock alone and does not measure the real
 * load.
 */
#include "shell/loading_panel.h"

#include "engine/core/engine.h"
#include "shell/panel_manager.h"
#include "shell/scene_controller.h"

namespace shell {

DENTIST_REGISTER_COMPONENT(LoadingPanel)
DENTIST_REGISTER_COMPONENT(UILoadingScreen)
DENTIST_REGISTER_COMPONENT(UIDoctorOfficeBackground)

void LoadingPanel::Reflect(engine::TypeBuilder<LoadingPanel>& t) {
    t.Field("loadingTime", &LoadingPanel::loadingTime)
        .Field("loadingProgressImage", &LoadingPanel::loadingProgressImage)
        .Method("StartLoadingProgressRoutine", &LoadingPanel::StartLoadingProgressRoutine);
}

void LoadingPanel::OnCreate() {
    if (SceneController* controller = SceneController::Instance())
        loadingStarted_ =
            controller->OnBeforeLoadingProcessStarted.Connect(this, &LoadingPanel::StartLoadingProgressRoutine);
}

void LoadingPanel::SetLoadingProgress(float amount) { loadingProgressImage->SetFillAmount(amount); }

void LoadingPanel::StartLoadingProgressRoutine() {
    if (gameObject()->activeSelf() && gameObject()->activeInHierarchy()) StartRoutine(LoadingRoutine());
}

engine::Routine LoadingPanel::LoadingRoutine() {
    float progress = 0;
    while (true) {
        // With loadingTime at 2 and frames of 0.02 s, each pass adds 0.01, so the bar fills in
        // about 100 frames.
        progress += static_cast<float>(engine::Time::Get().deltaTime) / loadingTime;
        SetLoadingProgress(progress);
        co_await engine::NextFrame();
        // Tested after the wait, so the filled bar stays up for one frame before the panel hides.
        if (progress >= 1) break;
    }
    if (PanelManager* panels = PanelManager::Instance()) HidePanel(*panels);
}

void UILoadingScreen::HidePanel(PanelManager& panels) { panels.DisableLoadingPanel(); }

void UIDoctorOfficeBackground::HidePanel(PanelManager& panels) { panels.DisableDoctorOfficeOverlay(); }

}  // namespace shell
