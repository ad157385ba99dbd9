/*
 * Opens the default SDL audio device once and feeds it float stereo by pushing blocks into SDL's
 * queue, with no callback. The constructor decides the mode: if it got no device, device_ stays 0
 * and the other methods turn into no-ops.
 */
#include "engine/platform/sdl/sdl_audio_output.h"

#include <SDL.h>

#include <string>

#include "engine/audio/audio_format.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr Uint32 kBytesPerFrame = kMixChannels * sizeof(float);
constexpr Uint32 kMaxQueuedBytes = static_cast<Uint32>(SdlAudioOutput::kMaxQueuedSeconds * kMixRate) * kBytesPerFrame;

}  // namespace

SdlAudioOutput::SdlAudioOutput() {
    subsystem_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (subsystem_) {
        SDL_AudioSpec want{};
        want.freq = kMixRate;
        want.format = AUDIO_F32SYS;
        want.channels = kMixChannels;
        want.samples = 512;
        SDL_AudioSpec have{};
        device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);  // SDL converts to the device's format
    }
    if (!device_) {
        std::string why = SDL_GetError();
        Log::Warning("No audio device{}; playing without sound", why.empty() ? "" : " (" + why + ")");
        return;
    }
    // SDL opens devices paused, so without this call the queue would fill and nothing would be
    // heard.
    SDL_PauseAudioDevice(device_, 0);
}

SdlAudioOutput::~SdlAudioOutput() {
    if (device_) SDL_CloseAudioDevice(device_);
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::Submit(const float* interleavedStereo, std::size_t frames) {
    // The limit is checked before the block is added, so the queue can exceed it by up to one
    // block.
    if (!device_ || SDL_GetQueuedAudioSize(device_) > kMaxQueuedBytes) return;
    SDL_QueueAudio(device_, interleavedStereo, static_cast<Uint32>(frames * kBytesPerFrame));
}

double SdlAudioOutput::QueuedSeconds() const {
    if (!device_) return 0;
    return static_cast<double>(SDL_GetQueuedAudioSize(device_)) / kBytesPerFrame / kMixRate;
}

}  // namespace engine
