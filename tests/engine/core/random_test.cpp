#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/random.h"

namespace {

using engine::Random;

std::vector<std::uint64_t> Draws(Random random, int n) {
    std::vector<std::uint64_t> out;
    for (int i = 0; i < n; ++i) out.push_back(random.Next());
    return out;
}

TEST(Random, TheSameSeedRepeatsItsSequenceAndAnotherSeedDoesNot) {
    EXPECT_EQ(Draws(Random(42), 50), Draws(Random(42), 50));
    EXPECT_NE(Draws(Random(42), 50), Draws(Random(43), 50));
    EXPECT_EQ(Random(42).seed(), 42u);
    // Pinned, so a change of algorithm (which would change every seeded run) shows up here.
    EXPECT_EQ(Random(0).Next(), 0x99EC5F36CB75F2B4ull);
}

TEST(Random, RangesStayInsideTheirBoundsAndReachEveryInteger) {
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        float v = random.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LT(v, 1.0f);
        float f = random.Range(-2.5f, 4.0f);
        ASSERT_GE(f, -2.5f);
        ASSERT_LE(f, 4.0f);
        int n = random.Range(2, 11);
        ASSERT_GE(n, 2);
        ASSERT_LT(n, 11);
        seen.insert(n);
    }
    EXPECT_EQ(seen.size(), 9u);
    // An empty or reversed integer range gives its lower bound; extreme bounds do not overflow.
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 1), 5);
    int wide = random.Range(INT32_MIN, INT32_MAX);
    EXPECT_LT(wide, INT32_MAX);
    EXPECT_EQ(random.Range(3.0f, 3.0f), 3.0f);
}

TEST(Random, EachEngineOwnsOneAndGameRandomIsTheCurrentOnes) {
    engine::Engine outer(true, 5);
    float first = engine::GameRandom().Value();
    {
        engine::Engine inner(true, 5);
        EXPECT_EQ(&engine::GameRandom(), &inner.random());
        EXPECT_EQ(engine::GameRandom().Value(), first);  // same seed, own sequence
    }
    EXPECT_EQ(&engine::GameRandom(), &outer.random());
    EXPECT_EQ(outer.random().seed(), 5u);
}

}  // namespace
