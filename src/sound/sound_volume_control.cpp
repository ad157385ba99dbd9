/*
 * Links one slider to the saved volumes: activation reads the music volume into it, and later
 * moves go through ChangeVolume to the sound control.
 */
#include "sound/sound_volume_control.h"

#include "shell/player_data.h"
#include "sound/sound_control.h"

namespace sound {

DENTIST_REGISTER_COMPONENT(SoundVolumeControl)

void SoundVolumeControl::Reflect(engine::TypeBuilder<SoundVolumeControl>& t) {
    t.Field("volumeSlider", &SoundVolumeControl::volumeSlider)
        .Method("ChangeVolume", &SoundVolumeControl::ChangeVolume);
}

void SoundVolumeControl::OnActivate() {
    engine::Slider* slider = volumeSlider.Get();
    if (!slider) return;
    // Set without notifying, because a change event stands for the player's choice and would write
    // this music value over the effect volume too.
    slider->SetValueWithoutNotify(shell::PlayerData::Instance()->settings->Value().ambientVolumeCoefficient);
    valueChanged_ = slider->onValueChanged.Connect([this](float value) { ChangeVolume(value); });
}

void SoundVolumeControl::OnDeactivate() { valueChanged_.Disconnect(); }

void SoundVolumeControl::ChangeVolume(float newValue) {
    if (SoundControl* control = SoundControl::Instance()) control->SetVolumeCoefficient(newValue);
}

}  // namespace sound
