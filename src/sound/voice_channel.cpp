/*
 * Queues spoken clips for one source and works out the dip under them. Say and SayNow either start
 * a clip or queue it, Tick starts waiting clips and moves the dip, and DuckGain turns the dip into
 * a factor for the owner. The dip is shared state: Start reads it to decide how long a line must
 * wait.
 */
#include "sound/voice_channel.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"

namespace sound {

void VoiceChannel::Say(engine::AudioSource& source, std::shared_ptr<engine::AudioClip> clip, const SoundMix& mix,
                       double now) {
    if (!clip) return;
    // A free source is not enough: with lines still waiting, a new one joins the back so the order
    // is kept.
    if (!source.isPlaying() && pending_.empty()) {
        Start(source, std::move(clip), mix);
        return;
    }
    if (source.clip == clip && source.isPlaying()) return;
    for (const Pending& p : pending_)
        if (p.clip == clip) return;
    pending_.push_back({std::move(clip), now});
}

void VoiceChannel::SayNow(engine::AudioSource& source, std::shared_ptr<engine::AudioClip> clip, const SoundMix& mix) {
    Stop(source);
    if (clip) Start(source, std::move(clip), mix);
}

// The dip is left as it is, so Tick releases it gradually, and a line started by SayNow waits only
// for what is still missing.
void VoiceChannel::Stop(engine::AudioSource& source) {
    pending_.clear();
    source.Stop();
}

void VoiceChannel::Start(engine::AudioSource& source, std::shared_ptr<engine::AudioClip> clip, const SoundMix& mix) {
    source.clip = std::move(clip);
    // With a dip of 8 dB, an attack of 0.1 s and 6 dB already reached, down is 0.25 and the delay
    // 0.025 s.
    source.SetLoop(false);
    // Once the music and effects are already down, the line starts at once.
    const float down = mix.duckDecibels > 0 ? 1 - duckDecibels_ / mix.duckDecibels : 0;
    const float delay = std::max(0.0f, mix.duckAttackSeconds * down);
    source.PlayDelayed(delay);
    engine::Log::Info("Voice line {} at {:.2f} s", engine::Resources::PathOf(source.clip.get()),
                      engine::Time::Get().time + delay);
}

void VoiceChannel::Tick(engine::AudioSource& source, const SoundMix& mix, double now, double deltaTime) {
    if (!source.isPlaying()) {
        while (!pending_.empty() && now - pending_.front().since > mix.voiceMaxWaitSeconds) pending_.pop_front();
        if (!pending_.empty()) {
            Start(source, std::move(pending_.front().clip), mix);
            pending_.pop_front();
        }
    }
    const float depth = std::max(0.0f, mix.duckDecibels);
    const bool speaking = source.isPlaying();
    const float seconds = speaking ? mix.duckAttackSeconds : mix.duckReleaseSeconds;
    // For 8 dB over 0.1 s, a frame of 0.02 s moves the dip by 1.6 dB; a time of zero makes the
    // whole move at once.
    const float step = seconds > 0 ? depth * static_cast<float>(deltaTime) / seconds : depth;
    duckDecibels_ = speaking ? std::min(depth, duckDecibels_ + step) : std::max(0.0f, duckDecibels_ - step);
}

float VoiceChannel::DuckGain() const { return engine::DecibelsToGain(-duckDecibels_); }

}  // namespace sound
