/*
 * Checks when HandTapHint shows its hand and how the hand swings, with time stepped in frames and
 * touches coming from a scripted pointer. The fixture builds one hand under a canvas, and one test
 * adds a second with another starting delay. Shown means that the hand's Image is enabled, not
 * that the object is active.
 */
#include "ui/hand_tap_hint.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ui/pointer_fixture.h"

namespace {

struct HandTapHintTest : testing_game::PointerFixture {
    engine::GameObject* hand = nullptr;
    ui::HandTapHint* hint = nullptr;

    HandTapHintTest() {
        auto roots = Build(R"([{"name": "Canvas", "transform": {"type": "RectTransform"},
            "components": [{"type": "Canvas"}],
            "children": [{"name": "Hand", "transform": {"type": "RectTransform"},
                "components": [{"type": "Image"}, {"type": "HandTapHint"}]}]}])");
        hand = roots[0]->transform()->Find("Hand")->gameObject();
        hint = hand->GetComponent<ui::HandTapHint>();
    }
    bool Shown() const { return hand->GetComponent<engine::Image>()->enabled(); }
    // The hand's z angle in -180..180.
    float Angle() const {
        // fmod keeps the sign and leaves a value between -360 and 360, so one shift by a full turn
        // is enough: 300 becomes -60, and -300 becomes 60.
        float z = std::fmod(hand->transform()->eulerAngles().z, 360.0f);
        return z > 180 ? z - 360 : (z < -180 ? z + 360 : z);
    }
};

TEST_F(HandTapHintTest, ShownThreeSecondsAfterTheLastTouch) {
    EXPECT_FALSE(Shown());
    EXPECT_FLOAT_EQ(hint->startDelayValue, 3.0f);
    // 2.9 s and then 3.1 s bracket the threshold of 3 s.
    Seconds(2.9);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(hint->CheckDelay());
    Seconds(0.2);
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(hint->CheckDelay());

    pointer->Press({10, 10});
    Frame();
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(hint->isScreenTouched);
    Seconds(4);  // held: stays hidden
    EXPECT_FALSE(Shown());
    // The wait restarts at the release, not at the press: after the 4 s hold, another 2.9 s still
    // leaves the hand hidden.
    pointer->Release();
    Frame();
    Seconds(2.9);
    EXPECT_FALSE(Shown());
    Seconds(0.2);
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(hint->isScreenTouched);
}

TEST_F(HandTapHintTest, ThresholdIsThreeSecondsWhateverTheDelayStartsAt) {
    auto roots = Build(R"([{"name": "Canvas", "transform": {"type": "RectTransform"}, "components": [{"type": "Canvas"}],
        "children": [{"name": "Hand", "transform": {"type": "RectTransform"},
            "components": [{"type": "Image"}, {"type": "HandTapHint", "fields": {"delay": 10}}]}]}])");
    // Looked up from the new root, because the fixture's own canvas has a child of the same name.
    engine::GameObject* other = roots[0]->transform()->Find("Hand")->gameObject();
    Seconds(2.9);
    // The delay of 10 is already above the threshold, yet the hand must not show early.
    EXPECT_FALSE(other->GetComponent<engine::Image>()->enabled());
    Seconds(0.2);
    EXPECT_TRUE(other->GetComponent<engine::Image>()->enabled());
}

TEST_F(HandTapHintTest, SwingsSixtyDegreesAndBackEveryHalfSecond) {
    float angles[4];  // the first swing starts in the first frame
    for (float& a : angles) {
        // 30 frames are half a second, so each sample falls at the end of a swing.
        Frame(30);
        a = Angle();
    }
    EXPECT_NEAR(angles[0], -60, 0.01f);
    EXPECT_NEAR(angles[1], 0, 0.01f);
    EXPECT_NEAR(angles[2], -60, 0.01f);
    EXPECT_NEAR(angles[3], 0, 0.01f);
}

}  // namespace
