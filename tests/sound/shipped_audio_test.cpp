// The shipped clips as a player hears them: effects about equally loud, music clearly under even a
// working tool (which plays at 0.35 of the effect volume), and loops without near-silences.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/audio/wav_decoder.h"

namespace {

namespace fs = std::filesystem;

std::vector<float> Mono(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    std::string error;
    auto wav = engine::DecodeWav(bytes, &error);
    EXPECT_TRUE(wav) << file << ": " << error;
    if (!wav) return {};
    EXPECT_EQ(wav->channels, 1) << file;
    std::vector<float> samples;
    for (std::int16_t v : wav->samples16) samples.push_back(v / 32768.0f);
    return samples;
}

// Mean power of `seconds`-long windows, one every `hop` seconds, in dB (44.1 kHz clips).
std::vector<double> WindowLevels(const std::vector<float>& samples, double seconds, double hop) {
    const auto w = static_cast<std::size_t>(44100 * seconds), step = static_cast<std::size_t>(44100 * hop);
    std::vector<double> levels;
    for (std::size_t start = 0; start + w <= std::max(samples.size(), w); start += step) {
        double sum = 0;
        for (std::size_t i = start; i < start + w && i < samples.size(); ++i) sum += double(samples[i]) * samples[i];
        levels.push_back(10 * std::log10(std::max(sum / w, 1e-18)));
    }
    return levels;
}

// The loudness make_sounds.sh normalises to: the mean power of the 50 ms windows within 20 dB of
// the loudest one.
double Loudness(const std::vector<float>& samples) {
    const std::vector<double> levels = WindowLevels(samples, 0.05, 0.01);
    const double top = *std::max_element(levels.begin(), levels.end());
    double power = 0;
    int kept = 0;
    for (double l : levels)
        if (l >= top - 20) power += std::pow(10, l / 10), ++kept;
    return 10 * std::log10(power / kept);
}

std::vector<fs::path> Wavs(const std::string& folder) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(fs::path(DENTIST_DATA_DIR) / "audio" / folder))
        if (e.path().extension() == ".wav") out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

TEST(ShippedAudio, EffectsShareOneLoudnessAndTheMusicLoopsSitUnderAWorkingTool) {
    double quietestEffect = 0, loudestEffect = -100;
    for (const fs::path& file : Wavs("sfx")) {
        const double l = Loudness(Mono(file));
        quietestEffect = std::min(quietestEffect, l);
        loudestEffect = std::max(loudestEffect, l);
    }
    EXPECT_LE(loudestEffect - quietestEffect, 3.0);

    const double workingTool = quietestEffect + 20 * std::log10(0.35);
    const std::vector<fs::path> music = Wavs("music");
    ASSERT_EQ(music.size(), 2u);
    for (const fs::path& file : music) {
        SCOPED_TRACE(file.filename().string());
        const std::vector<float> samples = Mono(file);
        const double l = Loudness(samples);
        EXPECT_LE(l, workingTool - 3);
        // No near-silence anywhere, the loop's last moments included: every 100 ms stays within
        // 12 dB of the loop's loudness.
        const std::vector<double> levels = WindowLevels(samples, 0.1, 0.1);
        EXPECT_GE(*std::min_element(levels.begin(), levels.end()), l - 12);
    }
}

}  // namespace
