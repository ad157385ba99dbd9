/*
 * Sets the game's language on a click and shows one of two objects depending on whether this
 * button's language is the current one. OnStart subscribes to the language change and to the
 * button's click; the click hands ChangeLocalization to the settings panel's button animation as a
 * callback. Both routes end in SetActualView, which asks the localization service again instead of
 * keeping a selected flag here.
 */
#include "ui/change_language_button.h"

#include "engine/core/services.h"
#include "engine/services/localization.h"
#include "ui/ui_settings_panel.h"

namespace ui {

DENTIST_REGISTER_COMPONENT(ChangeLanguageButton)

void ChangeLanguageButton::Reflect(engine::TypeBuilder<ChangeLanguageButton>& t) {
    using C = ChangeLanguageButton;
    t.Field("localizeButton", &C::localizeButton)
        .Field("localizationCode", &C::localizationCode)
        .Field("activeObjectIfEnabled", &C::activeObjectIfEnabled)
        .Field("activeObjectIfDisabled", &C::activeObjectIfDisabled)
        .Method("ChangeLocalization", &C::ChangeLocalization);
}

void ChangeLanguageButton::OnStart() {
    if (!localizeButton) localizeButton = GetComponent<engine::Button>();
    SetActualView();
    if (engine::Localization* localization = engine::FindService<engine::Localization>())
        languageChanged_ = localization->LanguageChanged.Connect([this] { SetActualView(); });
    if (engine::Button* button = localizeButton.Get())
        click_ = button->onClick.Connect([this] {
            // The animation's callback can outlive this object, so it holds a Ref and tests it
            // before the call. Without a settings panel the click changes nothing.
            engine::Ref<ChangeLanguageButton> self(this);
            if (UISettingsPanel* panel = UISettingsPanel::OfPanelManager())
                panel->ButtonAnimation(localizeButton.Get(), [self] { if (self) self->ChangeLocalization(); }, 0.1f, 0.2f);
        });
}

void ChangeLanguageButton::ChangeLocalization() {
    if (engine::Localization* localization = engine::FindService<engine::Localization>())
        localization->SetLanguage(localizationCode);
    SetActualView();
}

void ChangeLanguageButton::SetActualView() {
    engine::Localization* localization = engine::FindService<engine::Localization>();
    // With no localization service the button counts as not selected, so activeObjectIfDisabled is
    // the one shown.
    const bool selected = localization && localization->CurrentLanguage() == localizationCode;
    if (activeObjectIfEnabled) activeObjectIfEnabled->SetActive(selected);
    if (activeObjectIfDisabled) activeObjectIfDisabled->SetActive(!selected);
}

}  // namespace ui
