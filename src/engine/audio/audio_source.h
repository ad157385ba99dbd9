#pragma once
// AudioSource: plays its clip on one voice of the engine's mixer, plus any number of one-shots.
// Volume and mute apply to every voice of the source at once; a source that is disabled or whose
// object is deactivated stops all its voices.
#include <memory>
#include <vector>

#include "engine/audio/audio_asset.h"
#include "engine/audio/mixer.h"
#include "engine/core/component.h"

namespace engine {

class AudioSource : public Component {
    DENTIST_COMPONENT(AudioSource, Component)
public:
    static void Reflect(TypeBuilder<AudioSource>& t);

    std::shared_ptr<AudioClip> clip;
    bool playOnAwake = false;

    float volume() const { return volume_; }
    void SetVolume(float volume);
    bool mute() const { return mute_; }
    void SetMute(bool mute);
    bool loop() const { return loop_; }
    void SetLoop(bool loop);

    // Restarts the clip from time 0 (or from the time set while stopped).
    void Play();
    void PlayDelayed(double seconds);
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1);
    void Stop();
    void Pause();
    void UnPause();
    // The clip's voice is playing or waiting out its delay (one-shots do not count).
    bool isPlaying() const;
    double time() const;
    void SetTime(double seconds);
    // Length of the clip in seconds, 0 without one.
    double clipLength() const { return clip ? clip->Length() : 0; }

    void OnActivate() override;
    void OnDeactivate() override;
    void OnDispose() override;

private:
    void Start(double delay);
    void StopAll();
    float Gain(float scale) const { return mute_ ? 0 : volume_ * scale; }
    void ApplyVolume();

    struct OneShot {
        VoiceId voice;
        float scale;
    };
    float volume_ = 1;
    bool mute_ = false;
    bool loop_ = false;
    VoiceId voice_ = kNoVoice;
    double startTime_ = 0;  // where the next Play starts
    std::vector<OneShot> oneShots_;
};

}  // namespace engine
