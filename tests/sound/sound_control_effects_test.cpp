// SoundControl effects: configured one-shots, custom clips on the effects source, and extra voices
// layered over it at the effect volume, one per clip, that remove themselves when their clip ends.
#include "sound/sound_fixture.h"

namespace sound_test {
namespace {

// The two clips last 1 s, or 60 frames, long enough to keep the effects source busy while other
// clips are requested. One frame runs after creation, so every test starts with the saved
// coefficients applied.
struct SoundControlEffects : SoundFixture {
    std::shared_ptr<engine::AudioClip> drill = Tone("drill", 1.0, 0.2f);
    std::shared_ptr<engine::AudioClip> brush = Tone("brush", 1.0, 0.2f);
    SoundControlEffects() { MakeControl(); Frame(); }
};

TEST_F(SoundControlEffects, ConfiguredEffectPlaysAsAOneShotByKindOrId) {
    control->SetEffectVolumeCoefficient(0.5f);
    Frame();
    // Set without playing it, so the checks below can tell a one-shot from a clip that takes the
    // source over.
    effects->clip = drill;
    control->PlayEffect(AudioDefault::ClickButton);
    // The entry's volume 0.5 times the coefficient 0.5 gives 0.25 at the call. The next frame
    // writes the coefficient alone, so the 0.3 tone is heard at 0.15 and not at 0.075.
    EXPECT_FLOAT_EQ(effects->volume(), 0.5f * 0.5f);
    EXPECT_EQ(effects->clip, drill);  // the source's own clip stays
    EXPECT_FALSE(effects->isPlaying());
    Frame();
    EXPECT_NEAR(out.peak, 0.3f * 0.5f, 1e-6);  // heard at the coefficient from this frame on
    // With the frame above this makes seven, past the six that the 0.1 s click lasts.
    Frame(6);
    EXPECT_EQ(out.peak, 0.0f);

    control->PlayEffect(std::string("pop"));
    control->PlayEffect(AudioDefault::ClickButton);  // one-shots overlap
    Frame();
    // Two tones of 0.3 add up to 0.6, halved by the coefficient to 0.3.
    EXPECT_NEAR(out.peak, 0.6f * 0.5f, 1e-6);
}

TEST_F(SoundControlEffects, AMissingEntryIsAnErrorAndSilence) {
    // Drops what creation logged, so that only the two errors are compared.
    lines.clear();
    control->PlayEffect(AudioDefault::TapWrong);
    control->PlayEffect(std::string("nope"));
    EXPECT_EQ(LinesAt(engine::LogLevel::Error),
              (std::vector<std::string>{"Haven't such audioClip TapWrong", "Haven't such audioClip nope"}));
    Frame();
    EXPECT_EQ(out.peak, 0.0f);
}

TEST_F(SoundControlEffects, CustomClipOccupiesTheEffectsSourceAtTheEffectCoefficient) {
    control->SetEffectVolumeCoefficient(0.5f);
    control->PlayCustomEffectClip(nullptr, std::nullopt, false);  // nothing
    EXPECT_FALSE(control->IsEffectPlaying());

    control->PlayCustomEffectClip(drill, 1.0f, false);  // the volume argument is not applied
    EXPECT_EQ(control->playingAudioClip, drill);
    EXPECT_EQ(effects->clip, drill);
    EXPECT_FLOAT_EQ(effects->volume(), 0.5f);
    EXPECT_TRUE(control->IsEffectPlaying());
    EXPECT_EQ(Voices(), 0u);
    // The clip's 1 s is 60 frames, after which the source counts as free again.
    Frame(60);
    EXPECT_FALSE(control->IsEffectPlaying());
}

TEST_F(SoundControlEffects, FurtherClipsWhileBusyLayerOnExtraVoicesAtTheEffectVolume) {
    control->SetEffectVolumeCoefficient(0.5f);
    Frame();
    control->PlayCustomEffectClip(drill, std::nullopt, false);
    control->PlayCustomEffectClip(click, std::nullopt, false);
    ASSERT_EQ(Voices(), 1u);
    auto* voice = control->gameObject()->GetComponentsInChildren<sound::AnotherAudioSourceDestroyer>().front();
    EXPECT_TRUE(voice->isPlayingStarted);
    ASSERT_TRUE(voice->audioSource);
    EXPECT_EQ(voice->audioSource->clip, click);
    EXPECT_FLOAT_EQ(voice->audioSource->volume(), 0.5f);
    EXPECT_TRUE(voice->audioSource->isPlaying());
    EXPECT_EQ(voice->gameObject()->parent(), control->gameObject());
    EXPECT_EQ(control->playingAudioClip, drill);  // an extra voice does not change it

    control->PlayCustomEffectClip(Tone("drill", 1.0, 0.2f), std::nullopt, false);  // same name: ignored
    EXPECT_EQ(Voices(), 1u);
    control->PlayCustomEffectClip(pop, std::nullopt, false);
    EXPECT_EQ(Voices(), 2u);
    Frame();
    EXPECT_NEAR(out.peak, (0.2f + 0.3f + 0.3f) * 0.5f, 1e-5);

    // The parent's volume reaches the voices already playing from the next frame on.
    control->SetVolumeCoefficient(0.36f);
    Frame();
    EXPECT_FLOAT_EQ(voice->audioSource->volume(), 0.36f);
    EXPECT_NEAR(out.peak, (0.2f + 0.3f + 0.3f) * 0.36f, 1e-5);
}

TEST_F(SoundControlEffects, AnExtraVoiceIsDestroyedOnTheFrameAfterItsClipEnds) {
    control->PlayCustomEffectClip(drill, std::nullopt, false);
    control->PlayCustomEffectClip(click, std::nullopt, false);  // 0.1 s: six frames
    Frame(6);
    // The click has just ended, but its voice is still there; removal takes one more frame.
    EXPECT_EQ(Voices(), 1u);
    Frame();
    EXPECT_EQ(Voices(), 0u);
    EXPECT_TRUE(control->IsEffectPlaying());
}

TEST_F(SoundControlEffects, AnUnstartedVoiceIsNeverRemoved) {
    // Made without PlayCustomEffectClip, so no clip was ever started on it. Being silent alone
    // must not count as finished, or a voice could vanish before its clip begins.
    engine::GameObject* voice = engine::Instantiate(*control->AnotherAudioSourceTemplate(), control->transform());
    Frame(10);
    EXPECT_FALSE(voice->destroyed());
    EXPECT_EQ(Voices(), 1u);
}

TEST_F(SoundControlEffects, PerFrameRequestsAreHeardOnceOnTheSourceOrOnOneExtraVoice) {
    for (int i = 0; i < 5; ++i) {
        control->PlayCustomEffectClip(drill, std::nullopt, false);
        Frame();
    }
    EXPECT_EQ(Voices(), 0u);

    // Over another clip the requests share one extra voice, and while that voice plays the clip the
    // free effects source does not start it a second time.
    control->StopEffect();
    auto shortBrush = Tone("brush", 0.2, 0.2f);
    control->PlayCustomEffectClip(shortBrush, std::nullopt, false);
    for (int i = 0; i < 30; ++i) {
        control->PlayCustomEffectClip(drill, std::nullopt, false);
        Frame();
        ASSERT_LE(out.peak, 0.4f + 1e-6f) << "frame " << i;  // brush and drill, never two drills
    }
    EXPECT_EQ(Voices(), 1u);
    EXPECT_FALSE(control->IsEffectPlaying());
    EXPECT_NEAR(out.peak, 0.2f, 1e-6);
}

TEST_F(SoundControlEffects, AfterStopEffectTheNextClipStartsOnTheSourceAgain) {
    control->PlayCustomEffectClip(drill, std::nullopt, true);
    // Half as long again as the 60-frame clip, so only looping can keep it playing.
    Frame(90);
    EXPECT_TRUE(control->IsEffectPlaying());  // a looping clip plays until stopped
    control->StopEffect();
    EXPECT_FALSE(effects->gameObject()->activeSelf());
    EXPECT_EQ(effects->clip, nullptr);
    EXPECT_FALSE(effects->loop());
    EXPECT_FALSE(control->IsEffectPlaying());
    control->PlayEffect(AudioDefault::ClickButton);  // the source's object is off: nothing heard
    Frame();
    EXPECT_EQ(out.peak, 0.0f);

    // A custom clip switches the source's object back on, which PlayEffect above did not.
    control->PlayCustomEffectClip(brush, std::nullopt, false);
    EXPECT_TRUE(effects->gameObject()->activeSelf());
    EXPECT_EQ(effects->clip, brush);
    EXPECT_EQ(effects->time(), 0.0);
    EXPECT_EQ(Voices(), 0u);
}

TEST_F(SoundControlEffects, ExtraVoicesGoWithTheService) {
    control->PlayCustomEffectClip(drill, std::nullopt, false);
    control->PlayCustomEffectClip(brush, std::nullopt, false);
    // The voice is a child of the service's object and is destroyed with it; the Ref lets the test
    // see that afterwards.
    engine::Ref<sound::AnotherAudioSourceDestroyer> voice(
        control->gameObject()->GetComponentInChildren<sound::AnotherAudioSourceDestroyer>());
    engine::Destroy(control->gameObject());
    Frame();
    EXPECT_FALSE(voice);
}

}  // namespace
}  // namespace sound_test
