#pragma once
// AudioClip: a sound held in memory, mono or stereo samples at the mix rate (kMixRate): 16-bit
// when the source has no more than 16 bits (the usual game sound, half the memory), float when it
// has more or goes beyond full scale. Samples are converted once, when the clip is made, straight
// from the decoded file's samples: any other rate is resampled linearly.
// A clip never changes after it is made, so voices share it through shared_ptr. A clip made on
// the load workers (LoadOnWorkers) knows its name at once and its samples when they are done:
// asking for them (any accessor but Name) waits for them.
#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/audio_decoder.h"

namespace engine {

class AudioClip {
public:
    // Loads a sound file (see audio_decoder.h for the kinds) now. The clip is named after the
    // file's stem. A missing or malformed file gives null and an error text naming the file; the
    // caller logs it.
    static std::shared_ptr<AudioClip> Load(const std::filesystem::path& path, std::string* error);
    // Reads the file now and decodes it on the load workers. A file that cannot be read gives null
    // and an error text; one that does not decode is reported (an error line naming it) when its
    // samples are first asked for, and plays as silence.
    static std::shared_ptr<AudioClip> LoadOnWorkers(const std::filesystem::path& path, std::string* error);
    // A clip from decoded samples; null (with an error text) unless channels is 1 or 2 and the
    // rate is positive.
    static std::shared_ptr<AudioClip> FromDecoded(std::string name, DecodedAudio decoded, std::string* error = nullptr);
    // A clip from interleaved float samples at `sampleRate`, under the same conditions.
    // `sixteenBits`: the samples came from 16-bit (or coarser) data and are kept as 16-bit.
    static std::shared_ptr<AudioClip> FromSamples(std::string name, int channels, int sampleRate,
                                                  std::span<const float> interleaved, bool sixteenBits = false);

    const std::string& Name() const { return name_; }
    int Channels() const { return Settled().channels_; }
    // Frames at kMixRate.
    std::int64_t Frames() const { return Settled().frames_; }
    // Length in seconds.
    double Length() const;
    // Frames() * Channels() samples, interleaved when stereo: 16-bit ones (full scale 32768) when
    // Is16Bit(), else float ones; the other pointer is null.
    bool Is16Bit() const { return Settled().sixteenBits_; }
    const std::int16_t* Samples16() const { return Settled().samples16_.data(); }
    const float* Samples() const { return Settled().samples_.data(); }
    // One sample (index into the interleaved samples) as float, whichever way it is kept.
    float Sample(std::int64_t index) const;

private:
    struct Decoding {
        std::shared_ptr<AudioClip> clip;
        std::string error;  // when clip is null
    };
    AudioClip(std::string name, int channels, std::vector<float> samples, std::vector<std::int16_t> samples16);
    AudioClip(std::string name, std::future<Decoding> decoding);
    // This clip once its samples are here.
    const AudioClip& Settled() const {
        if (decoding_.valid()) TakeDecoded();
        return *this;
    }
    void TakeDecoded() const;

    std::string name_;
    mutable int channels_ = 1;
    mutable std::int64_t frames_ = 0;
    mutable std::vector<float> samples_;
    mutable std::vector<std::int16_t> samples16_;
    mutable bool sixteenBits_ = false;
    mutable std::future<Decoding> decoding_;
};

}  // namespace engine
