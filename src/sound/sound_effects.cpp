/*
 * Turns an activation, a button click or a toggle change into a request to the running sound
 * control. OnActivate hooks up the listeners, and StartEffect is where the paths meet, choosing
 * between a built-in kind and a custom id. A button takes precedence: a toggle is looked for only
 * when there is no button.
 */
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
    // The callbacks hold a checked reference instead of a bare pointer, so a click or change that
    // arrives after this component is gone does nothing.
    engine::Ref<SoundEffects> self(this);
    auto play = [self] {
        if (self) self->StartEffect();
    };
    if (!reactionButton) reactionButton = GetComponent<engine::Button>();
    if (reactionButton) {
        click_ = reactionButton->onClick.Connect(play);
    } else if (!reactionToggle) {
        // Found once: a toggle gets exactly one listener, kept while this lives.
        reactionToggle = GetComponent<engine::Toggle>();
        if (reactionToggle) toggleChanged_ = reactionToggle->onValueChanged.Connect([play](bool) { play(); });
    }
    if (playOnActivate) StartEffect();
}

void SoundEffects::OnDeactivate() { click_.Disconnect(); }

void SoundEffects::StartEffect() {
    SoundControl* control = SoundControl::Instance();
    if (!control) return;
    if (audioDefault != AudioDefault::Custom) control->PlayEffect(audioDefault);
    else control->PlayEffect(audioIdForCustom);
}

DENTIST_REGISTER_COMPONENT(SoundEffects)

}  // namespace sound
