// The squared distance transform behind outlines, against the distances counted out.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "engine/render/effects/distance_field.h"

namespace {

// Compares every pixel with every inside pixel, which is slow but plain enough to serve as the
// reference. Starting from the limit both caps the distances and gives the answer when nothing is
// inside.
std::vector<std::uint32_t> Counted(const std::vector<std::uint8_t>& inside, int w, int h, std::uint32_t limit) {
    std::vector<std::uint32_t> out(inside.size(), limit);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int qy = 0; qy < h; ++qy)
                for (int qx = 0; qx < w; ++qx)
                    if (inside[qy * w + qx])
                        out[y * w + x] = std::min<std::uint32_t>(out[y * w + x], (x - qx) * (x - qx) + (y - qy) * (y - qy));
    return out;
}

TEST(DistanceField, OnePixelGivesSquaredDistancesUpToTheLimit) {
    std::vector<std::uint8_t> inside(5 * 3, 0);
    // The inside pixel is at column 1, row 1. The last pixel of its row is 3 columns away, so 9 is
    // cut to 8; the corner above that would be 10 and is cut too.
    inside[1 * 5 + 1] = 1;
    const std::vector<std::uint32_t> expected = {
        2, 1, 2, 5, 8,  //
        1, 0, 1, 4, 8,  // 9 is at the limit
        2, 1, 2, 5, 8,
    };
    EXPECT_EQ(engine::SquaredDistanceToInside(inside, 5, 3, 8), expected);
    EXPECT_EQ(engine::SquaredDistanceToInside(std::vector<std::uint8_t>(12, 0), 4, 3, 50),
              std::vector<std::uint32_t>(12, 50));  // nothing inside: everything at the limit
}

TEST(DistanceField, MatchesTheCountedDistancesOnScatteredShapes) {
    std::mt19937 rng(3);
    // The sizes include a single pixel and thin strips. The limit of 1000 is above any distance
    // here (30x2 reaches 29 * 29 + 1 = 842), while 10 cuts many.
    for (auto [w, h] : {std::pair{1, 1}, {7, 5}, {16, 9}, {30, 2}, {3, 17}})
        for (std::uint32_t limit : {1000u, 10u})
            for (unsigned density : {2u, 10u, 40u}) {  // percent of pixels inside
                std::vector<std::uint8_t> inside(static_cast<std::size_t>(w) * h);
                // Low densities can leave a small grid empty, which tests the case with nothing
                // inside.
                for (auto& v : inside) v = rng() % 100 < density;
                EXPECT_EQ(engine::SquaredDistanceToInside(inside, w, h, limit), Counted(inside, w, h, limit))
                    << w << "x" << h << " limit " << limit << " density " << density;
            }
}

}  // namespace
