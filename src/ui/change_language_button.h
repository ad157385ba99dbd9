#pragma once
// ChangeLanguageButton: one button per offered language on the settings panel. It shows its
// selected look while its language is the current one, following every language change.
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/button.h"

namespace ui {

class ChangeLanguageButton : public engine::Behaviour {
    DENTIST_COMPONENT(ChangeLanguageButton, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<ChangeLanguageButton>& t);

    engine::Ref<engine::Button> localizeButton;  // default: the button on this object
    std::string localizationCode;
    engine::Ref<engine::GameObject> activeObjectIfEnabled;
    engine::Ref<engine::GameObject> activeObjectIfDisabled;

    void OnStart() override;
    void ChangeLocalization();
    void SetActualView();

private:
    engine::Connection languageChanged_, click_;
};

}  // namespace ui
