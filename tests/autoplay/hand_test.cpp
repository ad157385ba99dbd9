#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "autoplay/hand.h"
#include "engine/input/scripted_pointer.h"

namespace {

using autoplay::Hand;
using engine::Vec2;

constexpr double kDt = 1.0 / 60.0;
constexpr float kScreenHeight = 1000;

struct HandTest : ::testing::Test {
    std::shared_ptr<engine::ScriptedPointer> pointer = std::make_shared<engine::ScriptedPointer>();
    autoplay::HandSettings settings{/*maxSpeed*/ 1.2f, /*minSpeed*/ 0.05f, /*approachRate*/ 8, /*arrivalPixels*/ 2,
                                    /*tapSeconds*/ 0.1f};
    Hand hand{pointer, settings};

    engine::PointerSample Seen() {
        std::vector<engine::PointerSample> samples;
        pointer->Sample(samples);
        return samples.empty() ? engine::PointerSample{} : samples.front();
    }
    // One frame: the pointer is read, then the hand moves for the next frame.
    engine::PointerSample Frame() {
        engine::PointerSample seen = Seen();
        hand.Update(kDt, kScreenHeight);
        return seen;
    }
};

TEST_F(HandTest, ASlideStartsWhereTheFingerLandedKeepsAFingersPaceAndEndsOnTheGoal) {
    hand.Press({100, 100});
    hand.SlideTo({900, 500});
    // The landing is reported first, where it happened.
    engine::PointerSample first = Frame();
    EXPECT_TRUE(first.pressed);
    EXPECT_EQ(first.position, (Vec2{100, 100}));

    std::vector<Vec2> path{first.position};
    for (int frame = 0; frame < 300 && Seen().position != Vec2{900, 500}; ++frame) {
        EXPECT_EQ(hand.AtGoal(), Vec2::Distance(hand.position(), {900, 500}) <= settings.arrivalPixels);
        engine::PointerSample seen = Frame();
        EXPECT_TRUE(seen.pressed);
        path.push_back(seen.position);
    }
    path.push_back(Seen().position);
    ASSERT_EQ(path.back(), (Vec2{900, 500}));
    EXPECT_TRUE(hand.AtGoal());

    const float fastest = settings.maxSpeed * kScreenHeight * static_cast<float>(kDt);
    float lastStep = 0;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const float step = Vec2::Distance(path[i - 1], path[i]);
        EXPECT_LE(step, fastest + 1e-3f) << "frame " << i;  // no jumps
        // Nearer the goal, never closer to the start.
        EXPECT_LE(Vec2::Distance(path[i], {900, 500}), Vec2::Distance(path[i - 1], {900, 500}) + 1e-3f);
        lastStep = step > 0 ? step : lastStep;
    }
    EXPECT_LT(lastStep, fastest / 4);  // it slows down before it stops
    // About a second for 900 pixels at 1200 a second, slowing at the end: not instant, not a crawl.
    EXPECT_GT(path.size(), 40u);
    EXPECT_LT(path.size(), 120u);
}

TEST_F(HandTest, ATapHoldsForTheTapTimeAndLiftsByItself) {
    hand.Tap({300, 200});
    int framesDown = 0;
    for (int frame = 0; frame < 30; ++frame)
        if (Frame().pressed) ++framesDown;
    EXPECT_EQ(framesDown, 7);  // 0.1 s from the first frame seen down to the last
    EXPECT_FALSE(hand.isDown());
    EXPECT_FALSE(hand.isTapping());
    EXPECT_EQ(Seen().position, (Vec2{300, 200}));  // a tap does not move
}

TEST_F(HandTest, ATapShorterThanAFrameIsStillSeenDown) {
    settings.tapSeconds = 0;
    Hand quick(pointer, settings);
    quick.Tap({10, 10});
    quick.Update(kDt, kScreenHeight);
    EXPECT_TRUE(Seen().pressed);
    quick.Update(kDt, kScreenHeight);
    EXPECT_FALSE(Seen().pressed);
}

TEST_F(HandTest, AFingerThatIsUpDoesNotSlideAndReleaseLeavesItWhereItWas) {
    hand.SlideTo({500, 500});
    Frame();
    EXPECT_FALSE(Seen().pressed);
    hand.Press({100, 100});
    hand.SlideTo({500, 100});
    Frame();
    for (int frame = 0; frame < 5; ++frame) Frame();
    const Vec2 at = Seen().position;
    EXPECT_GT(at.x, 100);
    EXPECT_LT(at.x, 500);
    EXPECT_NEAR(hand.downSeconds(), 5 * kDt, 1e-9);
    hand.Release();
    Frame();
    EXPECT_FALSE(Seen().pressed);
    EXPECT_EQ(Seen().position, at);
    EXPECT_EQ(hand.downSeconds(), 0);
    hand.SlideTo({500, 100});
    Frame();
    EXPECT_EQ(Seen().position, at);
}

}  // namespace
