// The master limiter: nothing over the ceiling, quiet passages untouched, the gain coming back over
// the release time, both channels lowered together.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/audio_format.h"
#include "engine/audio/limiter.h"

namespace engine {
namespace {

std::vector<float> Frames(std::size_t frames, float left, float right) {
    std::vector<float> out;
    for (std::size_t i = 0; i < frames; ++i) {
        out.push_back(left);
        out.push_back(right);
    }
    return out;
}

TEST(Limiter, KeepsEverySampleUnderTheCeilingAndRecoversOverTheRelease) {
    Limiter limiter;
    limiter.Configure({.ceilingDecibels = -1, .releaseSeconds = 0.1f});
    const float ceiling = DecibelsToGain(-1);

    std::vector<float> quiet = Frames(480, 0.5f, -0.5f);
    limiter.Process(quiet.data(), 480);
    for (float s : quiet) ASSERT_FLOAT_EQ(std::abs(s), 0.5f);

    // A loud burst with a louder spike in it: held at the ceiling, the left/right balance kept.
    std::vector<float> loud = Frames(4800, 1.5f, 0.75f);
    loud[2000] = 4.0f;
    limiter.Process(loud.data(), 4800);
    for (std::size_t i = 0; i < loud.size(); ++i) ASSERT_LE(std::abs(loud[i]), ceiling * 1.000001f) << i;
    EXPECT_NEAR(loud[2], ceiling, 1e-6);
    EXPECT_NEAR(loud[3], ceiling / 2, 1e-6);

    // Afterwards the gain climbs back: after five release times the quiet level is nearly restored.
    std::vector<float> after = Frames(5 * 4800, 0.5f, 0.5f);
    limiter.Process(after.data(), 5 * 4800);
    EXPECT_LT(after[0], 0.5f * 0.99f);
    EXPECT_GT(after[2], after[0]);
    EXPECT_NEAR(after.back(), 0.5f, 0.5f * 0.01f);
}

TEST(Limiter, SettingsOutOfRange) {
    struct Case {
        const char* name;
        LimiterSettings settings;
        float heardAfterLoud;  // a 0.5 frame right after a 2.0 one
        float ceiling;
    };
    const Case cases[] = {
        {"a ceiling over full scale counts as 0 dBFS", {.ceilingDecibels = 6, .releaseSeconds = 0.1f}, -1, 1.0f},
        {"no release: back at once", {.ceilingDecibels = -1, .releaseSeconds = 0}, 0.5f, DecibelsToGain(-1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Limiter limiter;
        limiter.Configure(c.settings);
        EXPECT_FLOAT_EQ(limiter.Ceiling(), c.ceiling);
        std::vector<float> mix = {2.0f, 2.0f, 0.5f, 0.5f};
        limiter.Process(mix.data(), 2);
        EXPECT_FLOAT_EQ(mix[0], c.ceiling);
        if (c.heardAfterLoud >= 0) {
            EXPECT_FLOAT_EQ(mix[2], c.heardAfterLoud);
        }
    }
}

}  // namespace
}  // namespace engine
