#pragma once
// AudioModule: the engine's mixer, advanced at the end of every frame by that frame's game time.
#include "engine/audio/mixer.h"
#include "engine/core/engine.h"

namespace engine {

class AudioModule : public EngineModule {
public:
    explicit AudioModule(Engine& engine);

    Mixer& mixer() { return mixer_; }
    // Where the mix goes; null (the default) only advances the voices.
    void SetOutput(AudioOutput* output) { output_ = output; }
    AudioOutput* output() const { return output_; }

    // The current engine's mixer (made on first use); FindMixer does not make one.
    static Mixer& CurrentMixer();
    static Mixer* FindMixer();

private:
    Mixer mixer_;
    AudioOutput* output_ = nullptr;
};

}  // namespace engine
