/*
 * Keeps a button and its two state pictures in step with the saved sound setting. A click goes
 * through the settings panel's animation, whose callback asks SoundControl to flip the setting and
 * then redraws from the saved value.
 */
#include "sound/change_sound_status_button.h"

#include "shell/player_data.h"
#include "sound/sound_control.h"
#include "ui/ui_settings_panel.h"

namespace sound {

DENTIST_REGISTER_COMPONENT(ChangeSoundStatusButton)

void ChangeSoundStatusButton::Reflect(engine::TypeBuilder<ChangeSoundStatusButton>& t) {
    using C = ChangeSoundStatusButton;
    t.Field("buttonView", &C::buttonView)
        .Field("soundOnObject", &C::soundOnObject)
        .Field("soundOffObject", &C::soundOffObject)
        .Field("button", &C::button)
        .Method("ChangeSoundStatus", &C::ChangeSoundStatus)
        .Method("UpdateView", &C::UpdateView);
}

void ChangeSoundStatusButton::OnActivate() {
    UpdateView();
    engine::Button* target = button.Get();
    if (!target) return;
    // The click and animation callbacks test this Ref instead of using a bare pointer, because the
    // toggle may run after the button object has gone.
    engine::Ref<ChangeSoundStatusButton> self(this);
    click_ = target->onClick.Connect([self] {
        ui::UISettingsPanel* panel = ui::UISettingsPanel::OfPanelManager();
        if (!self || !panel) return;
        panel->ButtonAnimation(self->button.Get(), [self] { if (self) self->ChangeSoundStatus(); }, 0.1f, 0.2f);
    });
}

void ChangeSoundStatusButton::OnDeactivate() { click_.Disconnect(); }

void ChangeSoundStatusButton::ChangeSoundStatus() {
    if (SoundControl* control = SoundControl::Instance()) control->ChangeSoundStatus();
    // Read back after the toggle; without a SoundControl the setting, and so the picture, stays as
    // it was.
    UpdateView();
}

void ChangeSoundStatusButton::UpdateView() {
    const bool on = shell::PlayerData::Instance()->settings->Value().isSoundEnable;
    if (soundOnObject) soundOnObject->SetActive(on);
    if (soundOffObject) soundOffObject->SetActive(!on);
}

}  // namespace sound
