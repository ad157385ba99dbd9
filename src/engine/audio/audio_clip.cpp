/*
 * Turns WAV files or raw samples into clips at the mix rate. Load decodes the whole file and hands
 * the samples to FromSamples, which checks channels and rate, resamples, and then calls the
 * constructor, where the final storage is chosen. At most one of the two sample vectors is filled,
 * so readers must pick it by Is16Bit.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/audio/audio_format.h"
#include "engine/audio/wav_decoder.h"

namespace engine {
namespace {

// Linear interpolation from `fromRate` to the mix rate; the length keeps its duration (rounded).
std::vector<float> ResampleToMixRate(std::span<const float> in, int channels, int fromRate) {
    if (fromRate == kMixRate) return {in.begin(), in.end()};
    std::int64_t inFrames = static_cast<std::int64_t>(in.size()) / channels;
    // Adding half the divisor rounds to nearest: 100 frames at 44100 Hz are 108.84 frames at 48000
    // and become 109. An empty input gives 0 frames, so the loop never uses inFrames - 1 as an
    // index.
    std::int64_t outFrames = (inFrames * kMixRate + fromRate / 2) / fromRate;
    std::vector<float> out(static_cast<std::size_t>(outFrames * channels));
    for (std::int64_t i = 0; i < outFrames; ++i) {
        // Kept as an exact integer, so no drift builds up. From 24000 Hz, i = 3 gives 72000, hence
        // a = 1 and t = 0.5, halfway between source frames 1 and 2.
        std::int64_t pos = i * fromRate;  // source position times kMixRate
        std::int64_t a = std::min(pos / kMixRate, inFrames - 1);
        std::int64_t b = std::min(a + 1, inFrames - 1);  // the last frame is held
        float t = static_cast<float>(pos - a * kMixRate) / kMixRate;
        for (int c = 0; c < channels; ++c) {
            float sa = in[a * channels + c], sb = in[b * channels + c];
            out[i * channels + c] = sa + (sb - sa) * t;
        }
    }
    return out;
}

}  // namespace

// The frame count is taken in the initialiser list, before the body may move the samples away.
AudioClip::AudioClip(std::string name, int channels, std::vector<float> samples, bool sixteenBits)
    : name_(std::move(name)), channels_(channels), frames_(static_cast<std::int64_t>(samples.size()) / channels) {
    // Resampling 16-bit data stays within full scale; beyond it a clip keeps its floats.
    sixteenBits = sixteenBits && std::all_of(samples.begin(), samples.end(), [](float v) { return v >= -1.0f && v <= 1.0f; });
    if (!sixteenBits) {
        samples_ = std::move(samples);
        return;
    }
    sixteenBits_ = true;
    samples16_.resize(samples.size());
    std::transform(samples.begin(), samples.end(), samples16_.begin(), [](float v) {
        // 1.0 scales to 32768, one too many for 16 bits, and is clamped to 32767; -1.0 fits
        // exactly.
        return static_cast<std::int16_t>(std::clamp<long>(std::lround(v * 32768.0f), -32768, 32767));
    });
}

float AudioClip::Sample(std::int64_t index) const {
    return Is16Bit() ? static_cast<float>(samples16_[static_cast<std::size_t>(index)]) / 32768.0f
                     : samples_[static_cast<std::size_t>(index)];
}

double AudioClip::Length() const { return static_cast<double>(frames_) / kMixRate; }

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, int channels, int sampleRate,
                                                  std::span<const float> interleaved, bool sixteenBits) {
    // Must come before resampling, which divides by both values.
    if ((channels != 1 && channels != 2) || sampleRate <= 0) return nullptr;
    std::vector<float> samples = ResampleToMixRate(interleaved, channels, sampleRate);
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), channels, std::move(samples), sixteenBits));
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& path, std::string* error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        if (error) *error = "Audio clip " + path.string() + ": cannot open the file";
        return nullptr;
    }
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    std::string why;
    std::optional<WavData> wav = DecodeWav(bytes, &why);
    if (!wav) {
        if (error) *error = "Audio clip " + path.string() + ": " + why;
        return nullptr;
    }
    return FromSamples(path.stem().string(), wav->channels, wav->sampleRate, wav->samples, wav->sixteenBitsOrLess);
}

}  // namespace engine
