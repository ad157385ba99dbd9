// The mixer on game time: clip ends, loops, pause, delay, volume, the listener and overlapping
// voices, checked frame by frame on what it submits.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/audio/audio_format.h"
#include "engine/audio/limiter.h"
#include "engine/audio/mixer.h"

namespace engine {
namespace {

// Plays clips of known sample values, advances a mixer in game-time steps, and compares the
// submitted frames, voice states and end reports with frame counts worked out by hand. Samples
// travel from a clip through a voice's volume, the master gain and the limiter into a
// CaptureOutput, which keeps them for checking. The fixture's mixer, output and list of ended
// voices start fresh for each test. At 48000 frames a second a step of 1/60 s is 800 frames, so 30
// steps make 24000 frames or half a second.
constexpr double kStep = 1.0 / 60;  // 800 frames

class CaptureOutput : public AudioOutput {
public:
    // Samples are interleaved left and right, so a frame takes two floats. Blocks are appended,
    // which keeps frame numbers counting from the first step of the test.
    void Submit(const float* samples, std::size_t frames) override {
        mix.insert(mix.end(), samples, samples + frames * 2);
    }
    std::size_t Frames() const { return mix.size() / 2; }
    float Left(std::size_t frame) const { return mix[frame * 2]; }
    float Right(std::size_t frame) const { return mix[frame * 2 + 1]; }
    // Whether every sample of both channels in [from, to) equals `value`.
    bool Holds(std::size_t from, std::size_t to, float value) const {
        // There is no bounds check: `to` must not exceed Frames(). The tolerance lets sums such as
        // 0.2 + 0.4 match despite float rounding.
        for (std::size_t i = from * 2; i < to * 2; ++i)
            if (std::abs(mix[i] - value) > 1e-6f) return false;
        return true;
    }
    std::vector<float> mix;
};

std::shared_ptr<AudioClip> Constant(double seconds, float value, int channels = 1) {
    // Rounding rather than truncating keeps the length exact when the product falls just below a
    // whole number. 0.05 s gives 2400 frames, and a stereo clip twice as many samples.
    std::vector<float> samples(static_cast<std::size_t>(std::llround(seconds * kMixRate)) * channels, value);
    return AudioClip::FromSamples("constant", channels, kMixRate, samples);
}

class MixerTest : public ::testing::Test {
protected:
    MixerTest() {
        // Records the ends the mixer reports, in order, so tests can tell a voice that ran out
        // from one that was stopped.
        mixer.voiceEnded.Subscribe([this](VoiceId id) { ended.push_back(id); });
    }
    void Step(int times = 1) {
        for (int i = 0; i < times; ++i) mixer.Advance(kStep, &out);
    }
    Mixer mixer;
    CaptureOutput out;
    std::vector<VoiceId> ended;
};

TEST_F(MixerTest, ClipEndsOnGameTime) {
    VoiceId voice = mixer.Play(Constant(0.5, 0.25f));
    for (int step = 1; step <= 40; ++step) {
        Step();
        SCOPED_TRACE(step);
        EXPECT_EQ(mixer.IsPlaying(voice), step < 30);
        // 24000 frames last exactly 30 steps, so the voice is already gone after step 30. From
        // then on its id reads as time 0, and the end has been reported once.
        EXPECT_NEAR(mixer.GetTime(voice), step < 30 ? step * kStep : 0.0, 1e-9);
        EXPECT_EQ(ended.size(), step < 30 ? 0u : 1u);
    }
    EXPECT_EQ(ended, std::vector<VoiceId>{voice});
    EXPECT_EQ(mixer.State(voice), VoiceState::None);
    ASSERT_EQ(out.Frames(), 40u * 800);
    EXPECT_TRUE(out.Holds(0, 24000, 0.25f));
    // The mixer goes on submitting silence with no voice left: 40 steps give 32000 frames, the
    // last 8000 of them zero.
    EXPECT_TRUE(out.Holds(24000, 32000, 0.0f));
}

TEST_F(MixerTest, RendersExactlyTheElapsedFrames) {
    struct Case {
        double step;
        int count;
        std::size_t frames;
    };
    // Steps that are not whole frames must carry their remainder. 1/144 s is 333.33 frames:
    // dropping the fraction each time would give 479520 frames after 1440 steps instead of 480000.
    for (Case c : {Case{1.0 / 60, 600, 480000}, Case{1.0 / 144, 1440, 480000}, Case{0.013, 1000, 624000},
                   Case{1.0 / 7, 70, 480000}, Case{0.1, 7, 33600}}) {
        SCOPED_TRACE(c.step);
        Mixer m;
        CaptureOutput o;
        for (int i = 0; i < c.count; ++i) m.Advance(c.step, &o);
        EXPECT_EQ(o.Frames(), c.frames);
    }
}

TEST_F(MixerTest, LoopWrapsSeamlessly) {
    std::vector<float> ramp(1000);
    for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i) / 2000;  // under the limiter
    VoiceId voice = mixer.Play(AudioClip::FromSamples("ramp", 1, kMixRate, ramp), {.loop = true});
    Step(4);
    ASSERT_EQ(out.Frames(), 3200u);
    for (std::size_t f = 0; f < out.Frames(); ++f) {
        // The clip is shorter than the four steps, so it wraps inside a block: frame 1000 must be
        // ramp[0] again, with no gap or repeated sample.
        ASSERT_FLOAT_EQ(out.Left(f), ramp[f % 1000]) << "frame " << f;
        ASSERT_FLOAT_EQ(out.Right(f), ramp[f % 1000]) << "frame " << f;
    }
    EXPECT_TRUE(mixer.IsPlaying(voice));
    // 3200 frames are three full passes of 1000 and 200 more, and the time reported is the
    // position within the clip.
    EXPECT_NEAR(mixer.GetTime(voice), 200.0 / kMixRate, 1e-12);
    EXPECT_TRUE(ended.empty());

    // Turning the loop off lets it end at the next clip end.
    mixer.SetLoop(voice, false);
    // 799 frames take the position from 200 to 999, one short of the end. The single frame after
    // that must finish the voice.
    mixer.Advance(799.0 / kMixRate, &out);
    EXPECT_TRUE(mixer.IsPlaying(voice));
    mixer.Advance(1.0 / kMixRate, &out);
    EXPECT_FALSE(mixer.IsPlaying(voice));
    EXPECT_EQ(ended, std::vector<VoiceId>{voice});
}

TEST_F(MixerTest, PauseKeepsTimeUntilResumed) {
    VoiceId voice = mixer.Play(Constant(1.0, 0.5f));
    Step(15);
    mixer.Pause(voice);
    EXPECT_EQ(mixer.State(voice), VoiceState::Paused);
    EXPECT_FALSE(mixer.IsPlaying(voice));
    Step(30);
    // 15 steps played 12000 frames, or 0.25 s. The 30 paused steps add 24000 silent frames to the
    // output but nothing to the clip's time.
    EXPECT_NEAR(mixer.GetTime(voice), 0.25, 1e-9);
    mixer.Resume(voice);
    EXPECT_TRUE(mixer.IsPlaying(voice));
    Step(15);
    EXPECT_NEAR(mixer.GetTime(voice), 0.5, 1e-9);
    EXPECT_TRUE(out.Holds(0, 12000, 0.5f));
    EXPECT_TRUE(out.Holds(12000, 36000, 0.0f));
    EXPECT_TRUE(out.Holds(36000, 48000, 0.5f));
}

TEST_F(MixerTest, DelayedPlayStartsOnTheFrame) {
    // 0.05 s is 2400 frames. The first step uses up 800 of them, and a voice still waiting already
    // counts as playing, at time 0.
    VoiceId voice = mixer.Play(Constant(0.1, 0.5f), {.delay = 0.05});
    Step();
    EXPECT_EQ(mixer.State(voice), VoiceState::Delayed);
    EXPECT_TRUE(mixer.IsPlaying(voice));
    EXPECT_EQ(mixer.GetTime(voice), 0.0);

    // Pausing holds what is left of the delay.
    mixer.Pause(voice);
    Step(3);
    mixer.Resume(voice);
    EXPECT_EQ(mixer.State(voice), VoiceState::Delayed);

    Step(7);  // 1600 frames of delay left, then 4000 of the 4800-frame clip
    EXPECT_TRUE(mixer.IsPlaying(voice));
    Step();
    EXPECT_FALSE(mixer.IsPlaying(voice));
    Step();
    // Silence is the 800 frames before the pause, 2400 paused and 1600 of remaining delay. The
    // clip therefore starts at frame 4800, inside a sequence of steps, and ends at 9600.
    EXPECT_TRUE(out.Holds(0, 800 + 2400 + 1600, 0.0f));
    EXPECT_TRUE(out.Holds(4800, 9600, 0.5f));
    EXPECT_TRUE(out.Holds(9600, 10400, 0.0f));
}

TEST_F(MixerTest, StartTimeAndSetTimeSeek) {
    // Starting at 0.25 s of a 0.5 s clip leaves 12000 frames, which the 15 steps use up exactly.
    VoiceId voice = mixer.Play(Constant(0.5, 0.5f), {.startTime = 0.25});
    EXPECT_NEAR(mixer.GetTime(voice), 0.25, 1e-9);
    Step(15);
    EXPECT_FALSE(mixer.IsPlaying(voice));

    voice = mixer.Play(Constant(0.5, 0.5f));
    // From 0.4 s there are 4800 frames left, or six steps.
    mixer.SetTime(voice, 0.4);
    Step(6);
    EXPECT_FALSE(mixer.IsPlaying(voice));
    voice = mixer.Play(Constant(0.5, 0.5f));
    // A time past the end is clamped to the clip's length. The voice does not end inside SetTime
    // but on the next step, which also reports it.
    mixer.SetTime(voice, 7.0);
    EXPECT_NEAR(mixer.GetTime(voice), 0.5, 1e-9);
    Step();
    EXPECT_FALSE(mixer.IsPlaying(voice));
    EXPECT_EQ(ended.size(), 3u);

    // Started at its very end after a delay: it waits the delay out, then ends.
    voice = mixer.Play(Constant(0.5, 0.5f), {.startTime = 0.5, .delay = 0.02});
    Step();
    EXPECT_EQ(mixer.State(voice), VoiceState::Delayed);
    Step();
    EXPECT_FALSE(mixer.IsPlaying(voice));
}

TEST_F(MixerTest, SilencedVoicesStillAdvance) {
    struct Case {
        const char* name;
        std::function<void(Mixer&, VoiceId)> silence;
        std::function<void(Mixer&, VoiceId)> restore;
        float restored;
    };
    const Case cases[] = {
        {"volume 0", [](Mixer& m, VoiceId v) { m.SetVolume(v, 0); }, [](Mixer& m, VoiceId v) { m.SetVolume(v, 0.5f); },
         0.25f},
        {"listener off", [](Mixer& m, VoiceId) { m.SetListenerEnabled(false); },
         [](Mixer& m, VoiceId) { m.SetListenerEnabled(true); }, 0.5f},
        {"master gain 0", [](Mixer& m, VoiceId) { m.SetMasterGain(0); }, [](Mixer& m, VoiceId) { m.SetMasterGain(0.5f); },
         0.25f},
    };
    // Each case silences the first 12000 frames and restores the sound for the second 12000. The
    // voice must still end after 24000 frames in all, which shows that silence did not hold its
    // position back.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mixer m;
        CaptureOutput o;
        VoiceId voice = m.Play(Constant(0.5, 0.5f));
        c.silence(m, voice);
        for (int i = 0; i < 15; ++i) m.Advance(kStep, &o);
        EXPECT_NEAR(m.GetTime(voice), 0.25, 1e-9);
        c.restore(m, voice);
        for (int i = 0; i < 15; ++i) m.Advance(kStep, &o);
        EXPECT_FALSE(m.IsPlaying(voice));
        ASSERT_EQ(o.Frames(), 24000u);
        EXPECT_TRUE(o.Holds(0, 12000, 0.0f));
        EXPECT_TRUE(o.Holds(12000, 24000, c.restored));
    }
}

TEST_F(MixerTest, OverlappingVoicesSumAndTheLimiterHoldsTheCeiling) {
    auto clip = Constant(0.25, 0.2f);
    mixer.Play(clip);
    Step(6);
    // The first clip covers frames 0 to 12000, this one 4800 to 16800 at 0.2 * 2 = 0.4. They
    // overlap with a sum of 0.6.
    mixer.Play(clip, {.volume = 2});
    Step(15);
    EXPECT_TRUE(out.Holds(0, 4800, 0.2f));
    EXPECT_TRUE(out.Holds(4800, 12000, 0.6f));  // under the ceiling the sum is untouched
    EXPECT_TRUE(out.Holds(12000, 16800, 0.4f));
    EXPECT_EQ(ended.size(), 2u);

    const float ceiling = DecibelsToGain(-1);
    out.mix.clear();
    for (int i = 0; i < 2; ++i) mixer.Play(Constant(0.1, 0.6f, 2));
    Step();
    // Adding 0.6 * 3 with a negative sign brings the sum to 1.2 - 1.8 = -0.6. That is under the
    // ceiling, so this step is checked only against the bound below; the next voice takes the sum
    // to -2.4.
    mixer.Play(Constant(0.1, -0.6f, 1), {.volume = 3});
    Step();
    mixer.Play(Constant(0.1, -0.6f, 1), {.volume = 3});
    Step();
    EXPECT_TRUE(out.Holds(0, 800, ceiling));  // 1.2
    EXPECT_TRUE(out.Holds(1600, 2400, -ceiling));  // 1.2 - 3.6
    for (float sample : out.mix) ASSERT_LE(std::abs(sample), ceiling * 1.000001f);

    Mixer lower;
    lower.SetLimiter({.ceilingDecibels = -6, .releaseSeconds = 0.2f});
    CaptureOutput lowered;
    lower.Play(Constant(0.1, 0.9f, 2));
    lower.Advance(kStep, &lowered);
    // -6 dB is a gain of about 0.501, so 0.9 is held there from the first frame.
    EXPECT_TRUE(lowered.Holds(0, 800, DecibelsToGain(-6)));
}

TEST_F(MixerTest, StereoKeepsSidesAndMonoFillsBoth) {
    std::vector<float> lr(2 * 4800);
    for (std::size_t i = 0; i < lr.size(); i += 2) {
        lr[i] = 0.2f;
        lr[i + 1] = -0.4f;
    }
    mixer.Play(AudioClip::FromSamples("lr", 2, kMixRate, lr));
    mixer.Play(Constant(0.1, 0.1f));
    Step();
    for (std::size_t f = 0; f < out.Frames(); ++f) {
        // The mono 0.1 is added to both sides: 0.2 + 0.1 on the left, -0.4 + 0.1 on the right.
        ASSERT_FLOAT_EQ(out.Left(f), 0.3f);
        ASSERT_FLOAT_EQ(out.Right(f), -0.3f);
    }
}

TEST_F(MixerTest, SixteenBitClipsMixLikeTheirFloats) {
    // A ramp over odd lengths, so both the four-at-a-time and the remaining samples are mixed.
    for (int channels : {1, 2}) {
        std::vector<float> ramp(static_cast<std::size_t>(803 * channels));
        for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i % 401) / 400.0f - 0.5f;
        auto asFloat = AudioClip::FromSamples("float", channels, kMixRate, ramp);
        auto as16 = AudioClip::FromSamples("16", channels, kMixRate, ramp, /*sixteenBits=*/true);
        ASSERT_FALSE(asFloat->Is16Bit());
        ASSERT_TRUE(as16->Is16Bit());
        Mixer a, b;
        CaptureOutput outA, outB;
        // Starting at frame 3 leaves exactly 800 of the 803 frames, one step. The peak of 0.5 *
        // 0.7 = 0.35 stays under the limiter, so only the sample format can make a difference.
        a.Play(asFloat, {.volume = 0.7f, .startTime = 3.0 / kMixRate});
        b.Play(as16, {.volume = 0.7f, .startTime = 3.0 / kMixRate});
        a.Advance(kStep, &outA);
        b.Advance(kStep, &outB);
        ASSERT_EQ(outA.mix.size(), outB.mix.size());
        // The allowed difference is one 16-bit step, 1/32768, scaled by the volume.
        for (std::size_t i = 0; i < outA.mix.size(); ++i)
            ASSERT_NEAR(outA.mix[i], outB.mix[i], 0.7f / 32768) << channels << " channels, sample " << i;
    }
}

TEST_F(MixerTest, StopEndsWithoutReportAndListenersMayPlay) {
    VoiceId stopped = mixer.Play(Constant(0.1, 0.5f));
    mixer.Stop(stopped);
    EXPECT_EQ(mixer.State(stopped), VoiceState::None);

    // A listener that starts the next voice when one ends (as a playlist would).
    auto clip = Constant(0.05, 0.5f);
    VoiceId next = kNoVoice;
    // Play is called here while the mixer is reporting an end from within Advance, so it must
    // accept a new voice at that point.
    mixer.voiceEnded.Subscribe([&](VoiceId) { next = mixer.Play(clip); });
    VoiceId first = mixer.Play(clip);
    Step(3);
    // The 2400-frame clip ends in the third step. The stopped voice is missing from the list
    // because Stop reports nothing.
    EXPECT_EQ(ended, std::vector<VoiceId>{first});
    EXPECT_TRUE(mixer.IsPlaying(next));
    EXPECT_EQ(mixer.Play(nullptr), kNoVoice);
    // An id whose voice is gone stays valid to pass: these calls do nothing and bring no voice
    // back.
    mixer.Pause(stopped);
    mixer.SetVolume(stopped, 1);
    EXPECT_EQ(mixer.State(stopped), VoiceState::None);
}

TEST_F(MixerTest, WithoutOutputVoicesOnlyAdvance) {
    VoiceId voice = mixer.Play(Constant(0.5, 0.5f));
    // A null output skips the rendering but not the clock: the voice still ends on step 30 and
    // reports it.
    for (int i = 0; i < 29; ++i) mixer.Advance(kStep, nullptr);
    EXPECT_TRUE(mixer.IsPlaying(voice));
    mixer.Advance(kStep, nullptr);
    EXPECT_FALSE(mixer.IsPlaying(voice));
    EXPECT_EQ(ended.size(), 1u);
}

}  // namespace
}  // namespace engine
