#pragma once
// SoundControl: the game's sound service. Music plays on the ambient source, effects on the
// effects source (on an object of its own, switched off by StopEffect); when the effects source is
// busy, further custom clips play on extra voices made from anotherAudioSourceTemplate, each
// removing itself when its clip ends; extra voices play at the effect volume, and a clip has at most
// one of them at a time (a clip never plays over itself). Voice lines speak on the voice source,
// one at a time, with music and effects dipped under them (VoiceChannel); the mix's tuning and
// the master limiter come from the SoundMix asset. Music replaced while it plays is not cut: it carries on on
// the fading source from where it was and fades out over musicFadeSeconds while the new music
// starts. The saved "Settings" record decides mute (isSoundEnable) and
// both volumes, which Tick applies every frame. Callers reach it through Instance() (the engine's
// service table) and skip the sound when there is none.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/resources.h"
#include "engine/core/services.h"
#include "sound/audio_info.h"
#include "sound/sound_mix.h"
#include "sound/voice_channel.h"

namespace sound {

class SoundControl : public engine::Behaviour {
    DENTIST_COMPONENT(SoundControl, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<SoundControl>& t);

    engine::Ref<engine::AudioSource> ambientSource;
    engine::Ref<engine::AudioSource> effectsSource;
    engine::Ref<engine::AudioSource> fadingSource;
    engine::Ref<engine::AudioSource> voiceSource;
    float musicFadeSeconds = 0.4f;
    engine::Ref<engine::AudioListener> audioListener;
    std::shared_ptr<engine::Template> anotherAudioSourceTemplate;
    std::shared_ptr<engine::AudioClip> playingAudioClip;
    std::shared_ptr<AudioInfo> audioInfo;
    std::shared_ptr<SoundMix> soundMix;

    // The live sound control, or null.
    static SoundControl* Instance();

    const std::shared_ptr<engine::Template>& AnotherAudioSourceTemplate() const { return anotherAudioSourceTemplate; }

    void OnCreate() override;
    void OnStart() override;
    void Tick() override;

    // fromFade and durationForFade are accepted for the callers' sake; the music that was playing
    // always fades out over musicFadeSeconds.
    void PlayAmbient(AudioDefault audioId, bool loop, float delayBeforeStart, bool fromFade, float durationForFade,
                     bool withReplace);
    void PlayAmbient(const AudioData& audioClip, bool loop, float delayBeforeStart, bool fromFade,
                     float durationForFade);
    void PlayCustomAmbientClip(std::shared_ptr<engine::AudioClip> clip, std::optional<float> volume, bool isLooped,
                               bool withReplacePrevious);
    void PauseAmbient();

    void PlayEffect(const std::string& audioId);
    void PlayEffect(AudioDefault audioId);
    // `volume` is accepted and not applied: the effects source plays at the effect volume.
    void PlayCustomEffectClip(std::shared_ptr<engine::AudioClip> clip, std::optional<float> volume, bool isLooped);
    void PlayAnotherCustomEffectClip(std::shared_ptr<engine::AudioClip> clip);
    // Plays the clip once on the effects through the running sound control; nothing without one.
    static void PlayEffectOnce(std::shared_ptr<engine::AudioClip> clip);
    // Plays the clip once on an extra voice that removes itself when it ends; an extra voice still
    // playing this clip starts it again from the beginning instead.
    void PlayOnExtraVoice(std::shared_ptr<engine::AudioClip> clip);
    // The extra voices still playing.
    std::size_t ExtraVoices() const;
    void StopEffect();
    bool IsEffectPlaying() const;

    // Each writes the saved coefficients and saves the "Settings" record; Tick applies them.
    void SetVolumeCoefficient(float newAmount);
    void SetEffectVolumeCoefficient(float newAmount);
    void SetAmbientVolumeCoefficient(float newAmount);

    // A loud tool lowers the effects to `factor` of the player's volume while it works; this is
    // never saved, so the volume chosen in the settings stays as it was.
    void SetWorkingEffectVolume(float factor) { workingEffectVolume_ = factor; }
    void ResetWorkingEffectVolume() { workingEffectVolume_ = 1; }
    float WorkingEffectVolume() const { return workingEffectVolume_; }

    // Speaks the mix's line for this moment in the current language through the running sound
    // control, after the line speaking now; nothing without one or when the line has no term.
    static void Say(VoiceLine line);
    void SayClip(std::shared_ptr<engine::AudioClip> clip);
    // Speaks at once, cutting the line speaking now and dropping the waiting ones.
    void SayNow(std::shared_ptr<engine::AudioClip> clip);
    void StopVoice();
    bool IsVoicePlaying() const { return voiceSource && voiceSource->isPlaying(); }

    void ChangeSoundStatus();
    void SyncSoundWithSettings();
    void MuteEffectSounds();
    void UnMuteEffectSounds();
    void MuteAmbient();
    void UnMuteAmbient();
    void TempMuteAllSounds();
    void UndoTempMute();
    static void SyncStatusAudioSourcesWithSettings();

private:
    // Moves the playing music to the fading source, which Tick fades out.
    void FadeOutAmbient();
    void TickFade(float ambientCoefficient);
    void PlayEffectEntry(const AudioData* entry, const std::string& name);
    // Sets the mute flag of every source on an active object of the loaded scenes, except `skip`.
    static void SetSceneSourcesMute(bool mute, const engine::AudioSource* skip);

    // The effect volume: the saved effect coefficient times the working factor and the dip under
    // a voice.
    float EffectVolume() const;
    float VoiceVolume() const;
    // The extra voice playing a clip of this name, or null.
    engine::AudioSource* ExtraVoiceOf(const engine::AudioClip& clip) const;
    void TickVoices();

    engine::ServiceEntry<SoundControl> service_;
    VoiceChannel voice_;
    std::vector<engine::Ref<engine::AudioSource>> extraVoices_;
    double fadeLeft_ = 0;
    float workingEffectVolume_ = 1;
};

}  // namespace sound
