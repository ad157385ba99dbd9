/*
 * Turns the mixer's listener flag on at activation and off at deactivation, where FindMixer avoids
 * creating a mixer just to silence it.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_module.h"

namespace engine {

void AudioListener::OnActivate() { AudioModule::CurrentMixer().SetListenerEnabled(true); }

void AudioListener::OnDeactivate() {
    if (Mixer* mixer = AudioModule::FindMixer()) mixer->SetListenerEnabled(false);
}

DENTIST_REGISTER_COMPONENT(AudioListener)

}  // namespace engine
