// SoundControl: the single instance, the volumes it applies every frame, and the music per scene.
#include "sound/sound_fixture.h"

namespace sound_test {
namespace {

using SoundControlMusic = SoundFixture;

TEST_F(SoundControlMusic, FirstServiceIsTheInstanceAndASecondRemovesItself) {
    MakeControl();
    EXPECT_EQ(sound::SoundControl::Instance(), control);
    // Held through a Ref because the duplicate is destroyed during the next frame, after which a
    // raw pointer could not be tested.
    engine::Ref<sound::SoundControl> second(MakeControl());
    Frame();
    EXPECT_FALSE(second);
    EXPECT_EQ(sound::SoundControl::Instance(), control);

    engine::Destroy(control->gameObject());
    Frame();
    EXPECT_FALSE(sound::SoundControl::Instance());
    // Drops the pointer to the destroyed service before another is made, since the final check
    // expects control to name the new one.
    control = nullptr;
    MakeControl();
    EXPECT_EQ(sound::SoundControl::Instance(), control);
}

TEST_F(SoundControlMusic, SourcesStartSilentAndFollowTheSavedCoefficientsEveryFrame) {
    Seed(true, 0.25f, 0.75f);
    MakeControl();
    // Both sources stay at zero until the first frame applies the saved values, so nothing can be
    // heard at a wrong volume before that. The second Seed value belongs to effects and the third
    // to music.
    EXPECT_EQ(ambient->volume(), 0.0f);
    EXPECT_EQ(effects->volume(), 0.0f);
    Frame();
    EXPECT_FLOAT_EQ(ambient->volume(), 0.75f);
    EXPECT_FLOAT_EQ(effects->volume(), 0.25f);
}

TEST_F(SoundControlMusic, EachSceneStartsItsOwnMusicLoopedAtTheEntryVolumeUntilTheNextFrame) {
    Seed(true, 1, 0.8f);
    MakeControl();
    Frame();
    struct Case {
        AudioDefault kind;
        std::shared_ptr<engine::AudioClip> clip;
    };
    // The second pass starts while the first pass's music is playing, so it also covers a change
    // from one scene's music to another's.
    for (const Case& c : {Case{AudioDefault::Reception, receptionMusic}, Case{AudioDefault::Office, officeMusic}}) {
        SCOPED_TRACE(sound::ToString(c.kind));
        // The second argument sets looping, the third delays the start in seconds, and the last
        // asks for a restart even if the same clip is already playing.
        control->PlayAmbient(c.kind, true, 0, false, 1, true);
        EXPECT_EQ(ambient->clip, c.clip);
        EXPECT_TRUE(ambient->isPlaying());
        EXPECT_TRUE(ambient->loop());
        // At the call the entry's volume of 0.5 is multiplied by the coefficient 0.8, giving 0.4.
        // The per-frame update then writes the coefficient alone, so one frame later the volume is
        // 0.8.
        EXPECT_FLOAT_EQ(ambient->volume(), 0.5f * 0.8f);
        Frame();
        EXPECT_FLOAT_EQ(ambient->volume(), 0.8f);
        Frame(30);  // the music before has faded out
        // The clip peaks at 0.1, so at volume 0.8 a single source gives 0.08. Music still fading
        // out would push the peak higher.
        EXPECT_NEAR(out.peak, 0.1f * 0.8f, 1e-6);
    }
    EXPECT_EQ(info->GetAudioData(AudioDefault::Office)->volume, 0.5f);  // the entry is never changed
    Frame(150);                                                          // past the 2 s clip: it loops
    EXPECT_TRUE(ambient->isPlaying());
}

TEST_F(SoundControlMusic, WithReplaceRestartsAndWithoutItOnlyUnpauses) {
    MakeControl();
    control->PlayAmbient(AudioDefault::Office, true, 0, false, 1, true);
    Frame(30);
    // 30 frames at 1/60 s put the playback position at 0.5 s, the mark that the following checks
    // compare against.
    EXPECT_NEAR(ambient->time(), 0.5, 1e-3);

    control->PlayAmbient(AudioDefault::Office, true, 0, false, 1, false);
    EXPECT_NEAR(ambient->time(), 0.5, 1e-3);  // continues where it was
    // The 30 paused frames must not move the position, so playback resumes at 0.5 s rather than at
    // 1 s.
    control->PauseAmbient();
    Frame(30);
    EXPECT_FALSE(ambient->isPlaying());
    control->PlayAmbient(AudioDefault::Office, true, 0, false, 1, false);
    EXPECT_TRUE(ambient->isPlaying());
    EXPECT_NEAR(ambient->time(), 0.5, 1e-3);

    control->PlayAmbient(AudioDefault::Office, true, 0, false, 1, true);
    EXPECT_EQ(ambient->time(), 0.0);
    control->PlayAmbient(AudioDefault::Reception, true, 0, false, 1, false);  // another clip: replaced
    EXPECT_EQ(ambient->clip, receptionMusic);
}

// The outgoing clip moves to a second source together with its position, which frees the ambient
// source to start the new clip at once.
TEST_F(SoundControlMusic, ReplacedMusicFadesOutFromWhereItWasWhileTheNewOneStarts) {
    Seed(true, 1, 0.8f);
    MakeControl();
    engine::AudioSource* fading = control->fadingSource.Get();
    ASSERT_NE(fading, nullptr);
    control->PlayAmbient(AudioDefault::Reception, true, 0, false, 1, true);
    Frame(30);
    control->PlayAmbient(AudioDefault::Office, true, 0, false, 1, true);
    EXPECT_EQ(ambient->clip, officeMusic);
    EXPECT_EQ(fading->clip, receptionMusic);
    EXPECT_NEAR(fading->time(), 0.5, 1e-3);

    std::vector<float> volumes;
    // Records the fading source's volume after each frame until it stops. The limit of 30 frames
    // keeps the loop finite if the fade does not end.
    for (int frame = 0; frame < 30 && fading->isPlaying(); ++frame) {
        Frame();
        volumes.push_back(fading->volume());
        // Skipped on the frame in which the fade ends, because only the new music is left then and
        // its peak of 0.08 is not above the limit.
        if (fading->isPlaying()) {
            EXPECT_GT(out.peak, 0.1f * 0.8f);  // both are heard
        }
    }
    EXPECT_FALSE(fading->isPlaying());
    const double faded = static_cast<double>(volumes.size()) / 60;
    // The number of recorded frames divided by 60 is the fade's length in seconds. The tolerance
    // of 0.05 s allows for three frames.
    EXPECT_NEAR(faded, control->musicFadeSeconds, 0.05);
    // Read backwards, the volumes must be in ascending order, which means that the fade never gets
    // louder from one frame to the next.
    EXPECT_TRUE(std::is_sorted(volumes.rbegin(), volumes.rend()));
    EXPECT_LT(volumes.front(), 0.8f);
    EXPECT_NEAR(out.peak, 0.1f * 0.8f, 1e-6);

    // Starts a second fade, this time of the office music, and pauses before any frame runs. The
    // fading source therefore has to stop within PauseAmbient itself.
    control->PlayAmbient(AudioDefault::Reception, true, 0, false, 1, true);
    control->PauseAmbient();  // a pause silences the fade at once
    EXPECT_FALSE(fading->isPlaying());
}

TEST_F(SoundControlMusic, DelayedStartWaitsOnGameTime) {
    MakeControl();
    control->PlayAmbient(AudioDefault::Reception, false, 0.5f, false, 1, true);
    // The 0.5 s delay equals 30 frames. After 29 there must be silence, and after 31 sound, which
    // leaves one frame of slack on either side.
    Frame(29);
    EXPECT_EQ(out.peak, 0.0f);
    Frame(2);
    EXPECT_GT(out.peak, 0.0f);
    EXPECT_FALSE(ambient->loop());
}

TEST_F(SoundControlMusic, AKindWithoutAnEntryWarnsAndLeavesTheMusicPlaying) {
    MakeControl();
    control->PlayAmbient(AudioDefault::Reception, true, 0, false, 1, true);
    Frame();
    info->TryRemoveAudioData("Office");
    // Clears what was logged during setup, so that only warnings from the calls below are counted.
    lines.clear();
    control->PlayAmbient(AudioDefault::Office, true, 0, false, 1, true);
    EXPECT_EQ(LinesAt(engine::LogLevel::Warning), std::vector<std::string>{"Haven't such audioClip Office"});
    // The lookup has to fail before the ambient source is touched, otherwise the reception music
    // would be cut off by a request that cannot be met.
    EXPECT_EQ(ambient->clip, receptionMusic);
    EXPECT_TRUE(ambient->isPlaying());

    control->audioInfo = nullptr;  // no configuration at all: the same warning, no crash
    control->PlayAmbient(AudioDefault::Reception, true, 0, false, 1, true);
    // The lines were not cleared in between, so the count of two is the earlier warning plus this
    // one.
    EXPECT_EQ(LinesAt(engine::LogLevel::Warning).size(), 2u);
}

TEST_F(SoundControlMusic, AnEntryWithoutAClipIsSilent) {
    MakeControl();
    // Here the entry exists but holds a null clip, unlike the removed entry in the test above. The
    // request is accepted and simply plays nothing.
    info->ChangeAudioData("Office", sound::AudioData("", AudioDefault::Office, nullptr, 1));
    control->PlayAmbient(AudioDefault::Office, true, 0, false, 1, true);
    Frame();
    EXPECT_FALSE(ambient->isPlaying());
    EXPECT_EQ(out.peak, 0.0f);
}

TEST_F(SoundControlMusic, CustomAmbientClip) {
    MakeControl();
    Frame();
    control->PlayCustomAmbientClip(nullptr, std::nullopt, true, true);  // nothing
    EXPECT_FALSE(ambient->isPlaying());

    control->PlayCustomAmbientClip(officeMusic, 1.0f, true, true);
    EXPECT_EQ(ambient->clip, officeMusic);
    EXPECT_TRUE(ambient->isPlaying());
    EXPECT_TRUE(ambient->loop());
    Frame(30);
    // Without replacement the same clip keeps its position of 0.5 s, yet the loop flag is still
    // updated from the new call.
    control->PlayCustomAmbientClip(officeMusic, 1.0f, false, false);  // the same clip: goes on
    EXPECT_NEAR(ambient->time(), 0.5, 1e-3);
    EXPECT_FALSE(ambient->loop());
    control->PlayCustomAmbientClip(officeMusic, 1.0f, true, true);  // replaced: from the start
    EXPECT_EQ(ambient->time(), 0.0);
}

}  // namespace
}  // namespace sound_test
