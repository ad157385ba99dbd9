// The backends: the WAV recorder writes a file our own loader reads back; the SDL device keeps
// its queue short, and without a device the game goes on silent after one warning.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/audio/audio_format.h"
#include "engine/audio/mixer.h"
#include "engine/core/log.h"
#include "engine/platform/headless/wav_recorder_output.h"
#include "engine/platform/sdl/sdl_audio_output.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Makes a mono 440 Hz tone at the mix rate. The recorder tests play it through a real Mixer into a
// file and load that file again, using Peak to tell tone from silence. The SDL tests skip the
// mixer and submit blocks directly. They must choose the driver before constructing the output,
// which opens its device with whatever driver is set by then.
std::shared_ptr<AudioClip> Sine(double seconds, float amplitude) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * kMixRate));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = amplitude * static_cast<float>(std::sin(2 * 3.14159265358979 * 440 * i / kMixRate));
    return AudioClip::FromSamples("sine", 1, kMixRate, samples);
}

// Takes a half-open range of frames and looks at the samples of all channels in it.
float Peak(const AudioClip& clip, std::int64_t from, std::int64_t to) {
    float peak = 0;
    for (std::int64_t i = from * clip.Channels(); i < to * clip.Channels(); ++i)
        peak = std::max(peak, std::abs(clip.Sample(i)));
    return peak;
}

class WavRecorderTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("wav_recorder_test_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    // Plays 0.25 s of tone in 0.5 s of mix into the file.
    void Record(AudioOutput& out) {
        Mixer mixer;
        mixer.Play(Sine(0.25, 0.5f));
        // 30 steps of 1/60 s make 0.5 s, or 24000 frames, of which the first 12000 carry the tone.
        for (int i = 0; i < 30; ++i) mixer.Advance(1.0 / 60, &out);
    }
    fs::path dir_;
};

TEST_F(WavRecorderTest, RecordsTheMixAsAValidWav) {
    fs::path path = dir_ / "mix.wav";
    std::string error;
    auto recorder = WavRecorderOutput::Open(path, &error);
    ASSERT_TRUE(recorder) << error;
    Record(*recorder);
    EXPECT_EQ(recorder->FramesWritten(), 24000u);
    ASSERT_TRUE(recorder->Close(&error)) << error;

    // A 44-byte header, then 4 bytes per stereo frame, 2 for each sample.
    EXPECT_EQ(fs::file_size(path), 44u + 24000 * 4);
    std::ifstream file(path, std::ios::binary);
    unsigned char riffSize[8];
    file.read(reinterpret_cast<char*>(riffSize), 8);
    // Bytes 4 to 7 hold the RIFF size, least significant first. It leaves out the first 8 bytes of
    // the file, so 36 of the 44 header bytes count.
    EXPECT_EQ(riffSize[4] | riffSize[5] << 8 | riffSize[6] << 16 | riffSize[7] << 24, 36 + 24000 * 4);

    auto clip = AudioClip::Load(path, &error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->Frames(), 24000);
    EXPECT_NEAR(Peak(*clip, 0, 12000), 0.5f, 1e-3f);
    EXPECT_EQ(Peak(*clip, 12000, 24000), 0.0f);
}

// The recorder goes out of scope without Close, and the file must still load with its full length.
TEST_F(WavRecorderTest, DestructionFinishesTheFile) {
    fs::path path = dir_ / "mix.wav";
    {
        auto recorder = WavRecorderOutput::Open(path, nullptr);
        ASSERT_TRUE(recorder);
        Record(*recorder);
    }
    std::string error;
    auto clip = AudioClip::Load(path, &error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->Frames(), 24000);
}

TEST_F(WavRecorderTest, UnwritablePathIsAnError) {
    // The parent folder is never created, so opening must fail.
    fs::path path = dir_ / "no_such_dir" / "mix.wav";
    std::string error;
    EXPECT_FALSE(WavRecorderOutput::Open(path, &error));
    EXPECT_NE(error.find(path.string()), std::string::npos) << error;
}

class SdlAudioOutputTest : public ::testing::Test {
protected:
    // Override priority makes the hint win over an SDL_AUDIODRIVER environment variable; TearDown
    // resets it so the choice does not leak into other tests.
    void UseDriver(const char* name) { SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, name, SDL_HINT_OVERRIDE); }
    void TearDown() override { SDL_ResetHint(SDL_HINT_AUDIODRIVER); }
};

TEST_F(SdlAudioOutputTest, KeepsTheQueueShort) {
    UseDriver("dummy");
    SdlAudioOutput out;
    ASSERT_TRUE(out.Available());
    std::vector<float> block(800 * 2, 0.1f);
    for (int i = 0; i < 120; ++i) out.Submit(block.data(), 800);  // two seconds at once
    // The bound leaves room for one block of 800 frames, 1/60 s, on top of the limit.
    EXPECT_LE(out.QueuedSeconds(), SdlAudioOutput::kMaxQueuedSeconds + 800.0 / kMixRate);
}

TEST_F(SdlAudioOutputTest, WithoutADeviceWarnsOnceAndDiscards) {
    UseDriver("no-such-driver");
    std::vector<std::string> warnings;
    Log::Sink previous = Log::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
    {
        // The inner scope destroys the output while the sink still listens, so a warning given on
        // destruction would be counted too.
        SdlAudioOutput out;
        EXPECT_FALSE(out.Available());
        std::vector<float> block(800 * 2, 0.1f);
        for (int i = 0; i < 3; ++i) out.Submit(block.data(), 800);
        // Nothing may pile up when there is no device to play it.
        EXPECT_EQ(out.QueuedSeconds(), 0.0);
    }
    Log::SetSink(previous);
    EXPECT_EQ(warnings.size(), 1u);
}

}  // namespace
}  // namespace engine
