#pragma once
// The audio device, fed through SDL's queue. The queue is kept short so that what is heard lags
// the game by at most about kMaxQueuedSeconds: a block that arrives while the queue already holds
// more than that is dropped. When no device can be opened the output logs one warning (and the
// audio library's own error lines are kept off the console), reports
// itself unavailable and discards everything (the game goes on silent).
#include <cstdint>

#include "engine/audio/audio_output.h"
#include "engine/platform/sdl/quiet_alsa.h"

namespace engine {

class SdlAudioOutput final : public AudioOutput {
public:
    static constexpr double kMaxQueuedSeconds = 0.1;

    // Opens the default device (SDL's audio driver choice, e.g. the SDL_AUDIODRIVER hint).
    SdlAudioOutput();
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    bool Available() const { return device_ != 0; }
    void Submit(const float* interleavedStereo, std::size_t frames) override;
    // Audio waiting in the device queue.
    double QueuedSeconds() const;

private:
    QuietAlsa quietAlsa_;  // made first, gone last
    bool subsystem_ = false;
    std::uint32_t device_ = 0;
};

}  // namespace engine
