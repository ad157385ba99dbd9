#pragma once
// An audio output that discards what it is given (headless runs that neither hear nor record).
#include "engine/audio/audio_output.h"

namespace engine {

class NullAudioOutput final : public AudioOutput {
public:
    void Submit(const float*, std::size_t) override {}
};

}  // namespace engine
