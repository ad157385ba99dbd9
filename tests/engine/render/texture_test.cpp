// Smaller texture levels: a 2x2 box filter that weights colour by alpha.
#include <gtest/gtest.h>

#include <array>
#include <random>

#include "engine/render/texture.h"

namespace {

using Rgba = std::array<int, 4>;

// Fills the picture row by row from the top left; texels not given stay zero, since `resize`
// clears new bytes.
engine::ImagePixels Picture(int w, int h, const std::vector<Rgba>& pixels) {
    engine::ImagePixels p;
    p.width = w;
    p.height = h;
    p.rgba.resize(static_cast<std::size_t>(w) * h * 4);
    for (std::size_t i = 0; i < pixels.size(); ++i)
        for (int c = 0; c < 4; ++c) p.rgba[i * 4 + c] = static_cast<std::uint8_t>(pixels[i][c]);
    return p;
}

Rgba PixelOf(const engine::ImagePixels& p, int x, int y) {
    // Rows are stored without gaps, four bytes a texel: in a picture 3 wide, (2, 1) is texel 5 and
    // starts at byte 20.
    const std::uint8_t* q = &p.rgba[(static_cast<std::size_t>(y) * p.width + x) * 4];
    return {q[0], q[1], q[2], q[3]};
}

// Alpha is a plain mean of four, but colours are divided by the sum of the alphas. In "weights
// follow alpha" red is 200 * 255 / (255 + 85) = 150, green is 200 * 85 / 340 = 50, and alpha is
// 340 / 4 = 85.
TEST(Downsample, EachBlockAveragesItsColoursWeightedByAlpha) {
    struct Case {
        const char* name;
        std::array<Rgba, 4> block;  // top-left, top-right, bottom-left, bottom-right
        Rgba expected;
    } cases[] = {
        {"opaque: the mean, halves rounded up", {{{10, 20, 30, 255}, {11, 21, 31, 255}, {12, 22, 32, 255}, {13, 23, 33, 255}}}, {12, 22, 32, 255}},
        {"transparent texels do not darken", {{{255, 0, 0, 255}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}}, {255, 0, 0, 64}},
        {"weights follow alpha", {{{200, 0, 90, 255}, {0, 200, 90, 85}, {0, 0, 0, 0}, {0, 0, 0, 0}}}, {150, 50, 90, 85}},
        {"an exact half rounds up", {{{0, 0, 0, 1}, {1, 3, 5, 1}, {9, 9, 9, 0}, {9, 9, 9, 0}}}, {1, 2, 3, 1}},
        {"nothing visible: all zero", {{{9, 8, 7, 0}, {6, 5, 4, 0}, {3, 2, 1, 0}, {255, 255, 255, 0}}}, {0, 0, 0, 0}},
        {"nearly opaque", {{{255, 255, 255, 254}, {0, 0, 0, 255}, {0, 0, 0, 255}, {0, 0, 0, 255}}}, {64, 64, 64, 255}},
    };
    for (const Case& c : cases) {
        const auto& b = c.block;
        engine::ImagePixels half = engine::Downsample(Picture(2, 2, {b[0], b[1], b[2], b[3]}));
        ASSERT_EQ(half.width, 1);
        ASSERT_EQ(half.height, 1);
        EXPECT_EQ(PixelOf(half, 0, 0), c.expected) << c.name;
    }
}

TEST(Downsample, OddSizesCountTheLastRowAndColumnTwice) {
    // 3x3: the right column and the bottom row stand alone in their blocks.
    std::vector<Rgba> pixels(9, Rgba{0, 0, 0, 255});
    pixels[2] = {100, 0, 0, 255};   // (2, 0)
    pixels[5] = {0, 200, 0, 255};   // (2, 1)
    pixels[6] = {0, 0, 40, 255};    // (0, 2)
    pixels[8] = {7, 8, 9, 128};     // (2, 2)
    engine::ImagePixels half = engine::Downsample(Picture(3, 3, pixels));
    ASSERT_EQ(half.width, 2);
    ASSERT_EQ(half.height, 2);
    // Column 2 counts twice, so the block holds two texels of red 100 and two of green 200, which
    // gives 50 and 100.
    EXPECT_EQ(PixelOf(half, 1, 0), (Rgba{50, 100, 0, 255}));
    // Here the bottom row counts twice: blue 40 and 0 average to 20.
    EXPECT_EQ(PixelOf(half, 0, 1), (Rgba{0, 0, 20, 255}));
    // The corner texel fills all four places of its block, so it comes out unchanged, alpha
    // included.
    EXPECT_EQ(PixelOf(half, 1, 1), (Rgba{7, 8, 9, 128}));
    engine::ImagePixels one = engine::Downsample(Picture(1, 1, {{5, 6, 7, 8}}));
    EXPECT_EQ(one.width, 1);
    EXPECT_EQ(PixelOf(one, 0, 0), (Rgba{5, 6, 7, 8}));
}

// The rule spelled out with exact fractions, for pictures mixing opaque runs (the fast path)
// with translucent texels.
Rgba Expected(const engine::ImagePixels& s, int x, int y) {
    // Clamping to the last column or row makes an edge texel count twice: at width 3 and x = 1
    // both source columns are 2.
    const int xs[2] = {2 * x, std::min(2 * x + 1, s.width - 1)}, ys[2] = {2 * y, std::min(2 * y + 1, s.height - 1)};
    int alpha = 0, weighted[3] = {0, 0, 0};
    for (int sy : ys)
        for (int sx : xs) {
            Rgba p = PixelOf(s, sx, sy);
            alpha += p[3];
            for (int c = 0; c < 3; ++c) weighted[c] += p[c] * p[3];
        }
    // With no alpha there is no weight to divide by, so a clear block is zero throughout.
    if (alpha == 0) return {0, 0, 0, 0};
    Rgba out{};
    // Rounds weighted / alpha to the nearest integer, halves up, without floating point: 3 / 2
    // becomes (6 + 2) / 4 = 2.
    for (int c = 0; c < 3; ++c) out[c] = (2 * weighted[c] + alpha) / (2 * alpha);
    out[3] = (alpha + 2) / 4;
    return out;
}

TEST(Downsample, MatchesTheRuleOnMixedPictures) {
    // The fixed seed gives the same pictures on every run, so a mismatch can be repeated.
    std::mt19937 rng(7);
    for (auto [w, h] : {std::pair{16, 4}, {13, 7}, {9, 9}, {2, 5}}) {
        std::vector<Rgba> pixels(static_cast<std::size_t>(w) * h);
        for (Rgba& p : pixels) {
            // Kinds 0 and 1 are opaque, 2 has random alpha and 3 is clear. Clear texels keep
            // random colours, so a filter that lets them leak in is caught.
            int kind = static_cast<int>(rng() % 4);  // mostly opaque, some translucent, some clear
            p = {static_cast<int>(rng() % 256), static_cast<int>(rng() % 256), static_cast<int>(rng() % 256),
                 kind < 2 ? 255 : kind == 2 ? static_cast<int>(rng() % 256) : 0};
        }
        engine::ImagePixels source = Picture(w, h, pixels);
        engine::ImagePixels half = engine::Downsample(source);
        // Odd sizes round up: 13 x 7 becomes 7 x 4.
        ASSERT_EQ(half.width, (w + 1) / 2);
        ASSERT_EQ(half.height, (h + 1) / 2);
        for (int y = 0; y < half.height; ++y)
            for (int x = 0; x < half.width; ++x)
                ASSERT_EQ(PixelOf(half, x, y), Expected(source, x, y)) << w << "x" << h << " at " << x << "," << y;
    }
}

}  // namespace
