/*
 * Drives the input controller with a simulated pointer and counts its three events: the repeated
 * idle hint, the stop raised by a press, and the long press. Times are stepped to just before and
 * just after each limit, so an early or a late event fails. The last tests deal with the shared
 * instance and the camera it hands out.
 */
#include "office/input_controller.h"

#include <gtest/gtest.h>

#include "shell/accessibility.h"
#include "ui/pointer_fixture.h"
#include "shell/run_for.h"

namespace {

// An input controller with counters on its three events.
struct InputControllerTest : testing_game::PointerFixture {
    // Instance makes a controller when there is none, so this needs no scene.
    office::InputController* input = office::InputController::Instance();
    int idle = 0, stop = 0, longPress = 0;

    InputControllerTest() {
        input->OnAwaitingNew.Subscribe([this] { ++idle; });
        input->OnStopAwaiting.Subscribe([this] { ++stop; });
        input->OnAwaiting.Subscribe([this] { ++longPress; });
    }
};

TEST_F(InputControllerTest, IdleEveryThreeSecondsUntilAPress) {
    Seconds(2.9);
    EXPECT_EQ(idle, 0);
    Seconds(0.2);
    EXPECT_EQ(idle, 1);
    Seconds(6);  // 6 s and 9 s
    EXPECT_EQ(idle, 3);

    pointer->Press({100, 100});
    Frame();
    EXPECT_EQ(stop, 1);
    EXPECT_TRUE(input->_isPressed);
    // Holding the pointer down for longer than the idle interval raises no hint and no second
    // stop.
    Seconds(5);
    EXPECT_EQ(idle, 3);
    EXPECT_EQ(stop, 1);
    pointer->Release();
    Frame();
    EXPECT_FALSE(input->_isPressed);
    // The wait begins anew at the release: 2.9 s bring nothing, 3.1 s bring the hint.
    Seconds(2.9);
    EXPECT_EQ(idle, 3);
    Seconds(0.2);
    EXPECT_EQ(idle, 4);
}

TEST_F(InputControllerTest, WithSteadyHandsTheIdleHintComesAfterOneAndAHalfSeconds) {
    shell_test::RunFor run({.steadyHands = true});
    Seconds(1.4);
    EXPECT_EQ(idle, 0);
    Seconds(0.2);
    EXPECT_EQ(idle, 1);
    // 3.1 s in all, just past the second mark at 3.0 s: the repeat is shortened as well as the
    // first wait.
    Seconds(1.5);
    EXPECT_EQ(idle, 2);
}

TEST_F(InputControllerTest, EveryPressRaisesStop) {
    for (int i = 0; i < 3; ++i) {
        pointer->Press({100, 100});
        // Pressing and releasing are each given a frame, so that the controller sees both states.
        Frame();
        pointer->Release();
        Frame();
    }
    EXPECT_EQ(stop, 3);
}

TEST_F(InputControllerTest, StillPressOfOneSecondIsALongPressOnce) {
    pointer->Press({100, 100});
    Seconds(0.9);
    EXPECT_EQ(longPress, 0);
    Seconds(0.2);
    EXPECT_EQ(longPress, 1);
    // Holding on does not raise the event again; it takes a new press.
    Seconds(3);
    EXPECT_EQ(longPress, 1);
    pointer->Release();
    Frame();
    // The next press gets a check of its own.
    pointer->Press({100, 100});
    Seconds(1.1);
    EXPECT_EQ(longPress, 2);
}

TEST_F(InputControllerTest, PressThatMovesOrEndsEarlyIsNoLongPress) {
    pointer->Press({100, 100});
    Seconds(0.3);
    pointer->MoveTo({120, 100});
    Frame();
    pointer->MoveTo({140, 100});
    // The pointer now rests for far more than a second, but this press has already moved and no
    // longer qualifies.
    Seconds(2);
    pointer->Release();
    Frame();
    pointer->Press({100, 100});
    Seconds(0.5);
    pointer->Release();
    // Runs past the one-second mark of the press released at 0.5 s, so a check left pending would
    // fire here.
    Seconds(2);
    EXPECT_EQ(longPress, 0);
}

TEST_F(InputControllerTest, InstanceIsTheFirstLiveOneAndSurvivesSceneLoads) {
    EXPECT_EQ(office::InputController::Instance(), input);
    auto* second = engine::GameObject::Create("Second")->AddComponent<office::InputController>();
    EXPECT_EQ(office::InputController::Instance(), input);

    engine.scenes().LoadScene("Other");
    // The scene load gets a frame to take effect before the controller is looked up again.
    Frame();
    EXPECT_EQ(office::InputController::Instance(), input);

    engine::Destroy(input->gameObject());
    Frame();
    // The destroyed one counts as absent: the other live one is not promoted, a new one is made.
    office::InputController* made = office::InputController::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made, second);
    EXPECT_EQ(office::InputController::Instance(), made);
}

TEST_F(InputControllerTest, LendsTheMainCameraUntilSwitched) {
    EXPECT_EQ(input->ActiveCamera(), camera);
    auto* other = engine::GameObject::Create("Close-up")->AddComponent<engine::Camera>();
    // Once switched, the camera given here takes the place of the main one.
    input->SwitchActiveCamera(other);
    EXPECT_EQ(input->ActiveCamera(), other);
}

}  // namespace
