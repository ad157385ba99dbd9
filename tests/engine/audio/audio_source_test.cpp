// Audio sources and the listener through the engine frame: clip ends on game time, mute, the
// listener switch, overlapping one-shots, delayed play and deactivation.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_format.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_module.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace engine {
namespace {

constexpr double kStep = 1.0 / 60;  // 800 frames

// Submit starts the peak from zero on each call, so after Frame(n) it describes only the last of
// the n blocks. Samples are interleaved left and right, hence frames * 2 values.
class LastBlock : public AudioOutput {
public:
    void Submit(const float* samples, std::size_t frames) override {
        peak = 0;
        for (std::size_t i = 0; i < frames * 2; ++i) peak = std::max(peak, std::abs(samples[i]));
    }
    float peak = 0;  // loudest sample of the last submitted block
};

// A flat clip makes the peak read directly as the sum of the gains in play. Rounding keeps a
// product that lands just below a whole number from losing a sample.
std::shared_ptr<AudioClip> Constant(double seconds, float value) {
    std::vector<float> samples(static_cast<std::size_t>(std::llround(seconds * kMixRate)), value);
    return AudioClip::FromSamples("constant", 1, kMixRate, samples);
}

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() {
        engine.Module<AudioModule>().SetOutput(&out);
        object = GameObject::Create("speaker");
        source = object->AddComponent<AudioSource>();
        source->clip = Constant(0.5, 0.25f);
    }
    void Frame(int n = 1) { engine.RunFrames(n, kStep); }
    Engine engine;
    LastBlock out;
    GameObject* object = nullptr;
    AudioSource* source = nullptr;
};

// 0.5 s is 30 frames of 1/60 s. The 30th frame still mixes the last samples at 0.25, yet the
// source already reads as stopped after it; frames 31 and 32 are silent.
TEST_F(AudioSourceTest, ClipEndsOnGameTime) {
    EXPECT_DOUBLE_EQ(source->clipLength(), 0.5);
    source->Play();
    for (int frame = 1; frame <= 32; ++frame) {
        Frame();
        SCOPED_TRACE(frame);
        EXPECT_EQ(source->isPlaying(), frame < 30);
        EXPECT_NEAR(out.peak, frame <= 30 ? 0.25f : 0.0f, 1e-6);
    }
}

// The position set before Play is kept: 0.25 s plus 6 frames is 0.35 s. The 0.15 s left is 9
// frames, so the source still plays after 8 and ends on the ninth; the 30 paused frames do not
// count.
TEST_F(AudioSourceTest, TimeAndPause) {
    source->SetTime(0.25);
    source->Play();
    Frame(6);
    EXPECT_NEAR(source->time(), 0.35, 1e-9);
    source->Pause();
    Frame(30);
    EXPECT_NEAR(source->time(), 0.35, 1e-9);
    EXPECT_FLOAT_EQ(out.peak, 0);
    source->UnPause();
    Frame(8);
    EXPECT_TRUE(source->isPlaying());
    Frame(1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, MuteSilencesOnlyThisSource) {
    source->SetMute(true);
    source->Play();
    Frame();
    EXPECT_FLOAT_EQ(out.peak, 0);
    EXPECT_TRUE(source->isPlaying());
    source->SetMute(false);
    Frame();
    EXPECT_NEAR(out.peak, 0.25f, 1e-6);
    // A new volume is heard from the next frame on, without restarting the clip: 0.25 * 0.5 =
    // 0.125.
    source->SetVolume(0.5f);
    Frame();
    EXPECT_NEAR(out.peak, 0.125f, 1e-6);
}

TEST_F(AudioSourceTest, ListenerOffGivesSilenceWhileTimeAdvances) {
    auto* listener = object->AddComponent<AudioListener>();
    source->Play();
    listener->SetEnabled(false);
    Frame(10);
    EXPECT_FLOAT_EQ(out.peak, 0);
    EXPECT_NEAR(source->time(), 10 * kStep, 1e-9);
    listener->SetEnabled(true);
    Frame();
    EXPECT_NEAR(out.peak, 0.25f, 1e-6);
    listener->SetEnabled(false);
    // 10 + 1 + 20 = 31 frames have now passed, one more than the clip's 30, so it ran out unheard.
    Frame(20);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapAndDoNotReplaceTheClip) {
    auto shot = Constant(0.1, 0.25f);
    source->Play();
    source->PlayOneShot(shot, 1);
    // The second shot's scale makes it 0.25 * 0.5 = 0.125. Each shot lasts 0.1 s, or 6 frames.
    source->PlayOneShot(shot, 0.5f);
    Frame();
    EXPECT_NEAR(out.peak, 0.25f + 0.25f + 0.125f, 1e-6);
    Frame(6);  // the one-shots have ended
    EXPECT_NEAR(out.peak, 0.25f, 1e-6);
    EXPECT_TRUE(source->isPlaying());
}

// The 0.25 s delay fills exactly 15 frames. During it the source counts as playing, but its time
// stays at 0.
TEST_F(AudioSourceTest, PlayDelayedWaitsOnGameTime) {
    source->PlayDelayed(0.25);
    EXPECT_TRUE(source->isPlaying());
    Frame(15);
    EXPECT_FLOAT_EQ(out.peak, 0);
    EXPECT_DOUBLE_EQ(source->time(), 0);
    Frame();
    EXPECT_NEAR(out.peak, 0.25f, 1e-6);
    Frame(28);  // heard from frame 16 to frame 45
    EXPECT_TRUE(source->isPlaying());
    Frame();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, DeactivationStopsEveryVoice) {
    source->SetLoop(true);
    source->Play();
    source->PlayOneShot(Constant(1, 0.5f));
    Frame();
    object->SetActive(false);
    Frame();
    // Neither the loop nor the 1 s one-shot would have ended by itself this early, so the silence
    // comes from the deactivation.
    EXPECT_FLOAT_EQ(out.peak, 0);
    EXPECT_FALSE(source->isPlaying());
    object->SetActive(true);
    source->Play();
    Frame(60);  // looping: still heard past the clip's end
    EXPECT_NEAR(out.peak, 0.25f, 1e-6);
    source->SetEnabled(false);
    Frame();
    EXPECT_FLOAT_EQ(out.peak, 0);
}

}  // namespace
}  // namespace engine
