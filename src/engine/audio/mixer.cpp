/*
 * Turns game time into whole frames and renders them block by block: voices are moved on and, when
 * heard, added to one stereo buffer, which is then scaled, limited and submitted. Voices live by
 * value in one vector and are looked up by id, so a control call with an id that has ended does
 * nothing. Ids of ended voices are gathered during rendering and raised after the last block, when
 * no loop over the voices is running.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/audio/audio_format.h"

namespace engine {
namespace {

constexpr std::int64_t kBlockFrames = 1024;
// Absorbs the rounding of seconds * rate, so that 1/60 s is 800 frames every time.
constexpr double kFrameEpsilon = 1e-6;

std::int64_t ToFrames(double seconds) {
    if (!(seconds > 0)) return 0;  // negative or NaN
    return static_cast<std::int64_t>(std::llround(seconds * kMixRate));
}

// Four floats at a time (GCC and Clang vector extensions; plain -O2 does not vectorise these loops).
using Float4 = float __attribute__((vector_size(16)));

// memcpy allows addresses that are not 16-byte aligned, which a voice starting in mid-clip or
// mid-block can produce.
Float4 Load4(const float* p) {
    Float4 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
void Store4(float* p, Float4 v) { std::memcpy(p, &v, sizeof v); }

// Four samples of a clip as floats: its own floats, or 16-bit ones at full scale 1.
using Short4 = std::int16_t __attribute__((vector_size(8)));
Float4 Load4(const std::int16_t* p) {
    Short4 v;
    std::memcpy(&v, p, sizeof v);
    return __builtin_convertvector(v, Float4);
}
float One(const float* p) { return *p; }
float One(const std::int16_t* p) { return static_cast<float>(*p); }
// 16-bit samples are scaled to full scale 1 with the voice's gain.
float GainFor(const float*, float gain) { return gain; }
float GainFor(const std::int16_t*, float gain) { return gain / 32768.0f; }

// Each mono sample goes to both channels, so four of them fill eight floats of the mix. The second
// loop takes the 0 to 3 samples left over.
template <typename S>
void AddMono(const S* __restrict src, std::int64_t frames, float gain, float* __restrict mix) {
    gain = GainFor(src, gain);
    std::int64_t i = 0;
    for (; i + 4 <= frames; i += 4) {
        Float4 s = Load4(src + i) * gain;
        float* m = mix + 2 * i;
        Store4(m, Load4(m) + Float4{s[0], s[0], s[1], s[1]});
        Store4(m + 4, Load4(m + 4) + Float4{s[2], s[2], s[3], s[3]});
    }
    for (; i < frames; ++i) {
        mix[2 * i] += One(src + i) * gain;
        mix[2 * i + 1] += One(src + i) * gain;
    }
}

template <typename S>
void AddStereo(const S* __restrict src, std::int64_t frames, float gain, float* __restrict mix) {
    gain = GainFor(src, gain);
    // Counts samples, not frames: 5 frames are 10 samples, two steps of four and two single ones.
    std::int64_t i = 0, samples = 2 * frames;
    for (; i + 4 <= samples; i += 4) Store4(mix + i, Load4(mix + i) + Load4(src + i) * gain);
    for (; i < samples; ++i) mix[i] += One(src + i) * gain;
}

template <typename S>
void AddVoice(const S* src, int channels, std::int64_t frames, float gain, float* mix) {
    if (channels == 1) AddMono(src, frames, gain, mix);
    else AddStereo(src, frames, gain, mix);
}

void Scale(float* mix, std::int64_t frames, float gain) {
    if (gain == 1) return;
    for (std::int64_t i = 0; i < 2 * frames; ++i) mix[i] *= gain;
}

}  // namespace

Mixer::Mixer() : block_(static_cast<std::size_t>(kBlockFrames * kMixChannels)) {}

VoiceId Mixer::Play(std::shared_ptr<const AudioClip> clip, PlayParams params) {
    if (!clip) return kNoVoice;
    // A start past the clip's end is clamped to it: once the delay is over, a voice that does not
    // loop ends unheard and a looping one wraps to 0.
    std::int64_t start = std::min(ToFrames(params.startTime), clip->Frames());
    VoiceId id = nextId_++;
    voices_.push_back(Voice{id, std::move(clip), std::max(0.0f, params.volume), params.loop, false, false,
                            start, ToFrames(params.delay)});
    return id;
}

// The pointer holds only until voices_ next grows or shrinks, so it must not be kept across Play,
// Stop or Advance.
Mixer::Voice* Mixer::Find(VoiceId id) {
    auto it = std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
    return it == voices_.end() ? nullptr : &*it;
}

const Mixer::Voice* Mixer::Find(VoiceId id) const { return const_cast<Mixer*>(this)->Find(id); }

void Mixer::Stop(VoiceId voice) {
    std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

void Mixer::Pause(VoiceId voice) {
    if (Voice* v = Find(voice)) v->paused = true;
}

void Mixer::Resume(VoiceId voice) {
    if (Voice* v = Find(voice)) v->paused = false;
}

void Mixer::SetVolume(VoiceId voice, float volume) {
    if (Voice* v = Find(voice)) v->volume = std::max(0.0f, volume);
}

void Mixer::SetLoop(VoiceId voice, bool loop) {
    if (Voice* v = Find(voice)) v->loop = loop;
}

void Mixer::SetTime(VoiceId voice, double seconds) {
    if (Voice* v = Find(voice)) v->position = std::min(ToFrames(seconds), v->clip->Frames());
}

double Mixer::GetTime(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v ? static_cast<double>(v->position) / kMixRate : 0.0;
}

VoiceState Mixer::State(VoiceId voice) const {
    const Voice* v = Find(voice);
    if (!v) return VoiceState::None;
    if (v->paused) return VoiceState::Paused;
    return v->delay > 0 ? VoiceState::Delayed : VoiceState::Playing;
}

bool Mixer::IsPlaying(VoiceId voice) const {
    VoiceState s = State(voice);
    return s == VoiceState::Playing || s == VoiceState::Delayed;
}

void Mixer::SetMasterGain(float gain) { masterGain_ = std::max(0.0f, gain); }

void Mixer::Advance(double seconds, AudioOutput* output) {
    if (!(seconds > 0)) return;
    // At 1/144 s a call adds 333.33 frames, so three calls render 333, 333 and 334. The epsilon
    // may round up a sum just short of a whole frame; the tiny negative rest is carried over like
    // any other.
    pendingFrames_ += seconds * kMixRate;
    auto frames = static_cast<std::int64_t>(std::floor(pendingFrames_ + kFrameEpsilon));
    pendingFrames_ -= static_cast<double>(frames);
    for (std::int64_t done = 0; done < frames; done += kBlockFrames)
        RenderBlock(std::min(kBlockFrames, frames - done), output);
    if (ended_.empty()) return;
    std::vector<VoiceId> ended;
    // A listener may call back into the mixer, even Advance, which appends to ended_. Swapping the
    // ids out first keeps this loop off a changing list and raises each id once.
    ended.swap(ended_);
    for (VoiceId id : ended) voiceEnded.Raise(id);
}

void Mixer::RenderBlock(std::int64_t frames, AudioOutput* output) {
    float gain = listenerEnabled_ ? masterGain_ : 0.0f;
    // With the listener off or a master gain of 0, mix stays null: voices advance without being
    // mixed, the zeroed block is still submitted, and the limiter's gain does not move.
    float* mix = output && gain > 0 ? block_.data() : nullptr;
    if (output) std::fill_n(block_.data(), frames * kMixChannels, 0.0f);
    for (Voice& v : voices_) {
        AdvanceVoice(v, frames, mix);
        if (v.ended) ended_.push_back(v.id);
    }
    // Done after the loop, because erasing inside it would shift the voices being walked.
    std::erase_if(voices_, [](const Voice& v) { return v.ended; });
    if (!output) return;
    if (mix) {
        // The gain comes before the limiter so that the ceiling holds for what is submitted, even
        // with a master gain above 1.
        Scale(mix, frames, gain);
        limiter_.Process(mix, frames);
    }
    output->Submit(block_.data(), static_cast<std::size_t>(frames));
}

void Mixer::AdvanceVoice(Voice& v, std::int64_t frames, float* mix) {
    if (v.paused) return;
    // A delay may run out inside a block: with 300 frames left of a 1024-frame block, the voice
    // sounds from frame 300 on, for up to 724 frames.
    std::int64_t done = std::min(v.delay, frames);
    v.delay -= done;
    if (v.delay > 0) return;
    const AudioClip& clip = *v.clip;
    std::int64_t length = clip.Frames();
    bool audible = mix && v.volume > 0;
    for (;;) {
        // Tested before the block's end, so a clip whose last frame closes a block ends in that
        // block and not in the next. An empty clip ends even when looping, since wrapping it would
        // repeat forever.
        if (v.position >= length) {
            if (!v.loop || length == 0) {
                v.ended = true;
                return;
            }
            v.position = 0;
        }
        if (done == frames) return;
        // Up to the block's end or the clip's, whichever is nearer: a looping clip of 600 frames
        // fills a block of 1024 with 600 and then 424.
        std::int64_t n = std::min(frames - done, length - v.position);
        if (audible) {
            const std::int64_t at = v.position * clip.Channels();
            float* dst = mix + done * kMixChannels;
            if (clip.Is16Bit()) AddVoice(clip.Samples16() + at, clip.Channels(), n, v.volume, dst);
            else AddVoice(clip.Samples() + at, clip.Channels(), n, v.volume, dst);
        }
        v.position += n;
        done += n;
    }
}

}  // namespace engine
