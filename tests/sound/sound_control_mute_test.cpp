// SoundControl and the saved settings: the sound switch, the mute operations over the scene's
// sources, and the volume coefficients.
#include <functional>

#include "sound/sound_fixture.h"

namespace sound_test {
namespace {

// The two additional sources do not belong to the service, so they show how far a mute operation
// reaches into the scene.
struct SoundControlMute : SoundFixture {
    engine::AudioSource* other = nullptr;     // a source on an active object of the scene
    engine::AudioSource* inactive = nullptr;  // a source on an inactive object
    std::shared_ptr<engine::AudioClip> drill = Tone("drill", 1.0, 0.2f);

    // Has to run before MakeControl in a test of muting at creation, since only sources that exist
    // by then can be reached.
    void AddSceneSources() {
        other = engine::GameObject::Create("Other")->AddComponent<engine::AudioSource>();
        engine::GameObject* off = engine::GameObject::Create("Off");
        inactive = off->AddComponent<engine::AudioSource>();
        off->SetActive(false);
    }
    bool ListenerOn() const { return control->audioListener->enabled(); }
    std::string StoredSettings() const { return store.GetString("Settings"); }
};

TEST_F(SoundControlMute, ASavedSwitchOffMutesEverySourceAtCreationAndTheListenerAtStart) {
    // Seeded first, because the service reads the switch while it is being created.
    Seed(false);
    AddSceneSources();
    MakeControl();
    EXPECT_TRUE(ambient->mute());
    EXPECT_TRUE(effects->mute());
    EXPECT_TRUE(other->mute());
    // The pass over the scene skips sources on inactive objects.
    EXPECT_FALSE(inactive->mute());
    // The listener follows only in the first frame; until then the muted sources alone keep the
    // scene quiet.
    EXPECT_TRUE(ListenerOn());
    Frame();
    EXPECT_FALSE(ListenerOn());
}

TEST_F(SoundControlMute, WithSoundOffACustomClipStillOccupiesTheSourceAndNoVoiceIsMade) {
    Seed(false);
    MakeControl();
    Frame();
    control->PlayCustomEffectClip(drill, std::nullopt, false);
    // A muted source still plays, so code that asks IsEffectPlaying gets the same answer with the
    // sound off.
    EXPECT_TRUE(control->IsEffectPlaying());
    control->PlayCustomEffectClip(click, std::nullopt, false);
    control->PlayAnotherCustomEffectClip(pop);
    // Neither a clip over the busy source nor a direct request for another voice creates one.
    EXPECT_EQ(Voices(), 0u);
    control->PlayAmbient(AudioDefault::Office, true, 0, false, 1, true);
    Frame();
    EXPECT_EQ(out.peak, 0.0f);
}

TEST_F(SoundControlMute, ToggleSavesAllAndSilencesThenRestoresEverything) {
    AddSceneSources();
    MakeControl();
    control->PlayAmbient(AudioDefault::Office, true, 0, false, 1, true);
    // Drill takes the source and click gets a voice, so the toggle has to reach both kinds.
    control->PlayCustomEffectClip(drill, std::nullopt, false);
    control->PlayCustomEffectClip(click, std::nullopt, false);
    Frame();
    EXPECT_GT(out.peak, 0.0f);

    lines.clear();
    control->ChangeSoundStatus();
    EXPECT_FALSE(Saved().isSoundEnable);
    // Every record is saved; only the changed settings record has anything new to write.
    EXPECT_EQ(SaveLines(), 1u);
    // Looks at the stored text too, so a flag changed only in memory would fail.
    EXPECT_NE(StoredSettings().find("\"isSoundEnable\":false"), std::string::npos);
    EXPECT_FALSE(ListenerOn());
    // The click's voice lives for six frames and only two have run by the last use of this
    // pointer, so it is valid in both loops.
    auto* voice = control->gameObject()->GetComponentInChildren<sound::AnotherAudioSourceDestroyer>();
    for (engine::AudioSource* s : {ambient, effects, other, voice->audioSource.Get()}) EXPECT_TRUE(s->mute());
    EXPECT_FALSE(inactive->mute());
    Frame();
    EXPECT_EQ(out.peak, 0.0f);

    control->ChangeSoundStatus();
    EXPECT_TRUE(Saved().isSoundEnable);
    // The lines were not cleared after the first toggle, so this is one save for each.
    EXPECT_EQ(SaveLines(), 2u);
    EXPECT_TRUE(ListenerOn());
    for (engine::AudioSource* s : {ambient, effects, other, voice->audioSource.Get()}) EXPECT_FALSE(s->mute());
    Frame();
    EXPECT_GT(out.peak, 0.0f);
}

TEST_F(SoundControlMute, ToggleReachesTheEffectsSourceWhileItsObjectIsOff) {
    MakeControl();
    // Turns the effects source's object off, where a pass over active objects does not find it.
    // The service has to mute it separately, or the clip played below would be heard.
    control->StopEffect();
    control->ChangeSoundStatus();
    EXPECT_TRUE(effects->mute());
    control->PlayCustomEffectClip(drill, std::nullopt, false);
    Frame();
    EXPECT_TRUE(control->IsEffectPlaying());
    EXPECT_EQ(out.peak, 0.0f);
}

TEST_F(SoundControlMute, TemporaryMuteKeepsTheSavedSetting) {
    AddSceneSources();
    MakeControl();
    // Lets SaveLines count from here, so a save made during creation does not matter.
    lines.clear();
    control->TempMuteAllSounds();
    EXPECT_TRUE(ambient->mute());
    EXPECT_TRUE(other->mute());
    EXPECT_TRUE(Saved().isSoundEnable);
    EXPECT_EQ(SaveLines(), 0u);
    control->UndoTempMute();
    EXPECT_FALSE(ambient->mute());
    EXPECT_FALSE(other->mute());
    if (engine::Log::IsDevelopmentBuild()) {
        EXPECT_EQ(LinesAt(engine::LogLevel::Info),
                  (std::vector<std::string>{"<color=purple>Sound disabled</color>", "<color=purple>Sound enabled</color>"}));
    }

    // Undoing goes back to the saved setting rather than simply unmuting, so with the switch off
    // it changes nothing.
    Seed(false);
    control->TempMuteAllSounds();
    control->UndoTempMute();  // the saved switch is off: stays muted
    EXPECT_TRUE(ambient->mute());
    EXPECT_TRUE(other->mute());
}

TEST_F(SoundControlMute, MuteOperationsSplitMusicFromEffects) {
    AddSceneSources();
    MakeControl();
    // Everything but the music source counts as an effect, sources outside the service included.
    control->MuteEffectSounds();
    EXPECT_FALSE(ambient->mute());
    EXPECT_TRUE(effects->mute());
    EXPECT_TRUE(other->mute());
    control->MuteAmbient();
    EXPECT_TRUE(ambient->mute());
    // The music keeps its own mute, so unmuting the effects must not bring it back.
    control->UnMuteEffectSounds();
    EXPECT_TRUE(ambient->mute());
    EXPECT_FALSE(other->mute());

    Seed(false);
    // Seed changes only the saved record, and the sync carries it over to the sources. This one is
    // static and needs no instance.
    sound::SoundControl::SyncStatusAudioSourcesWithSettings();
    for (engine::AudioSource* s : {ambient, effects, other}) EXPECT_TRUE(s->mute());
    Seed(true);
    control->SyncSoundWithSettings();
    for (engine::AudioSource* s : {ambient, effects, other}) EXPECT_FALSE(s->mute());
    EXPECT_FALSE(inactive->mute());
}

TEST_F(SoundControlMute, VolumeSettersSaveTheSettingsRecordAndApplyOnTheNextFrame) {
    // One row per setter, with the coefficients expected after it is given 0.3. The one it does
    // not touch stays at the 1 set at the top of the loop.
    struct Case {
        const char* name;
        void (sound::SoundControl::*set)(float);
        float effect, ambientCoefficient;
    };
    const Case cases[] = {
        {"both", &sound::SoundControl::SetVolumeCoefficient, 0.3f, 0.3f},
        {"effect", &sound::SoundControl::SetEffectVolumeCoefficient, 0.3f, 1.0f},
        {"ambient", &sound::SoundControl::SetAmbientVolumeCoefficient, 1.0f, 0.3f},
    };
    MakeControl();
    control->PlayAmbient(AudioDefault::Office, true, 0, false, 1, true);
    // Drill lasts 60 frames and the three rows use two each, so it plays throughout and counts in
    // every peak.
    control->PlayCustomEffectClip(drill, std::nullopt, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts both coefficients back to 1, and the frame after it brings the sources there.
        // Without that, the "not yet" check would see the volume of the row before.
        control->SetVolumeCoefficient(1);
        Frame();
        // Cleared after the reset, whose own save must not be counted.
        lines.clear();
        std::invoke(c.set, control, 0.3f);  // GCC 12 -O2 mis-checks (control->*set) under -fsanitize=vptr
        EXPECT_FLOAT_EQ(Saved().effectVolumeCoefficient, c.effect);
        EXPECT_FLOAT_EQ(Saved().ambientVolumeCoefficient, c.ambientCoefficient);
        // Must end the test on failure, because the next line reads the first entry.
        ASSERT_EQ(SaveLines(), 1u);
        EXPECT_NE(lines.front().second.find(" Settings = "), std::string::npos);
        EXPECT_EQ(ambient->volume(), 1.0f);  // not yet
        Frame();
        EXPECT_FLOAT_EQ(ambient->volume(), c.ambientCoefficient);
        EXPECT_FLOAT_EQ(effects->volume(), c.effect);
        // Music peaks at 0.1 and drill at 0.2, so the "effect" row gives 0.1 + 0.06 = 0.16.
        EXPECT_NEAR(out.peak, 0.1f * c.ambientCoefficient + 0.2f * c.effect, 1e-5);
    }
}

TEST_F(SoundControlMute, AWorkingToolLowersTheEffectsUnderThePlayersVolumeAndNeverSavesIt) {
    MakeControl();
    control->SetVolumeCoefficient(0.6f);  // the parent's choice in the settings
    control->PlayAmbient(AudioDefault::Office, true, 0, false, 1, true);
    control->PlayCustomEffectClip(drill, std::nullopt, false);
    Frame();
    lines.clear();
    // A factor on top of the saved coefficient: 0.6 times 0.5 gives 0.3. The music stays at 0.6,
    // and nothing is written.
    control->SetWorkingEffectVolume(0.5f);
    Frame();
    EXPECT_FLOAT_EQ(effects->volume(), 0.3f);
    EXPECT_FLOAT_EQ(ambient->volume(), 0.6f);
    EXPECT_FLOAT_EQ(Saved().effectVolumeCoefficient, 0.6f);
    EXPECT_EQ(SaveLines(), 0u);

    control->SetVolumeCoefficient(0.8f);  // moving the slider meanwhile keeps the tool's share
    Frame();
    // The factor is applied to the new coefficient: 0.8 times 0.5 is 0.4.
    EXPECT_FLOAT_EQ(effects->volume(), 0.4f);
    // Dropping the factor is enough to return to 0.8, as the saved value never contained it.
    control->ResetWorkingEffectVolume();
    Frame();
    EXPECT_FLOAT_EQ(effects->volume(), 0.8f);
    EXPECT_FLOAT_EQ(Saved().effectVolumeCoefficient, 0.8f);
}

}  // namespace
}  // namespace sound_test
