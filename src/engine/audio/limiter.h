#pragma once
// Limiter: keeps the master mix at or under a ceiling. A frame louder than the ceiling lowers the
// gain at once, by just enough (both channels together, so the stereo image stays); the gain then
// comes back towards 1 exponentially with the release time. Without look-ahead no sample ever goes
// over the ceiling, at the price of a little distortion on the loudest attacks.
#include <cstdint>

namespace engine {

struct LimiterSettings {
    float ceilingDecibels = -1;  // dBFS
    float releaseSeconds = 0.2f;
};

class Limiter {
public:
    Limiter() { Configure({}); }

    // A ceiling above 0 dBFS counts as 0; a release that is not positive recovers at once.
    void Configure(const LimiterSettings& settings);
    float Ceiling() const { return ceiling_; }
    float Gain() const { return gain_; }

    // Limits `frames` interleaved stereo frames in place.
    void Process(float* stereo, std::int64_t frames);

private:
    float ceiling_ = 1;
    float release_ = 0;  // per frame: the share of the gain's distance to 1 that stays
    float gain_ = 1;
};

// Decibels to a linear factor.
float DecibelsToGain(float decibels);

}  // namespace engine
