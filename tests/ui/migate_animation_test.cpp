#include "ui/migate_animation.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/tween/tween_manager.h"
#include "shell/accessibility.h"
#include "ui/pointer_fixture.h"
#include "shell/run_for.h"

namespace {

// Local scale x of a pulsing object, sampled once a frame.
struct MigateTest : testing_game::PointerFixture {
    engine::GameObject* object = engine::GameObject::Create("Tool");
    ui::MigateAnimation* migate = nullptr;
    std::vector<float> samples;

    MigateTest() {
        // Set before the component is added, because the initial scale is taken at activation.
        // With the default 10 % a pulse then runs between 2.2 and 1.8.
        object->transform()->SetLocalScale({2, 2, 1});
        migate = object->AddComponent<ui::MigateAnimation>();
        Frame();
    }
    float X() const { return object->transform()->localScale().x; }
    void Record(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
            Frame();
            samples.push_back(X());
        }
    }
    // Indices of the frames where the scale reaches `level` coming from below (or above for a trough).
    std::vector<int> Crossings(float level, bool up) const {
        std::vector<int> at;
        bool beyond = false;
        for (int i = 0; i < static_cast<int>(samples.size()); ++i) {
            // The tolerance absorbs float rounding at the exact peak. A run of frames beyond the
            // level counts once, at its first frame: 2.1, 2.2, 2.2, 2.1, 2.2 gives indices 1 and 4
            // for level 2.2.
            bool now = up ? samples[i] >= level - 1e-4f : samples[i] <= level + 1e-4f;
            if (now && !beyond) at.push_back(i);
            beyond = now;
        }
        return at;
    }
};

// On a calm screen each step of the pulse takes the slowest pulse's time (1 s) instead of 0.2 s.
TEST_F(MigateTest, OnACalmScreenThePulseIsSlow) {
    shell_test::RunFor run({.calmScreen = true});
    migate->StartMigate(1);
    Record(2.9);
    EXPECT_EQ(Crossings(2.2f, true), std::vector<int>{58});  // a second in (the first step starts at once)
    EXPECT_TRUE(migate->migateRoutine.IsRunning());  // the last step back is still under way
    Record(0.2);
    EXPECT_FLOAT_EQ(X(), 2.0f);
}

TEST_F(MigateTest, PulsesTheRequestedNumberOfTimesAroundTheInitialScale) {
    struct Case {
        int loops;
        int pulses;
    };
    // Zero and -2 both mean no pulse; of the negative counts tested here, only -1 pulses.
    for (Case c : {Case{0, 0}, Case{-2, 0}, Case{1, 1}, Case{3, 3}}) {
        SCOPED_TRACE(c.loops);
        // Pulses recorded for the previous case would otherwise be counted again.
        samples.clear();
        migate->StartMigate(c.loops);
        // Long enough for the largest case: three pulses take 3 * 0.65 = 1.95 s.
        Record(4);
        EXPECT_EQ(Crossings(2.2f, true).size(), static_cast<std::size_t>(c.pulses));
        EXPECT_EQ(Crossings(1.8f, false).size(), static_cast<std::size_t>(c.pulses));
        EXPECT_FALSE(migate->migateRoutine.IsRunning());
        EXPECT_FLOAT_EQ(X(), 2.0f);
        EXPECT_FLOAT_EQ(object->transform()->localScale().z, 1.0f);
    }
}

TEST_F(MigateTest, EachStepTakesPointTwoSecondsAndEachPulseRestsPointZeroFive) {
    migate->StartMigate(-1);
    Record(3);
    std::vector<int> peaks = Crossings(2.2f, true), troughs = Crossings(1.8f, false);
    // These must stop the test on failure, since the elements are indexed below.
    ASSERT_GE(peaks.size(), 4u);
    ASSERT_GE(troughs.size(), 4u);
    // Recorded frame i ends at (i + 1) / 60 s after the start.
    EXPECT_NEAR((peaks[0] + 1) / 60.0, 0.2, 1.5 / 60);
    EXPECT_NEAR((troughs[0] - peaks[0]) / 60.0, 0.2, 1.5 / 60);
    // A period is three steps of 0.2 s (up, down, back to the initial scale) and the 0.05 s rest.
    // The slack allows for steps ending on whole frames.
    for (std::size_t i = 1; i < peaks.size(); ++i) EXPECT_NEAR((peaks[i] - peaks[i - 1]) / 60.0, 0.65, 2.5 / 60);
    EXPECT_TRUE(migate->migateRoutine.IsRunning());
}

TEST_F(MigateTest, StopMigateReturnsToTheInitialScaleInPointOneSeconds) {
    migate->StartMigate(-1);
    // Halfway through the first step, so the scale is between 2 and 2.2.
    Seconds(0.1);
    migate->StopMigate();
    // The routine ends at once, while the way back to 2 still takes 0.1 s.
    EXPECT_FALSE(migate->migateRoutine.IsRunning());
    EXPECT_GT(X(), 2.0f);
    Seconds(0.05);
    EXPECT_GT(X(), 2.0f);
    Seconds(0.07);
    EXPECT_FLOAT_EQ(X(), 2.0f);
}

TEST_F(MigateTest, StopMigateAtTheInitialScaleStartsNoTween) {
    migate->StartMigate(1);
    // One pulse lasts 0.65 s, so the object is at rest again.
    Seconds(1);
    ASSERT_FLOAT_EQ(X(), 2.0f);
    auto& tweens = engine.Module<engine::TweenManager>();
    std::size_t before = tweens.ActiveCount();
    migate->StopMigate();
    EXPECT_EQ(tweens.ActiveCount(), before);
}

TEST_F(MigateTest, StartMigateOnAnInactiveObjectDoesNothing) {
    object->SetActive(false);
    migate->StartMigate(3);
    EXPECT_FALSE(migate->migateRoutine.IsRunning());
    Record(1);
    EXPECT_TRUE(Crossings(2.2f, true).empty());
}

TEST_F(MigateTest, RestartingDuringAPulseStartsTheNewPulseAtOnceFromTheInitialScale) {
    migate->StartMigate(-1);
    // 0.1 s into the second step, on the way from 2.2 to 1.8.
    Seconds(0.3);  // shrinking
    ASSERT_LT(X(), 2.2f);
    migate->StartMigate(1);
    // The new pulse's first step has run once: 1/12 of the way to 110 %.
    EXPECT_NEAR(X(), 2.0f * (1 + 0.1f / 12), 1e-4);
    EXPECT_TRUE(migate->migateRoutine.IsRunning());
    Seconds(2);
    EXPECT_FALSE(migate->migateRoutine.IsRunning());
    EXPECT_FLOAT_EQ(X(), 2.0f);
}

TEST_F(MigateTest, StartOnActivatePulsesFromTheScaleAtActivation) {
    auto roots = Build(R"([{"name": "Tray", "transform": {"scale": [3, 3, 3]},
        "components": [{"type": "MigateAnimation", "fields": {"startOnActivate": true, "migateCoefficient": 0.2}}]}])");
    auto* tray = roots[0]->GetComponent<ui::MigateAnimation>();
    EXPECT_TRUE(tray->migateRoutine.IsRunning());
    Frame(11);  // the first step ran once when the tray was built: at its peak now
    // 3 * (1 + 0.2) = 3.6.
    EXPECT_NEAR(roots[0]->transform()->localScale().x, 3.6f, 1e-3);
    // Deactivation ends the pulse where it is; the next activation pulses around that scale.
    roots[0]->SetActive(false);
    EXPECT_FALSE(tray->migateRoutine.IsRunning());
    roots[0]->SetActive(true);
    // The initial scale is read anew at each activation, so it is now 3.6 and not the 3 from the
    // data.
    EXPECT_NEAR(tray->initialScale.x, 3.6f, 1e-3);
    EXPECT_TRUE(tray->migateRoutine.IsRunning());
}

}  // namespace
