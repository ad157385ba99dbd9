#pragma once
// UISettingsPanel: the settings panel of the persistent scene (sound, volume, languages, rate-us).
// ButtonAnimation is the press animation its buttons share: the action runs when the button is
// smallest; a button that also plays a tween animation of its own has it paused for the press and
// played again by the action.
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/ui/button.h"

namespace ui {

class UISettingsPanel : public engine::Behaviour {
    DENTIST_COMPONENT(UISettingsPanel, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<UISettingsPanel>& t);

    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> rateUsButton;
    std::string currentLanguage;  // the current language's name, taken at every opening

    engine::Button* CloseButton() const { return closeButton.Get(); }
    engine::Button* RateUsButton() const { return rateUsButton.Get(); }

    void OnActivate() override;
    void ClosePanel();
    void ButtonAnimation(engine::Button* button, std::function<void()> action, float speed, float scaleOffset);

    // The UISettingsPanel on PanelManager.Instance's settings panel, or null.
    static UISettingsPanel* OfPanelManager();
};

}  // namespace ui
