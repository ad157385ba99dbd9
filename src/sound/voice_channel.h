#pragma once
// VoiceChannel: the spoken lines on the sound control's voice source, one at a time. A line asked
// for while another speaks waits its turn (the same clip waits only once) and is dropped when it
// has waited longer than the mix allows. While a line speaks, music and effects dip by the mix's
// duck amount: down over the attack (the line starts once they are down), up again over the
// release. The owner hands in its source and the mix at every call; times are game time.
#include <deque>
#include <memory>

#include "engine/audio/audio_asset.h"
#include "engine/audio/audio_source.h"
#include "sound/sound_mix.h"

namespace sound {

class VoiceChannel {
public:
    void Say(engine::AudioSource& source, std::shared_ptr<engine::AudioClip> clip, const SoundMix& mix, double now);
    // Stops the line speaking and every waiting one, then speaks this one.
    void SayNow(engine::AudioSource& source, std::shared_ptr<engine::AudioClip> clip, const SoundMix& mix);
    void Stop(engine::AudioSource& source);

    // Once a frame: starts the next waiting line when the source is free and moves the dip on.
    void Tick(engine::AudioSource& source, const SoundMix& mix, double now, double deltaTime);
    // The factor on music and effects: 1, or less while a line speaks and for its release.
    float DuckGain() const;
    std::size_t Waiting() const { return pending_.size(); }

private:
    struct Pending {
        std::shared_ptr<engine::AudioClip> clip;
        double since;
    };
    void Start(engine::AudioSource& source, std::shared_ptr<engine::AudioClip> clip, const SoundMix& mix);

    std::deque<Pending> pending_;
    float duckDecibels_ = 0;  // how far music and effects are down now
};

}  // namespace sound
