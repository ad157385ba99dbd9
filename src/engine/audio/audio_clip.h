#pragma once
// AudioClip: a sound held in memory, mono or stereo samples at the mix rate (kMixRate): 16-bit
// when the source has no more than 16 bits (the usual game sound, half the memory), float when it
// has more or goes beyond full scale. Samples are converted once, when the clip is made: any other
// rate is resampled linearly.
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
    // `sixteenBits`: the samples came from 16-bit (or coarser) data and are kept as 16-bit.
    static std::shared_ptr<AudioClip> FromSamples(std::string name, int channels, int sampleRate,
                                                  std::span<const float> interleaved, bool sixteenBits = false);

    const std::string& Name() const { return name_; }
    int Channels() const { return channels_; }
    // Frames at kMixRate.
    std::int64_t Frames() const { return frames_; }
    // Length in seconds.
    double Length() const;
    // Frames() * Channels() samples, interleaved when stereo: 16-bit ones (full scale 32768) when
    // Is16Bit(), else float ones; the other pointer is null.
    bool Is16Bit() const { return sixteenBits_; }
    const std::int16_t* Samples16() const { return samples16_.data(); }
    const float* Samples() const { return samples_.data(); }
    // One sample (index into the interleaved samples) as float, whichever way it is kept.
    float Sample(std::int64_t index) const;

private:
    AudioClip(std::string name, int channels, std::vector<float> samples, bool sixteenBits);

    std::string name_;
    int channels_;
    std::int64_t frames_;
    std::vector<float> samples_;
    std::vector<std::int16_t> samples16_;
    bool sixteenBits_ = false;
};

}  // namespace engine
