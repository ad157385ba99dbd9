#include "sound/sound_effects.h"

#include "sound/sound_control.h"

namespace sound {

void SoundEffects::Reflect(engine::TypeBuilder<SoundEffects>& t) {
    t.Field("playOnActivate", &SoundEffects::playOnActivate)
        .Field("audioDefault", &SoundEffects::audioDefault)
        .Field("audioIdForCustom", &SoundEffects::audioIdForCustom)
        .Field("reactionButton", &SoundEffects::reactionButton)
        .Field("reactionToggle", &SoundEffects::reactionToggle)
        .Method("StartEffect", &SoundEffects::StartEffect);
}

void SoundEffects::OnActivate() {
    engine::Ref<SoundEffects> self(this);
    auto play = [self] {
        if (self) self->StartEffect();
    };
    if (!reactionButton) reactionButton = GetComponent<engine::Button>();
    if (reactionButton) {
        clickListener_ = reactionButton->onClick.AddListener(play);
    } else if (!reactionToggle) {
        // Found once and never unsubscribed: a toggle gets exactly one listener.
        reactionToggle = GetComponent<engine::Toggle>();
        if (reactionToggle) reactionToggle->onValueChanged.AddListener([play](bool) { play(); });
    }
    if (playOnActivate) StartEffect();
}

void SoundEffects::OnDeactivate() {
    if (reactionButton) reactionButton->onClick.RemoveListener(clickListener_);
}

void SoundEffects::StartEffect() {
    SoundControl* control = SoundControl::Instance.Get();
    if (!control) return;
    if (audioDefault != AudioDefault::Custom) control->PlayEffect(audioDefault);
    else control->PlayEffect(audioIdForCustom);
}

DENTIST_REGISTER_COMPONENT(SoundEffects)

}  // namespace sound
