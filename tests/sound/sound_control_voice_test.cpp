// SoundControl voice lines: one at a time in the order asked for, at the effect volume, with the
// music and the effects dipped under them; the line of a moment in the current language; and the
// master limiter from the mix asset.
#include "engine/core/resources.h"
#include "engine/services/localization.h"
#include "sound/sound_fixture.h"

namespace sound_test {
namespace {

struct SoundControlVoice : SoundFixture {
    std::shared_ptr<engine::AudioClip> hello = Tone("hello", 0.5, 0.2f);
    std::shared_ptr<engine::AudioClip> ouch = Tone("ouch", 0.5, 0.2f);
    std::shared_ptr<engine::AudioClip> bye = Tone("bye", 0.5, 0.2f);
    std::shared_ptr<sound::SoundMix> mix = std::make_shared<sound::SoundMix>();
    engine::AudioSource* voice = nullptr;

    SoundControlVoice() {
        mix->voiceVolume = 0.8f;
        mix->voiceMaxWaitSeconds = 1;
        mix->duckDecibels = 8;
        mix->duckAttackSeconds = 0.1f;
        mix->duckReleaseSeconds = 0.5f;
        MakeControl();
        control->soundMix = mix;
        voice = control->voiceSource.Get();
        Frame();
    }
    float Duck() const { return engine::DecibelsToGain(-8); }
};

TEST_F(SoundControlVoice, LinesSpeakOneAtATimeInTurnAndStaleOnesAreDropped) {
    control->SayClip(hello);
    control->SayClip(ouch);
    control->SayClip(ouch);  // waits once
    control->SayClip(bye);
    std::vector<std::string> heard;
    for (int i = 0; i < 150; ++i) {
        if (voice->isPlaying() && (heard.empty() || heard.back() != voice->clip->Name())) heard.push_back(voice->clip->Name());
        Frame();
        ASSERT_LE(out.peak, 0.2f * 0.8f + 1e-6f) << "frame " << i;  // never two lines at once
    }
    // hello speaks 0.6 s with its attack, ouch waited 0.6 s and speaks; bye has waited over 1 s by
    // the end of ouch and is dropped.
    EXPECT_EQ(heard, (std::vector<std::string>{"hello", "ouch"}));
    EXPECT_FALSE(control->IsVoicePlaying());

    // A line spoken at once cuts the one speaking and drops those waiting.
    control->SayClip(hello);
    control->SayClip(ouch);
    control->SayNow(bye);
    EXPECT_EQ(voice->clip, bye);
    Frame(60);
    EXPECT_FALSE(control->IsVoicePlaying());
}

TEST_F(SoundControlVoice, MusicAndEffectsDipUnderAVoiceAndComeBackOverTheRelease) {
    Seed(true, 0.5f, 0.5f);
    control->PlayAmbient(AudioDefault::Reception, true, 0, false, 1, true);
    control->PlayCustomEffectClip(Tone("drill", 3, 0.2f), std::nullopt, false);
    control->PlayCustomEffectClip(Tone("brush", 3, 0.2f), std::nullopt, false);  // an extra voice
    Frame();
    ASSERT_EQ(control->ExtraVoices(), 1u);
    control->SayClip(hello);
    Frame(6);  // the attack: the line starts once music and effects are down
    EXPECT_FLOAT_EQ(ambient->volume(), 0.5f * Duck());
    EXPECT_FLOAT_EQ(effects->volume(), 0.5f * Duck());
    EXPECT_FLOAT_EQ(voice->volume(), 0.5f * 0.8f);  // the player's effect volume, not dipped
    Frame();
    EXPECT_NEAR(out.peak, (0.1f + 0.2f + 0.2f) * 0.5f * Duck() + 0.2f * 0.5f * 0.8f, 1e-5);
    Frame(30);  // the line ends; half the release later music and effects are 4 dB down
    Frame(15);
    EXPECT_NEAR(ambient->volume(), 0.5f * engine::DecibelsToGain(-4), 0.01f);
    Frame(15);
    EXPECT_FLOAT_EQ(ambient->volume(), 0.5f);
    EXPECT_FLOAT_EQ(effects->volume(), 0.5f);
}

TEST_F(SoundControlVoice, NoLineWhileTheSoundIsOff) {
    Seed(false);
    control->SayClip(hello);
    control->SayNow(ouch);
    EXPECT_FALSE(control->IsVoicePlaying());
}

TEST_F(SoundControlVoice, AMomentSpeaksItsTermInTheCurrentLanguage) {
    engine::Localization localization;
    localization.Init(DENTIST_DATA_DIR, "fr");
    engine::ServiceEntry<engine::Localization> provided;
    provided.Provide(localization);
    mix->lines.patientCries = "voice/ouch";
    sound::SoundControl::Say(sound::VoiceLine::PatientCries);
    EXPECT_EQ(engine::Resources::PathOf(voice->clip.get()), "audio/voice/fr/ouch");
    control->StopVoice();
    voice->clip = nullptr;
    sound::SoundControl::Say(sound::VoiceLine::Win);  // a line without a term says nothing
    EXPECT_EQ(voice->clip, nullptr);
}

TEST_F(SoundControlVoice, TheShippedMixSetsTheMasterLimiter) {
    ASSERT_TRUE(control->soundMix);
    auto shipped = engine::Resources::Load<sound::SoundMix>("SoundMix");
    ASSERT_TRUE(shipped);
    EXPECT_LE(shipped->limiterCeilingDecibels, -1.0f);
    EXPECT_FLOAT_EQ(engine.Module<engine::AudioModule>().mixer().limiter().Ceiling(),
                    engine::DecibelsToGain(shipped->limiterCeilingDecibels));
}

}  // namespace
}  // namespace sound_test
