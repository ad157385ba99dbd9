/*
 * Builds a background and a settings button from JSON, then drives the button's slide, timed
 * return and bounce in fixed engine steps. A press travels through the onClick entry in the JSON
 * to the animation component. The tests then read back the background's anchored position, whether
 * the button's graphic takes raycasts, and how often the disappearance event fired.
 */
#include <gtest/gtest.h>

#include "engine/core/core_fixture.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "ui/button_background_animation.h"

namespace {

// A settings button whose click slides its background 50 units down.
const char* kSettingsButton = R"([
  {"id": 1, "name": "Background", "transform": {"type": "RectTransform", "anchoredPosition": [20, 100]}},
  {"id": 2, "name": "Settings", "transform": {"type": "RectTransform"},
   "components": [{"id": 3, "type": "Image"},
                  {"id": 4, "type": "Button", "fields": {"targetGraphic": 3,
                    "onClick": [{"target": 2, "type": "ButtonBackgroundAnimation",
                                 "method": "ChangeButtonBackgroundView", "argument": false}]}},
                  {"id": 5, "type": "ButtonBackgroundAnimation",
                   "fields": {"buttonBackground": 1, "targetYPosOffset": 50}}]}])";

constexpr double kStep = 0.02;

// Members initialise in declaration order, so roots must stay first: the pointers below index into
// it, 0 for the background and 1 for the button.
struct BackgroundAnimation : testing_core::EngineFixture {
    std::vector<engine::GameObject*> roots = Build(kSettingsButton);
    engine::RectTransform* background = static_cast<engine::RectTransform*>(roots.at(0)->transform());
    engine::Button* button = roots.at(1)->GetComponent<engine::Button>();
    ui::ButtonBackgroundAnimation* animation = roots.at(1)->GetComponent<ui::ButtonBackgroundAnimation>();
    int disappeared = 0;

    BackgroundAnimation() { animation->OnBackgroundDisappear.AddListener([this] { ++disappeared; }); }
    // Adding 0.5 rounds to the nearest frame: 0.3 / 0.02 may land just under 15, and a bare cast
    // would then run 14 frames.
    void Seconds(double s) { engine.RunFrames(static_cast<int>(s / kStep + 0.5), kStep); }
    bool ButtonTakesInput() const { return button->targetGraphic.Get()->raycastTarget; }
};

TEST_F(BackgroundAnimation, SlidOutBackgroundReturnsAfterThreeSecondsAndReportsOnce) {
    // The JSON sets no backButton, so this checks that it is filled in with the button on the same
    // object.
    EXPECT_EQ(animation->backButton.Get(), button);
    EXPECT_EQ(animation->ButtonBackground(), background);

    button->Press();
    EXPECT_FALSE(ButtonTakesInput());
    Seconds(0.3);
    EXPECT_NEAR(background->anchoredPosition().y, 50, 1e-3);
    EXPECT_NEAR(background->anchoredPosition().x, 20, 1e-3);
    // 0.3 + 2.6 stops just short of the three-second return, so the background must still be out.
    Seconds(2.6);  // 2.9 s
    EXPECT_NEAR(background->anchoredPosition().y, 50, 1e-3);
    EXPECT_EQ(disappeared, 0);

    Seconds(0.5);  // 3.4 s: the return (0.3 s) has ended
    EXPECT_NEAR(background->anchoredPosition().y, 100, 1e-3);
    EXPECT_TRUE(ButtonTakesInput());
    EXPECT_EQ(disappeared, 1);

    Seconds(5);
    EXPECT_NEAR(background->anchoredPosition().y, 100, 1e-3);
    EXPECT_EQ(disappeared, 1);
}

// A button on the background takes it back early (the office's "stay"): the timer's later return
// and a second tap leave it where it rests, and the disappearance is reported once.
TEST_F(BackgroundAnimation, TakenBackEarlyTheBackgroundDoesNotSlideASecondTime) {
    button->Press();
    Seconds(1);
    // The onClick entry passes false to slide out; true brings the background back. The second
    // call arrives before any frame has run.
    animation->ChangeButtonBackgroundView(true);
    animation->ChangeButtonBackgroundView(true);
    Seconds(0.4);
    EXPECT_NEAR(background->anchoredPosition().y, 100, 1e-3);
    EXPECT_TRUE(ButtonTakesInput());
    // Now 1 + 0.4 + 3 = 4.4 s after the press.
    Seconds(3);  // past the first slide's timer
    EXPECT_NEAR(background->anchoredPosition().y, 100, 1e-3);
    EXPECT_EQ(disappeared, 1);
    button->Press();  // out again, back again by itself
    Seconds(3.4);
    EXPECT_NEAR(background->anchoredPosition().y, 100, 1e-3);
    // The counter is not reset between slides, so 2 means one report for each.
    EXPECT_EQ(disappeared, 2);
}

TEST_F(BackgroundAnimation, PressAndReleaseBounceTheButton) {
    engine::Transform* t = button->transform();
    // Calling the handlers directly bounces the button without invoking onClick.
    animation->OnPress({});
    Seconds(0.1);
    EXPECT_NEAR(t->localScale().x, 0.8f, 1e-4);
    animation->OnRelease({});
    Seconds(0.1);
    EXPECT_NEAR(t->localScale().x, 1.2f, 1e-4);
    Seconds(0.1);
    EXPECT_NEAR(t->localScale().x, 1.0f, 1e-4);
}

}  // namespace
