// The showcase scene, drawn headless by the program itself: the arc, the outline and a button
// must show where the scene puts them.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "engine/core/math.h"
#include "engine/services/image_file.h"

namespace {

namespace fs = std::filesystem;

struct Frame {
    engine::ImagePixels image;
    engine::Color At(int x, int y) const {
        const std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1};
    }
    // Whether some pixel within `radius` of (x, y) (y down) passes the test.
    bool AnyNear(int x, int y, int radius, const std::function<bool(engine::Color)>& test) const {
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx)
                if (test(At(x + dx, y + dy))) return true;
        return false;
    }
};

bool Green(engine::Color c) { return c.g > 0.6f && c.g > c.r + 0.15f && c.g > c.b + 0.15f; }
bool Yellow(engine::Color c) { return c.r > 0.9f && c.g > 0.8f && c.b < 0.55f; }

TEST(Showcase, TheHeadlessProgramDrawsTheArcTheOutlineAndTheButtons) {
    fs::path dir = fs::temp_directory_path() / ("dentist_showcase_" + std::to_string(getpid()));
    fs::remove_all(dir);
    std::string cmd = std::string(DENTIST_BINARY) + " --headless --scene engine_showcase --frames 60 --screenshot " +
                      (dir / "out.png").string() + " --save-dir " + (dir / "save").string() + " 2>&1";
    FILE* pipe = popen(cmd.c_str(), "r");
    std::string output;
    std::array<char, 4096> buf;
    while (std::size_t n = fread(buf.data(), 1, buf.size(), pipe)) output.append(buf.data(), n);
    ASSERT_EQ(pclose(pipe), 0) << output;
    EXPECT_EQ(output.find("[error]"), std::string::npos) << output;

    Frame frame;
    std::string error;
    ASSERT_TRUE(engine::ReadImageFile(dir / "out.png", frame.image, error)) << error;
    ASSERT_EQ(frame.image.width, 1280);
    ASSERT_EQ(frame.image.height, 720);

    // The arc rings the ball at world (-2.7, 1.6) = pixel (460, 253), about 78 px out, with its
    // first 120 degrees (clockwise from 12 o'clock) empty.
    EXPECT_TRUE(frame.AnyNear(460 - 78, 253, 6, Green));                 // 9 o'clock: shown
    EXPECT_TRUE(frame.AnyNear(460, 253 + 78, 6, Green));                 // 6 o'clock: shown
    EXPECT_FALSE(frame.AnyNear(460 + 68, 253 - 39, 6, Green));           // 2 o'clock: empty
    // The outlined tooth at world (-6.6, 1.6) = pixel (200, 253): yellow outline at its sides.
    bool outline = false;
    for (int x = 200; x > 60 && !outline; --x) outline = Yellow(frame.At(x, 253));
    EXPECT_TRUE(outline);
    // The play button at canvas (270, 200) = pixel (820, 227): a green face.
    EXPECT_TRUE(frame.AnyNear(820 - 38, 227, 4, Green));
    fs::remove_all(dir);
}

}  // namespace
