/*
 * Makes clips at the mix rate from sound files or raw samples and hands out their samples. Bytes
 * are read, decoded, checked for a playable format and resampled, then kept in one of two vectors,
 * 16-bit or float, the other staying empty. Load does all this before it returns. LoadOnWorkers
 * reads the file, leaves the rest to a worker and returns a clip holding a future; the first
 * accessor that needs the samples waits for it and moves the result in.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_format.h"
#include "engine/core/load_workers.h"
#include "engine/core/log.h"
#include "engine/services/atomic_file.h"

namespace engine {
namespace {

float AsFloat(float v) { return v; }
// Full scale is 32768, so -32768 becomes -1 and 16384 becomes 0.5; the highest value, 32767, stays
// just below 1.
float AsFloat(std::int16_t v) { return static_cast<float>(v) / 32768.0f; }
template <typename T> T Stored(float v);
template <> float Stored<float>(float v) { return v; }
// The clamp is needed at the top: 1.0 scales to 32768, one more than 16 bits can hold, and is
// stored as 32767.
template <> std::int16_t Stored<std::int16_t>(float v) {
    return static_cast<std::int16_t>(std::clamp<long>(std::lround(v * 32768.0f), -32768, 32767));
}

// Linear interpolation from `fromRate` to the mix rate in one pass, kept in the samples' own
// type; the length keeps its duration (rounded).
template <typename T>
std::vector<T> ResampleToMixRate(std::vector<T> in, int channels, int fromRate) {
    if (fromRate == kMixRate) return in;
    std::int64_t inFrames = static_cast<std::int64_t>(in.size()) / channels;
    // Adding half the divisor rounds to the nearest frame. At half the mix rate, 100 frames become
    // 200. An empty input gives 0 frames, so the loop below, which relies on a last frame, does
    // not run.
    std::int64_t outFrames = (inFrames * kMixRate + fromRate / 2) / fromRate;
    std::vector<T> out(static_cast<std::size_t>(outFrames * channels));
    for (std::int64_t i = 0; i < outFrames; ++i) {
        // Positions are whole numbers in 64 bits, so no rounding error builds up over a long clip.
        // At half the mix rate, i = 3 lies at 1.5 source frames: a = 1, b = 2, t = 0.5.
        std::int64_t pos = i * fromRate;  // source position times kMixRate
        std::int64_t a = std::min(pos / kMixRate, inFrames - 1);
        std::int64_t b = std::min(a + 1, inFrames - 1);  // the last frame is held
        float t = static_cast<float>(pos - a * kMixRate) / kMixRate;
        for (int c = 0; c < channels; ++c) {
            float sa = AsFloat(in[a * channels + c]), sb = AsFloat(in[b * channels + c]);
            out[i * channels + c] = Stored<T>(sa + (sb - sa) * t);
        }
    }
    return out;
}

// Guards the divisions further on: the constructor divides by the channel count and the resampler
// by both values, so this has to pass before either runs.
bool Playable(int channels, int sampleRate, const std::string& name, std::string* error) {
    if ((channels == 1 || channels == 2) && sampleRate > 0) return true;
    if (error) *error = "Audio clip " + name + ": " + std::to_string(channels) + " channels at " +
                        std::to_string(sampleRate) + " Hz cannot be played";
    return false;
}

std::optional<DecodedAudio> DecodeBytes(const std::filesystem::path& path, const std::string& bytes, std::string* error) {
    std::string why;
    auto decoded = DecodeAudioFile(path, {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, &why);
    if (!decoded && error) *error = "Audio clip " + path.string() + ": " + why;
    return decoded;
}

// The file's bytes, read in blocks; nothing when it cannot be read (the reason names the file).
std::optional<std::string> ReadClipFile(const std::filesystem::path& path, std::string* error) {
    std::string why;
    std::optional<std::string> bytes = ReadWholeFile(path, &why);
    if (!bytes && error) *error = "Audio clip: " + why;
    return bytes;
}

}  // namespace

// Which vector is filled decides the format, so callers pass at most one with samples. With both
// empty the clip counts as float and has 0 frames. `channels` must already have passed Playable.
AudioClip::AudioClip(std::string name, int channels, std::vector<float> samples, std::vector<std::int16_t> samples16)
    : name_(std::move(name)), channels_(channels), samples_(std::move(samples)), samples16_(std::move(samples16)) {
    sixteenBits_ = samples_.empty() && !samples16_.empty();
    frames_ = static_cast<std::int64_t>(sixteenBits_ ? samples16_.size() : samples_.size()) / channels;
}

AudioClip::AudioClip(std::string name, std::future<Decoding> decoding)
    : name_(std::move(name)), decoding_(std::move(decoding)) {}

// get() blocks until the worker is done and leaves the future invalid, so Settled comes here only
// once. The members are mutable because this runs inside const accessors. The finished clip came
// from FromDecoded and has no future of its own, so its fields can be read directly.
void AudioClip::TakeDecoded() const {
    Decoding done = decoding_.get();
    // The members keep their defaults of one channel and 0 frames, which is what makes a failed
    // clip silent.
    if (!done.clip) {
        Log::Error("{}; it plays as silence", done.error);
        return;
    }
    channels_ = done.clip->channels_;
    frames_ = done.clip->frames_;
    samples_ = std::move(done.clip->samples_);
    samples16_ = std::move(done.clip->samples16_);
    sixteenBits_ = done.clip->sixteenBits_;
}

// The index counts samples, not frames, and is not range-checked: in a stereo clip the right
// sample of frame 5 is index 11. Is16Bit() is asked first and waits for a pending decode, so the
// vectors are filled before they are read.
float AudioClip::Sample(std::int64_t index) const {
    return Is16Bit() ? AsFloat(samples16_[static_cast<std::size_t>(index)]) : samples_[static_cast<std::size_t>(index)];
}

double AudioClip::Length() const { return static_cast<double>(Frames()) / kMixRate; }

std::shared_ptr<AudioClip> AudioClip::FromDecoded(std::string name, DecodedAudio decoded, std::string* error) {
    if (!Playable(decoded.channels, decoded.sampleRate, name, error)) return nullptr;
    // Both vectors go through the resampler; the one the decoder left empty comes out empty, and
    // so the format carries over to the clip.
    std::vector<std::int16_t> samples16 = ResampleToMixRate(std::move(decoded.samples16), decoded.channels, decoded.sampleRate);
    std::vector<float> samples = ResampleToMixRate(std::move(decoded.samples), decoded.channels, decoded.sampleRate);
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), decoded.channels, std::move(samples), std::move(samples16)));
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, int channels, int sampleRate,
                                                  std::span<const float> interleaved, bool sixteenBits) {
    // A refusal gives null without a reason, as there is no error parameter to put it in.
    if (!Playable(channels, sampleRate, name, nullptr)) return nullptr;
    std::vector<float> samples = ResampleToMixRate(std::vector<float>(interleaved.begin(), interleaved.end()), channels, sampleRate);
    // Beyond full scale a clip keeps its floats.
    sixteenBits = sixteenBits && std::all_of(samples.begin(), samples.end(), [](float v) { return v >= -1.0f && v <= 1.0f; });
    std::vector<std::int16_t> samples16;
    if (sixteenBits) {
        samples16.resize(samples.size());
        std::transform(samples.begin(), samples.end(), samples16.begin(), Stored<std::int16_t>);
        // The constructor takes a clip for 16-bit only when its float vector is empty; without
        // this the clip would be kept as float.
        samples.clear();
    }
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), channels, std::move(samples), std::move(samples16)));
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& path, std::string* error) {
    std::optional<std::string> bytes = ReadClipFile(path, error);
    if (!bytes) return nullptr;
    std::optional<DecodedAudio> decoded = DecodeBytes(path, *bytes, error);
    return decoded ? FromDecoded(path.stem().string(), std::move(*decoded), error) : nullptr;
}

// Reading before the task starts lets a missing file be reported through `error` at once. Decoding
// may fail after this function has returned, so that reason travels in Decoding::error instead.
std::shared_ptr<AudioClip> AudioClip::LoadOnWorkers(const std::filesystem::path& path, std::string* error) {
    std::optional<std::string> bytes = ReadClipFile(path, error);
    if (!bytes) return nullptr;
    std::string name = path.stem().string();
    // The task owns its path, name and bytes because it can outlive this call. The name is copied,
    // as the clip made below needs it too.
    auto decoding = LoadWorkers::Run<Decoding>([path, name, bytes = std::move(*bytes)] {
        Decoding done;
        if (std::optional<DecodedAudio> decoded = DecodeBytes(path, bytes, &done.error))
            done.clip = FromDecoded(name, std::move(*decoded), &done.error);
        return done;
    });
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), std::move(decoding)));
}

}  // namespace engine
