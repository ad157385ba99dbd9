#include "engine/tween/easing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/enum_names.h"
#include "engine/core/math.h"

namespace {

using engine::Ease;
using engine::Evaluate;

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOneAndClampsItsInput) {
    ASSERT_EQ(engine::EnumValues<Ease>().size(), 31u);
    for (Ease ease : engine::EnumValues<Ease>()) {
        SCOPED_TRACE(engine::EnumName(ease));
        EXPECT_FLOAT_EQ(Evaluate(ease, 0), 0);
        EXPECT_FLOAT_EQ(Evaluate(ease, 1), 1);
        EXPECT_FLOAT_EQ(Evaluate(ease, -0.5f), 0);
        EXPECT_FLOAT_EQ(Evaluate(ease, 2), 1);
    }
}

TEST(Easing, KnownValues) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    const Case cases[] = {
        {Ease::Linear, 0.5f, 0.5f},       {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},     {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f}, {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},   {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuint, 0.5f, 0.96875f}, {Ease::InSine, 0.5f, 1 - std::cos(engine::kPi / 4)},
        {Ease::OutSine, 0.5f, std::sin(engine::kPi / 4)}, {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InExpo, 0.5f, 0.03125f},   {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InCirc, 0.5f, 1 - std::sqrt(0.75f)}, {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
        {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBounce, 0.5f, 0.5f},  {Ease::InOutElastic, 0.5f, 0.5f},
        {Ease::InOutBack, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.ease));
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(Easing, BackAndElasticOvershootWhereTheyShould) {
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1);
    EXPECT_GT(Evaluate(Ease::OutElastic, 0.1f), 1);
    EXPECT_LT(Evaluate(Ease::InElastic, 0.9f), 0);
}

TEST(Easing, CurvesWithoutOvershootOrBouncesNeverGoBack) {
    const Ease wobbly[] = {Ease::InBack,    Ease::OutBack,    Ease::InOutBack,   Ease::InElastic, Ease::OutElastic,
                           Ease::InOutElastic, Ease::InBounce, Ease::OutBounce, Ease::InOutBounce};
    for (Ease ease : engine::EnumValues<Ease>()) {
        if (std::find(std::begin(wobbly), std::end(wobbly), ease) != std::end(wobbly)) continue;
        SCOPED_TRACE(engine::EnumName(ease));
        float previous = 0;
        for (int step = 1; step <= 100; ++step) {
            float v = Evaluate(ease, step / 100.0f);
            ASSERT_GE(v, previous - 1e-6f) << "at t=" << step / 100.0f;
            previous = v;
        }
    }
}

TEST(Easing, TheDefaultIsOutQuad) { EXPECT_EQ(engine::kDefaultEase, Ease::OutQuad); }

}  // namespace
