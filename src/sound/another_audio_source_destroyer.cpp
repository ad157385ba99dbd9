/*
 * Checks its voice on each tick and destroys the whole game object once playback is over.
 */
#include "sound/another_audio_source_destroyer.h"

#include "engine/core/engine.h"

namespace sound {

void AnotherAudioSourceDestroyer::Reflect(engine::TypeBuilder<AnotherAudioSourceDestroyer>& t) {
    t.Field("audioSource", &AnotherAudioSourceDestroyer::audioSource)
        .Field("isPlayingStarted", &AnotherAudioSourceDestroyer::isPlayingStarted);
}

void AnotherAudioSourceDestroyer::Tick() {
    // A voice not yet started is not playing either; without this flag it would be removed on its
    // first tick.
    if (!isPlayingStarted) return;
    // Once started, a missing source counts as finished.
    if (audioSource && audioSource->isPlaying()) return;
    engine::Destroy(gameObject());
}

DENTIST_REGISTER_COMPONENT(AnotherAudioSourceDestroyer)

}  // namespace sound
