#pragma once
// PanelManager: the shared overlay panels of the persistent scene (loading screens, settings,
// parental gate, win popup); its operations are called from code or wired to buttons.
#include "engine/core/component.h"
#include "engine/core/services.h"

namespace shell {

class ParentalGate;
class UILoadingScreen;
class UIDoctorOfficeBackground;

class PanelManager : public engine::Behaviour {
    DENTIST_COMPONENT(PanelManager, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<PanelManager>& t);

    engine::Ref<ParentalGate> captchaPanel;  // the interface's UICaptchaPopup
    engine::Ref<engine::GameObject> settingsPanel;  // carries the UISettingsPanel
    engine::Ref<UILoadingScreen> loadingScreen;
    engine::Ref<UIDoctorOfficeBackground> doctorOffice;
    engine::Ref<engine::GameObject> winPanel;

    // The live panel manager, or null.
    static PanelManager* Instance();

    void OnCreate() override;

    void DisableLoadingPanel();
    void DisableDoctorOfficeOverlay();
    void DisableWinPanel();
    void ShowWinPanel();
    void CloseWinPanel();
    void ShowSettingsPanel();
    void GoBackToReception();
    void ShowGDPRPopup();

private:
    template <typename T> static T* Panel(engine::Ref<T>& panel, const char* field);

    engine::ServiceEntry<PanelManager> service_;
};

}  // namespace shell
