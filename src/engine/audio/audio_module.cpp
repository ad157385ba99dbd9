/*
 * Runs the mixer in the engine's end-of-frame phase and gives static access to it.
 */
#include "engine/audio/audio_module.h"

namespace engine {

AudioModule::AudioModule(Engine& engine) {
    engine.AddSystem(EnginePhase::EndOfFrame, [this, &engine] { mixer_.Advance(engine.time().deltaTime, output_); });
}

// Needs a current engine; FindMixer returns null without one.
Mixer& AudioModule::CurrentMixer() { return Engine::Current()->Module<AudioModule>().mixer(); }

Mixer* AudioModule::FindMixer() {
    Engine* engine = Engine::Current();
    AudioModule* module = engine ? engine->FindModule<AudioModule>() : nullptr;
    return module ? &module->mixer() : nullptr;
}

}  // namespace engine
