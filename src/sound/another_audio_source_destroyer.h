#pragma once
// AnotherAudioSourceDestroyer: sits on an extra voice and removes the voice's object once the
// voice has been started and its clip has finished.
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"

namespace sound {

class AnotherAudioSourceDestroyer : public engine::Behaviour {
    DENTIST_COMPONENT(AnotherAudioSourceDestroyer, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<AnotherAudioSourceDestroyer>& t);

    engine::Ref<engine::AudioSource> audioSource;  // filled by whoever starts the voice
    bool isPlayingStarted = false;

    void Tick() override;
};

}  // namespace sound
