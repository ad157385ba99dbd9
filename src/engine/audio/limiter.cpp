/*
 * Scales each stereo frame by one gain that carries over between calls, so consecutive blocks must
 * pass through the same object in order.
 */
#include "engine/audio/limiter.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_format.h"

namespace engine {

float DecibelsToGain(float decibels) { return std::pow(10.0f, decibels / 20.0f); }

void Limiter::Configure(const LimiterSettings& settings) {
    ceiling_ = DecibelsToGain(std::min(settings.ceilingDecibels, 0.0f));
    // At 0.2 s this is exp(-1/9600), so 9600 frames later about 37% of the gain's distance to 1 is
    // left.
    release_ = settings.releaseSeconds > 0 ? std::exp(-1.0f / (settings.releaseSeconds * kMixRate)) : 0.0f;
}

void Limiter::Process(float* stereo, std::int64_t frames) {
    for (std::int64_t i = 0; i < frames; ++i) {
        float* frame = stereo + 2 * i;
        const float peak = std::max(std::abs(frame[0]), std::abs(frame[1]));
        gain_ = 1 - (1 - gain_) * release_;
        // Checked after the release step, so the recovered gain cannot lift this frame over the
        // ceiling.
        if (peak * gain_ > ceiling_) gain_ = ceiling_ / peak;
        frame[0] *= gain_;
        frame[1] *= gain_;
    }
}

}  // namespace engine
