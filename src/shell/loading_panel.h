#pragma once
// LoadingPanel: a panel with a progress bar that fills over loadingTime whenever a faded scene load
// begins while the panel is shown, and then hides the panel through the PanelManager. The twins
// UILoadingScreen and UIDoctorOfficeBackground differ only in how they are hidden.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/image.h"

namespace shell {

class PanelManager;

class LoadingPanel : public engine::Behaviour {
    DENTIST_COMPONENT(LoadingPanel, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<LoadingPanel>& t);

    float loadingTime = 2.0f;
    engine::Ref<engine::Image> loadingProgressImage;

    void OnCreate() override;

    void SetLoadingProgress(float amount);
    // Runs LoadingRoutine when the panel's object is active by itself and in the hierarchy.
    void StartLoadingProgressRoutine();
    engine::Routine LoadingRoutine();

protected:
    virtual void HidePanel(PanelManager& panels) = 0;

private:
    engine::Connection loadingStarted_;
};

class UILoadingScreen : public LoadingPanel {
    DENTIST_COMPONENT(UILoadingScreen, LoadingPanel)
protected:
    void HidePanel(PanelManager& panels) override;
};

class UIDoctorOfficeBackground : public LoadingPanel {
    DENTIST_COMPONENT(UIDoctorOfficeBackground, LoadingPanel)
protected:
    void HidePanel(PanelManager& panels) override;
};

}  // namespace shell
