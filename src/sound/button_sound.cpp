/*
 * Plays the button's clip through the shared SoundControl, after checking the saved sound switch.
 */
#include "sound/button_sound.h"

#include "shell/player_data.h"
#include "sound/sound_control.h"

namespace sound {

DENTIST_REGISTER_COMPONENT(ButtonSound)

void ButtonSound::Reflect(engine::TypeBuilder<ButtonSound>& t) {
    t.Field("buttonPressedAudioClip", &ButtonSound::buttonPressedAudioClip)
        .Field("button", &ButtonSound::button)
        .Method("PlaySoundEffect", &ButtonSound::PlaySoundEffect);
}

void ButtonSound::PlaySoundEffect() {
    if (!shell::PlayerData::Instance()->settings->Value().isSoundEnable) return;
    SoundControl* control = SoundControl::Instance();
    // PlayOnExtraVoice restarts the voice on which this clip is still sounding; otherwise it makes
    // a new one.
    if (control && buttonPressedAudioClip) control->PlayOnExtraVoice(buttonPressedAudioClip);
}

}  // namespace sound
