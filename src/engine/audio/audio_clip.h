#pragma once
// AudioClip: a sound held in memory, mono or stereo float samples at the mix rate (kMixRate).
// Samples are converted once, when the clip is made: any other rate is resampled linearly.
// A clip never changes after it is made, so voices share it through shared_ptr.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    // Loads a WAV file (see wav_decoder.h for the formats). The clip is named after the file's stem.
    // A missing or malformed file gives null and an error text naming the file; the caller logs it.
    static std::shared_ptr<AudioClip> Load(const std::filesystem::path& path, std::string* error);
    // A clip from interleaved samples at `sampleRate`; null unless channels is 1 or 2 and the rate
    // is positive.
    static std::shared_ptr<AudioClip> FromSamples(std::string name, int channels, int sampleRate,
                                                  std::span<const float> interleaved);

    const std::string& Name() const { return name_; }
    int Channels() const { return channels_; }
    // Frames at kMixRate.
    std::int64_t Frames() const { return frames_; }
    // Length in seconds.
    double Length() const;
    // Frames() * Channels() samples, interleaved when stereo.
    const float* Samples() const { return samples_.data(); }

private:
    AudioClip(std::string name, int channels, std::vector<float> samples);

    std::string name_;
    int channels_;
    std::int64_t frames_;
    std::vector<float> samples_;
};

}  // namespace engine
