/*
 * Maps a component's playback calls onto mixer voices, which it holds only by id. One voice plays
 * the clip; each one-shot gets its own and is remembered with its scale, so that ApplyVolume can
 * recompute its gain. Stop and the volume, mute and loop setters use FindMixer and leave the mixer
 * alone if there is none, while starting a sound creates it when needed. Deactivation and disposal
 * both end in Stop.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_module.h"

namespace engine {

void AudioSource::Reflect(TypeBuilder<AudioSource>& t) {
    t.Field("clip", &AudioSource::clip)
        .Property("volume", &AudioSource::volume, &AudioSource::SetVolume)
        .Property("mute", &AudioSource::mute, &AudioSource::SetMute)
        .Property("loop", &AudioSource::loop, &AudioSource::SetLoop)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop)
        .Method("Pause", &AudioSource::Pause)
        .Method("UnPause", &AudioSource::UnPause);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    ApplyVolume();
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    if (Mixer* mixer = AudioModule::FindMixer()) mixer->SetLoop(voice_, loop);
}

void AudioSource::ApplyVolume() {
    Mixer* mixer = AudioModule::FindMixer();
    if (!mixer) return;
    mixer->SetVolume(voice_, Gain(1));
    // The scale is stored apart from the gain: volume 0.5 and scale 0.4 give 0.2, muting gives 0,
    // and unmuting restores 0.2.
    for (const OneShot& s : oneShots_) mixer->SetVolume(s.voice, Gain(s.scale));
}

void AudioSource::Play() { Start(0); }

void AudioSource::PlayDelayed(double seconds) { Start(std::max(0.0, seconds)); }

void AudioSource::Start(double delay) {
    if (!isActiveAndEnabled()) return;
    Mixer& mixer = AudioModule::CurrentMixer();
    // Stopping the old voice first keeps the source to one clip voice. With a null clip, Play then
    // leaves voice_ at kNoVoice.
    mixer.Stop(voice_);
    voice_ = mixer.Play(clip, {Gain(1), loop_, startTime_, delay});
    // The start time serves one start only: after SetTime(2) on a stopped source, the next Play
    // begins at 2 s and the one after it at 0.
    startTime_ = 0;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    if (!isActiveAndEnabled() || !oneShot) return;
    Mixer& mixer = AudioModule::CurrentMixer();
    // Finished one-shots are dropped here rather than when they end; until then their ids stay in
    // the list, where the mixer ignores them.
    std::erase_if(oneShots_, [&](const OneShot& s) { return mixer.State(s.voice) == VoiceState::None; });
    float scale = std::max(0.0f, volumeScale);
    oneShots_.push_back({mixer.Play(std::move(oneShot), {Gain(scale)}), scale});
}

void AudioSource::Stop() {
    if (Mixer* mixer = AudioModule::FindMixer()) {
        mixer->Stop(voice_);
        for (const OneShot& s : oneShots_) mixer->Stop(s.voice);
    }
    voice_ = kNoVoice;
    startTime_ = 0;
    oneShots_.clear();
}

void AudioSource::Pause() {
    Mixer& mixer = AudioModule::CurrentMixer();
    mixer.Pause(voice_);
    for (const OneShot& s : oneShots_) mixer.Pause(s.voice);
}

void AudioSource::UnPause() {
    Mixer& mixer = AudioModule::CurrentMixer();
    mixer.Resume(voice_);
    for (const OneShot& s : oneShots_) mixer.Resume(s.voice);
}

bool AudioSource::isPlaying() const {
    return voice_ != kNoVoice && AudioModule::CurrentMixer().IsPlaying(voice_);
}

double AudioSource::time() const {
    // An ended voice counts as stopped. Start has reset startTime_ to 0, so a clip that ran out
    // reads 0 unless a new time was set.
    if (voice_ == kNoVoice || AudioModule::CurrentMixer().State(voice_) == VoiceState::None) return startTime_;
    return AudioModule::CurrentMixer().GetTime(voice_);
}

void AudioSource::SetTime(double seconds) {
    Mixer& mixer = AudioModule::CurrentMixer();
    if (voice_ != kNoVoice && mixer.State(voice_) != VoiceState::None) mixer.SetTime(voice_, seconds);
    else startTime_ = std::clamp(seconds, 0.0, clipLength());
}

void AudioSource::OnActivate() {
    if (playOnAwake) Play();
}

void AudioSource::OnDeactivate() { Stop(); }

// Harmless after OnDeactivate: by then voice_ is kNoVoice and the one-shot list is empty.
void AudioSource::OnDispose() { Stop(); }

DENTIST_REGISTER_COMPONENT(AudioSource)

}  // namespace engine
