#include <gtest/gtest.h>

#include "engine/core/core_fixture.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "ui/ui_pick_animation.h"

namespace {

// An accept button whose click plays the pick animation.
const char* kAcceptButton = R"([{"id": 1, "name": "Accept", "transform": {"type": "RectTransform"},
  "components": [{"id": 2, "type": "Image"},
                 {"id": 3, "type": "Button", "fields": {"targetGraphic": 2,
                   "onClick": [{"target": 1, "type": "UIPickAnimation", "method": "PlayPickAnimationAndEffect"}]}},
                 {"id": 4, "type": "UIPickAnimation"}]}])";

// Steps of 0.02 s land exactly on the ends of the 0.12 s and 0.1 s scale steps.
constexpr double kStep = 0.02;

struct PickAnimation : testing_core::EngineFixture {
    engine::GameObject* object = Build(kAcceptButton).at(0);
    ui::UIPickAnimation* pick = object->GetComponent<ui::UIPickAnimation>();
    engine::Button* button = object->GetComponent<engine::Button>();

    void Seconds(double s) { engine.RunFrames(static_cast<int>(s / kStep + 0.5), kStep); }
    void ExpectScale(float x, float y, float tolerance = 1e-4f) {
        const engine::Vec3 s = object->transform()->localScale();
        EXPECT_NEAR(s.x, x, tolerance);
        EXPECT_NEAR(s.y, y, tolerance);
    }
    std::size_t RunningTweens() { return engine.Module<engine::TweenManager>().ActiveCount(); }
};

TEST_F(PickAnimation, DefaultsToItsOwnButtonAndRect) {
    EXPECT_EQ(pick->button.Get(), button);
    EXPECT_EQ(pick->objectRect.Get(), object->transform());
    EXPECT_FLOAT_EQ(pick->pulsatingMaxScale, 0.9f);
    EXPECT_FLOAT_EQ(pick->pulsatingMinScale, 1.0f);
    EXPECT_FALSE(pick->isPlaying);
}

TEST_F(PickAnimation, PulsesDownToMaxThenBackToMinAndRepeats) {
    Seconds(0.5);
    ExpectScale(0.9f, 0.9f);
    Seconds(0.5);
    ExpectScale(1.0f, 1.0f);
    Seconds(0.5);
    ExpectScale(0.9f, 0.9f);
}

TEST_F(PickAnimation, PressRunsBothPassesFor1_6SecondsAndEndsThePulse) {
    Seconds(0.3);
    button->Press();
    EXPECT_TRUE(pick->isPlaying);
    // Pass one: (0.93, 0.93), (1.07, 0.93), (0.93, 1.07), (1.07, 0.93), (1.07, 1.07), 0.12 s each.
    Seconds(0.12);
    ExpectScale(0.93f, 0.93f);
    Seconds(0.12);
    ExpectScale(1.07f, 0.93f);
    Seconds(0.12);
    ExpectScale(0.93f, 1.07f);
    Seconds(0.12);
    ExpectScale(1.07f, 0.93f);
    Seconds(0.1);  // 0.58 s, near the end of the last step
    ExpectScale(1.07f, 1.07f, 0.01f);
    // Pass two starts at 0.6 s and plays its steps in the frame that starts it:
    // (0.97, 0.97) at 0.68 s, (1.0, 0.97) at 0.78 s.
    Seconds(0.1);
    ExpectScale(0.97f, 0.97f, 0.01f);
    Seconds(0.1);
    ExpectScale(1.0f, 0.97f, 0.01f);
    Seconds(0.72);  // 1.5 s
    EXPECT_TRUE(pick->isPlaying);
    ExpectScale(1.0f, 1.0f);
    Seconds(0.2);  // 1.7 s
    EXPECT_FALSE(pick->isPlaying);

    // The pulse found the pick animation playing at its restart and stopped.
    EXPECT_EQ(RunningTweens(), 0u);
    Seconds(2);
    ExpectScale(1.0f, 1.0f);

    pick->PulsatingAnimation();
    Seconds(0.5);
    ExpectScale(0.9f, 0.9f);
}

TEST_F(PickAnimation, PlayingAgainRestartsFromThePassOne) {
    button->Press();
    Seconds(0.7);
    pick->PlayPickAnimationAndEffect();
    Seconds(0.24);
    ExpectScale(1.07f, 0.93f);
    Seconds(1.26);  // 1.5 s after the second start
    EXPECT_TRUE(pick->isPlaying);
    Seconds(0.2);
    EXPECT_FALSE(pick->isPlaying);
}

TEST_F(PickAnimation, DeactivationStopsThePickAndResetsTheTargetGraphic) {
    engine::Graphic* graphic = button->targetGraphic.Get();
    button->Press();
    graphic->raycastTarget = false;
    Seconds(0.12);
    object->SetActive(false);
    ExpectScale(1.0f, 1.0f);
    EXPECT_TRUE(graphic->raycastTarget);
    EXPECT_FALSE(pick->pickAnimationRoutine.IsRunning());
}

}  // namespace
