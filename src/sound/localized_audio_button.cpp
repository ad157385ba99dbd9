/*
 * Turns a click into a spoken label: the label's current term is resolved to a clip, which goes to
 * SoundControl's voice source.
 */
#include "sound/localized_audio_button.h"

#include "sound/localized_clip.h"
#include "sound/sound_control.h"

namespace sound {

DENTIST_REGISTER_COMPONENT(LocalizedAudioButton)

void LocalizedAudioButton::Reflect(engine::TypeBuilder<LocalizedAudioButton>& t) {
    using C = LocalizedAudioButton;
    t.Field("button", &C::button)
        .Field("localizationComponent", &C::localizationComponent)
        .Field("audioVolume", &C::audioVolume)
        .Method("PlayLocalizedClip", &C::PlayLocalizedClip);
}

void LocalizedAudioButton::OnStart() {
    if (engine::Button* target = button.Get())
        click_ = target->onClick.Connect([this] { PlayLocalizedClip(); });
}

void LocalizedAudioButton::PlayLocalizedClip() {
    if (!localizationComponent) return;
    // The term is looked up on every press, so a changed term or language takes effect without
    // reconnecting the button. A null clip is passed on as well.
    auto clip = LocalizedClip(localizationComponent->term);
    // Spoken at once, over no other line: the child pressed for it.
    if (SoundControl* control = SoundControl::Instance()) control->SayNow(clip);
}

}  // namespace sound
