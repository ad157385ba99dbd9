#pragma once
// Mixer: plays clips on voices and renders them to 48 kHz stereo float on game time.
//
// Nothing runs on its own: Advance(seconds) renders exactly the frames that elapse in that much
// game time (a fractional frame carries over, so the total over many calls is exact) and moves
// every voice on by as many. A clip's end, IsPlaying and GetTime are therefore deterministic
// without a device. Everything runs on the caller's thread (the main one).
//
// A voice is playing, waiting out its start delay, or paused. A non-looping voice ends when it
// reaches its clip's end: it is removed, `voiceEnded` is raised once with its id (after the frames
// of that Advance are rendered, so a listener may play or stop voices), and from then on its id
// reads as VoiceState::None. Stop removes a voice without raising `voiceEnded`. A looping voice
// wraps seamlessly. The listener switch and the master gain scale the mix only: voices go on
// advancing while the listener is off. The master mix then goes through a limiter (-1 dBFS unless
// set otherwise), so however many voices add up, no sample goes over its ceiling.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/limiter.h"
#include "engine/core/event.h"

namespace engine {

using VoiceId = std::uint64_t;
inline constexpr VoiceId kNoVoice = 0;

struct PlayParams {
    float volume = 1;
    bool loop = false;
    double startTime = 0;  // seconds into the clip
    double delay = 0;      // seconds of game time before the voice is heard
};

enum class VoiceState { None, Delayed, Playing, Paused };

class Mixer {
public:
    Mixer();

    // kNoVoice for a null clip.
    VoiceId Play(std::shared_ptr<const AudioClip> clip, PlayParams params = {});
    void Stop(VoiceId voice);
    // Pause keeps the voice's time (and what is left of its delay); Resume goes on from there.
    void Pause(VoiceId voice);
    void Resume(VoiceId voice);
    // Negative volumes count as 0.
    void SetVolume(VoiceId voice, float volume);
    void SetLoop(VoiceId voice, bool loop);
    // Seconds into the clip, clamped to [0, length]; GetTime is 0 for an ended or unknown voice.
    void SetTime(VoiceId voice, double seconds);
    double GetTime(VoiceId voice) const;
    VoiceState State(VoiceId voice) const;
    // Playing or waiting out its delay.
    bool IsPlaying(VoiceId voice) const;

    void SetMasterGain(float gain);
    float MasterGain() const { return masterGain_; }
    void SetLimiter(const LimiterSettings& settings) { limiter_.Configure(settings); }
    const Limiter& limiter() const { return limiter_; }
    void SetListenerEnabled(bool enabled) { listenerEnabled_ = enabled; }
    bool ListenerEnabled() const { return listenerEnabled_; }

    // Renders the frames elapsed in `seconds` of game time to `output`, in blocks; with no output
    // the voices only advance (nothing is mixed). Silence is submitted while the listener is off.
    void Advance(double seconds, AudioOutput* output);

    Event<VoiceId> voiceEnded;

private:
    struct Voice {
        VoiceId id;
        std::shared_ptr<const AudioClip> clip;
        float volume;
        bool loop;
        bool paused = false;
        bool ended = false;
        std::int64_t position;  // frame in the clip
        std::int64_t delay;     // frames still to wait
    };

    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;
    void RenderBlock(std::int64_t frames, AudioOutput* output);
    // Moves the voice on by `frames`, adding it into `mix` unless that is null.
    static void AdvanceVoice(Voice& voice, std::int64_t frames, float* mix);

    std::vector<Voice> voices_;
    std::vector<float> block_;
    std::vector<VoiceId> ended_;
    Limiter limiter_;
    VoiceId nextId_ = 1;
    double pendingFrames_ = 0;
    float masterGain_ = 1;
    bool listenerEnabled_ = true;
};

}  // namespace engine
