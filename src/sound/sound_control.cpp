/*
 * Runs the game's sound over an ambient source, a second source for the tail of outgoing music, an
 * effects source, a voice source and extra voices made on demand. The play methods only start
 * clips; Tick then rewrites the volumes every frame from the saved coefficients and the voice's
 * duck gain, so a volume set at the start of a clip holds until the next Tick. The sound switch
 * lives in the PlayerData settings and is carried out through mute flags and the audio listener,
 * separately from volume.
 */
#include "sound/sound_control.h"

#include <algorithm>

#include "engine/audio/audio_module.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_loader.h"
#include "engine/core/time.h"
#include "sound/another_audio_source_destroyer.h"
#include "sound/localized_clip.h"
#include "shell/player_data.h"

namespace sound {

namespace {

const shell::Settings& Saved() { return shell::PlayerData::Instance()->settings->Value(); }

// Changes the saved record in place; the caller decides how it is saved.
template <typename F>
void ChangeSaved(F change) {
    // Works on a copy and hands the whole record to SetValue, so fields the change does not touch
    // keep their saved values.
    shell::Settings settings = Saved();
    change(settings);
    shell::PlayerData::Instance()->settings->SetValue(settings);
}

void SaveSettingsRecord() { shell::PlayerData::Instance()->settings->Save(); }

// Lets callers use the mix without a null check. The fallback is static because a reference to it
// is returned and must outlive the call.
const SoundMix& MixOr(const std::shared_ptr<SoundMix>& mix) {
    static const SoundMix defaults;
    return mix ? *mix : defaults;
}

}  // namespace

SoundControl* SoundControl::Instance() { return engine::FindService<SoundControl>(); }

void SoundControl::Reflect(engine::TypeBuilder<SoundControl>& t) {
    t.Field("ambientSource", &SoundControl::ambientSource)
        .Field("effectsSource", &SoundControl::effectsSource)
        .Field("fadingSource", &SoundControl::fadingSource)
        .Field("voiceSource", &SoundControl::voiceSource)
        .Field("musicFadeSeconds", &SoundControl::musicFadeSeconds)
        .Field("audioListener", &SoundControl::audioListener)
        .Field("anotherAudioSourceTemplate", &SoundControl::anotherAudioSourceTemplate)
        .Field("playingAudioClip", &SoundControl::playingAudioClip)
        .Field("audioInfo", &SoundControl::audioInfo)
        .Field("soundMix", &SoundControl::soundMix)
        .Method("PlayEffect", static_cast<void (SoundControl::*)(const std::string&)>(&SoundControl::PlayEffect))
        .Method("PauseAmbient", &SoundControl::PauseAmbient)
        .Method("StopEffect", &SoundControl::StopEffect)
        .Method("SetVolumeCoefficient", &SoundControl::SetVolumeCoefficient)
        .Method("SetEffectVolumeCoefficient", &SoundControl::SetEffectVolumeCoefficient)
        .Method("SetAmbientVolumeCoefficient", &SoundControl::SetAmbientVolumeCoefficient)
        .Method("ChangeSoundStatus", &SoundControl::ChangeSoundStatus)
        .Method("SyncSoundWithSettings", &SoundControl::SyncSoundWithSettings)
        .Method("MuteEffectSounds", &SoundControl::MuteEffectSounds)
        .Method("UnMuteEffectSounds", &SoundControl::UnMuteEffectSounds)
        .Method("MuteAmbient", &SoundControl::MuteAmbient)
        .Method("UnMuteAmbient", &SoundControl::UnMuteAmbient)
        .Method("TempMuteAllSounds", &SoundControl::TempMuteAllSounds)
        .Method("UndoTempMute", &SoundControl::UndoTempMute);
}

void SoundControl::OnCreate() {
    // The first control to register stays the service. A later one has its object destroyed, but
    // the rest of this hook still runs for it.
    if (!service_.ProvideIfAbsent(*this)) engine::Destroy(gameObject());
    SyncSoundWithSettings();
    // The effects and voice sources sit on children, which are not active yet while this object
    // is created.
    if (effectsSource) effectsSource->SetMute(!Saved().isSoundEnable);
    if (voiceSource) voiceSource->SetMute(!Saved().isSoundEnable);
    // Both sources start silent; the first Tick brings them to the saved levels.
    if (ambientSource) ambientSource->SetVolume(0);
    if (effectsSource) effectsSource->SetVolume(0);
    // Only the registered control sets the limiter, so a duplicate on its way out does not replace
    // the mixer's settings.
    if (Instance() == this) engine::AudioModule::CurrentMixer().SetLimiter(MixOr(soundMix).Limiter());
}

void SoundControl::OnStart() {
    if (!Saved().isSoundEnable && audioListener) audioListener->SetEnabled(false);
}

void SoundControl::Tick() {
    // Runs first, so that the duck gain read below already reflects this frame's voice update.
    TickVoices();
    const float ambient = Saved().ambientVolumeCoefficient * voice_.DuckGain();
    if (ambientSource) ambientSource->SetVolume(ambient);
    if (effectsSource) effectsSource->SetVolume(EffectVolume());
    TickFade(ambient);
}

void SoundControl::TickVoices() {
    if (voiceSource) {
        const engine::Time& time = engine::Time::Get();
        voice_.Tick(*voiceSource, MixOr(soundMix), time.time, time.deltaTime);
        voiceSource->SetVolume(VoiceVolume());
    }
    // A finished extra voice destroys its own object and leaves an empty Ref here. These must go
    // before the loop below, which uses each Ref unchecked.
    std::erase_if(extraVoices_, [](const engine::Ref<engine::AudioSource>& v) { return !v; });
    const float volume = EffectVolume();
    for (const engine::Ref<engine::AudioSource>& extra : extraVoices_) extra->SetVolume(volume);
}

// Lowers the outgoing music in a straight line to zero. With a coefficient of 0.8 and 0.5 of 2
// seconds left, the volume is 0.8 * 0.25 = 0.2.
void SoundControl::TickFade(float ambientCoefficient) {
    if (!fadingSource || !fadingSource->isPlaying()) return;
    fadeLeft_ -= engine::Time::Get().deltaTime;
    if (fadeLeft_ <= 1e-6) {  // what is left of a float duration after whole frames
        fadingSource->Stop();
        return;
    }
    // The mute flag is copied every frame, so music muted during a fade silences its tail too.
    fadingSource->SetMute(ambientSource && ambientSource->mute());
    fadingSource->SetVolume(ambientCoefficient * static_cast<float>(fadeLeft_ / musicFadeSeconds));
}

// Hands the current music to the fading source at the same position, volume and mute state, so the
// ambient source is free for the next clip. Call it before the ambient source is stopped or given
// another clip. There is one tail at most: a new fade cuts off the previous one. The check for a
// positive duration also keeps TickFade from dividing by zero.
void SoundControl::FadeOutAmbient() {
    if (!fadingSource || musicFadeSeconds <= 0 || !ambientSource->clip) return;
    fadingSource->Stop();
    fadingSource->clip = ambientSource->clip;
    fadingSource->SetLoop(ambientSource->loop());
    fadingSource->SetTime(ambientSource->time());
    fadingSource->SetMute(ambientSource->mute());
    fadingSource->SetVolume(ambientSource->volume());
    fadingSource->Play();
    fadeLeft_ = musicFadeSeconds;
}

// ---- music --------------------------------------------------------------------------------------

void SoundControl::PlayAmbient(AudioDefault audioId, bool loop, float delayBeforeStart, bool fromFade,
                               float durationForFade, bool withReplace) {
    const AudioData* entry = audioInfo ? audioInfo->GetAudioData(audioId) : nullptr;
    if (!entry) {
        engine::Log::Warning("Haven't such audioClip {}", ToString(audioId));
        return;
    }
    // Asking again for the music already loaded resumes it where it was instead of starting it
    // over.
    if (!withReplace && entry->clip == ambientSource->clip) {
        ambientSource->UnPause();
        return;
    }
    PlayAmbient(*entry, loop, delayBeforeStart, fromFade, durationForFade);
}

void SoundControl::PlayAmbient(const AudioData& audioClip, bool loop, float delayBeforeStart, bool, float) {
    // Only music that is sounding gets a fading tail; paused or finished music is simply replaced.
    if (ambientSource->isPlaying()) {
        FadeOutAmbient();
        ambientSource->Stop();
    }
    ambientSource->clip = audioClip.clip;
    ambientSource->SetVolume(audioClip.volume * Saved().ambientVolumeCoefficient);
    ambientSource->PlayDelayed(delayBeforeStart);
    ambientSource->SetLoop(loop);
}

void SoundControl::PlayCustomAmbientClip(std::shared_ptr<engine::AudioClip> clip, std::optional<float> volume,
                                         bool isLooped, bool withReplacePrevious) {
    if (!clip || !ambientSource) return;
    ambientSource->SetLoop(isLooped);
    ambientSource->SetVolume(Saved().ambientVolumeCoefficient);
    if (!volume) ambientSource->Play();
    if (!withReplacePrevious && ambientSource->clip == clip) {
        ambientSource->UnPause();
        return;
    }
    ambientSource->clip = std::move(clip);
    ambientSource->Play();
}

void SoundControl::PauseAmbient() {
    if (ambientSource) ambientSource->Pause();
    // The tail is stopped, not paused, so a later resume brings back the current music alone.
    if (fadingSource) fadingSource->Stop();
}

// ---- effects ------------------------------------------------------------------------------------

void SoundControl::PlayEffect(const std::string& audioId) {
    PlayEffectEntry(audioInfo ? audioInfo->GetAudioData(audioId) : nullptr, audioId);
}

void SoundControl::PlayEffect(AudioDefault audioId) {
    PlayEffectEntry(audioInfo ? audioInfo->GetAudioData(audioId) : nullptr, ToString(audioId));
}

void SoundControl::PlayEffectEntry(const AudioData* entry, const std::string& name) {
    // Reached both for an unknown id and when no audioInfo is set.
    if (!entry) {
        engine::Log::Error("Haven't such audioClip {}", name);
        return;
    }
    effectsSource->SetVolume(entry->volume * EffectVolume());
    effectsSource->PlayOneShot(entry->clip);
}

void SoundControl::PlayEffectOnce(std::shared_ptr<engine::AudioClip> clip) {
    if (SoundControl* control = Instance()) control->PlayCustomEffectClip(std::move(clip), std::nullopt, false);
}

void SoundControl::PlayCustomEffectClip(std::shared_ptr<engine::AudioClip> clip, std::optional<float>,
                                        bool isLooped) {
    // A clip already sounding on an extra voice is not started a second time.
    if (!clip || ExtraVoiceOf(*clip)) return;
    // The main effects source carries one such clip at a time; while it is busy, the new clip
    // moves to an extra voice and the current one plays on.
    if (effectsSource->isPlaying()) {
        PlayAnotherCustomEffectClip(std::move(clip));
        return;
    }
    playingAudioClip = clip;
    effectsSource->SetTime(0);
    // StopEffect leaves this object inactive, so it has to be woken before Play.
    effectsSource->gameObject()->SetActive(true);
    effectsSource->SetLoop(isLooped);
    effectsSource->clip = std::move(clip);
    effectsSource->SetVolume(EffectVolume());
    effectsSource->Play();
}

void SoundControl::PlayAnotherCustomEffectClip(std::shared_ptr<engine::AudioClip> clip) {
    if (!clip || !Saved().isSoundEnable) return;
    if (playingAudioClip && playingAudioClip->Name() == clip->Name()) return;
    if (ExtraVoiceOf(*clip)) return;
    PlayOnExtraVoice(std::move(clip));
}

// Finds the extra voice now playing this clip. Clips are matched by name, so two separately loaded
// copies of one sound count as the same.
engine::AudioSource* SoundControl::ExtraVoiceOf(const engine::AudioClip& clip) const {
    for (const engine::Ref<engine::AudioSource>& extra : extraVoices_)
        if (extra && extra->isPlaying() && extra->clip && extra->clip->Name() == clip.Name()) return extra.Get();
    return nullptr;
}

std::size_t SoundControl::ExtraVoices() const {
    return static_cast<std::size_t>(std::count_if(extraVoices_.begin(), extraVoices_.end(),
                                                  [](const auto& v) { return v && v->isPlaying(); }));
}

void SoundControl::PlayOnExtraVoice(std::shared_ptr<engine::AudioClip> clip) {
    if (!clip) return;
    // One clip holds at most one extra voice: a repeat restarts it, while different clips overlap.
    if (engine::AudioSource* playing = ExtraVoiceOf(*clip)) {
        playing->Play();
        return;
    }
    if (!anotherAudioSourceTemplate) return;
    engine::GameObject* voice = engine::Instantiate(*anotherAudioSourceTemplate, transform());
    if (!voice) return;
    auto* destroyer = voice->GetComponent<AnotherAudioSourceDestroyer>();
    auto* source = voice->GetComponent<engine::AudioSource>();
    if (!destroyer || !source) {
        engine::Log::Error("The extra-voice template needs an AudioSource and an AnotherAudioSourceDestroyer");
        engine::Destroy(voice);
        return;
    }
    // The destroyer watches this source to learn when the clip has ended, so it must be set before
    // the voice is marked as started.
    destroyer->audioSource = source;
    source->clip = std::move(clip);
    source->SetTime(0);
    voice->SetActive(true);
    source->SetVolume(EffectVolume());
    source->Play();
    // Set after Play, so the destroyer cannot take a voice that has not begun yet for one that has
    // finished.
    destroyer->isPlayingStarted = true;
    // From here on Tick keeps the voice's volume in line with the other effects.
    extraVoices_.emplace_back(source);
}

// Ends only the main effects source; extra voices play out to their end. Dropping the loop flag
// and the clip leaves nothing behind for the next effect.
void SoundControl::StopEffect() {
    if (!effectsSource) return;
    effectsSource->SetLoop(false);
    effectsSource->Stop();
    effectsSource->gameObject()->SetActive(false);
    effectsSource->clip = nullptr;
}

bool SoundControl::IsEffectPlaying() const { return effectsSource && effectsSource->isPlaying(); }

// ---- voice lines --------------------------------------------------------------------------------

void SoundControl::Say(VoiceLine line) {
    SoundControl* control = Instance();
    if (!control) return;
    const std::string& term = MixOr(control->soundMix).lines.Term(line);
    // A line with no term in the mix is skipped without a message.
    if (!term.empty()) control->SayClip(LocalizedClip(term));
}

void SoundControl::SayClip(std::shared_ptr<engine::AudioClip> clip) {
    // With the sound off the line is dropped here, not kept for later.
    if (!clip || !voiceSource || !Saved().isSoundEnable) return;
    voice_.Say(*voiceSource, std::move(clip), MixOr(soundMix), engine::Time::Get().time);
}

void SoundControl::SayNow(std::shared_ptr<engine::AudioClip> clip) {
    if (!voiceSource) return;
    // Unlike SayClip, the call still reaches voice_ when the sound is off, but without a clip.
    if (!Saved().isSoundEnable) clip = nullptr;
    voice_.SayNow(*voiceSource, std::move(clip), MixOr(soundMix));
}

void SoundControl::StopVoice() {
    if (voiceSource) voice_.Stop(*voiceSource);
}

// ---- volume -------------------------------------------------------------------------------------

float SoundControl::EffectVolume() const {
    // Shared by the main effects source and the extra voices. A saved 0.8, a working volume of 1
    // and a duck gain of 0.5 give 0.4.
    return Saved().effectVolumeCoefficient * workingEffectVolume_ * voice_.DuckGain();
}

// The duck gain is left out, so a spoken line keeps its level while music and effects are scaled
// by it.
float SoundControl::VoiceVolume() const { return Saved().effectVolumeCoefficient * MixOr(soundMix).voiceVolume; }

void SoundControl::SetVolumeCoefficient(float newAmount) {
    // Both coefficients change in one step, so the record is set and saved once.
    ChangeSaved([newAmount](shell::Settings& s) {
        s.effectVolumeCoefficient = newAmount;
        s.ambientVolumeCoefficient = newAmount;
    });
    SaveSettingsRecord();
}

// Sources are not touched here: Tick reads the saved coefficient and applies it on the next frame.
void SoundControl::SetEffectVolumeCoefficient(float newAmount) {
    ChangeSaved([newAmount](shell::Settings& s) { s.effectVolumeCoefficient = newAmount; });
    SaveSettingsRecord();
}

void SoundControl::SetAmbientVolumeCoefficient(float newAmount) {
    ChangeSaved([newAmount](shell::Settings& s) { s.ambientVolumeCoefficient = newAmount; });
    SaveSettingsRecord();
}

// ---- mute ---------------------------------------------------------------------------------------

void SoundControl::ChangeSoundStatus() {
    ChangeSaved([](shell::Settings& s) { s.isSoundEnable = !s.isSoundEnable; });
    shell::PlayerData::Instance()->SaveAll();
    // Read after the flip, so this is the new state.
    bool enabled = Saved().isSoundEnable;
    // Set directly as well as through the scene-wide pass below, since StopEffect may have left
    // the effects object inactive.
    if (effectsSource) effectsSource->SetMute(!enabled);
    if (audioListener) audioListener->SetEnabled(enabled);
    if (enabled) {
        UnMuteAmbient();
        UnMuteEffectSounds();
    } else {
        MuteAmbient();
        MuteEffectSounds();
    }
}

void SoundControl::SyncSoundWithSettings() {
    if (Saved().isSoundEnable) {
        UnMuteEffectSounds();
        UnMuteAmbient();
    } else {
        MuteEffectSounds();
        MuteAmbient();
    }
}

// Sets the mute flag on the sources found in the scene, including those this class does not own. A
// null skip exempts none of them.
void SoundControl::SetSceneSourcesMute(bool mute, const engine::AudioSource* skip) {
    for (engine::AudioSource* source : engine::GameObject::FindObjectsOfType<engine::AudioSource>())
        if (source != skip) source->SetMute(mute);
}

// Covers every source found except the ambient one, so voice lines and extra voices are muted too.
void SoundControl::MuteEffectSounds() { SetSceneSourcesMute(true, ambientSource.Get()); }

void SoundControl::UnMuteEffectSounds() { SetSceneSourcesMute(false, ambientSource.Get()); }

void SoundControl::MuteAmbient() {
    if (ambientSource) ambientSource->SetMute(true);
}

void SoundControl::UnMuteAmbient() {
    if (ambientSource) ambientSource->SetMute(false);
}

// With nothing skipped, the ambient source follows the saved switch here as well.
void SoundControl::SyncStatusAudioSourcesWithSettings() { SetSceneSourcesMute(!Saved().isSoundEnable, nullptr); }

// Leaves the saved switch alone, so UndoTempMute can tell what to restore. Calls are not counted:
// one undo ends several temporary mutes.
void SoundControl::TempMuteAllSounds() {
    engine::Log::Dev("<color=purple>Sound disabled</color>");
    MuteEffectSounds();
    MuteAmbient();
}

void SoundControl::UndoTempMute() {
    engine::Log::Dev("<color=purple>Sound enabled</color>");
    // If the player has switched the sound off, ending a temporary mute must not turn it back on.
    if (!Saved().isSoundEnable) return;
    UnMuteEffectSounds();
    UnMuteAmbient();
}

DENTIST_REGISTER_COMPONENT(SoundControl)

}  // namespace sound
