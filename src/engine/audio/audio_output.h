#pragma once
// Where the mixer's output goes: a device, a file, or nowhere.
#include <cstddef>

namespace engine {

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // `frames` frames of interleaved stereo at kMixRate, each sample in [-1, 1].
    virtual void Submit(const float* interleavedStereo, std::size_t frames) = 0;
};

}  // namespace engine
