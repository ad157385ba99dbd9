/*
 * Steps tweens frame by frame and checks values and callback order against hand-computed times. At
 * 1/60 s a frame, 60 frames make one second, so frame numbers in the event log double as times.
 * Tests ask for linear easing where they check a value part of the way. The cases cover timing,
 * loops, ending a tween early, the lifetime of targets and handles, and how each kind of target is
 * interpolated.
 */
#include <gtest/gtest.h>

#include "engine/tween/value_tween.h"
#include "tween_fixture.h"

namespace testing_tween {
namespace {

using engine::Ease;
using engine::LoopType;
using engine::Vec3;

using TweenTiming = TweenFixture;

TEST_F(TweenTiming, LinearTweenIsHalfWayAtHalfTimeAndCompletesOnceInItsLastFrame) {
    auto tween = engine::DOLocalMove(transform, {10, 0, 0}, 1).SetEase(Ease::Linear).OnComplete(Mark("complete"));
    // 30 frames are 0.5 s of a 1 s tween, so a linear move from 0 to 10 stands at 5.
    Frame(30);
    EXPECT_NEAR(X(), 5, 1e-4f);
    EXPECT_TRUE(tween.IsPlaying());
    // Frame 59 is one step short of the end, so nothing may have fired yet.
    Frame(29);
    EXPECT_TRUE(events.empty());
    Frame(1);
    EXPECT_EQ(events, (std::vector<std::string>{"complete@60"}));
    EXPECT_FLOAT_EQ(X(), 10);
    EXPECT_FALSE(tween.IsActive());
    // A further second shows that a finished tween does not report again.
    Frame(60);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(TweenTiming, DefaultEaseIsOutQuad) {
    engine::DOLocalMove(transform, {8, 0, 0}, 1);
    Frame(30);
    // Out-quad at half time gives 1 - (1 - 0.5)^2 = 0.75, and 0.75 of 8 is 6; a linear ease would
    // give 4.
    EXPECT_NEAR(X(), 6, 1e-3f);
}

TEST_F(TweenTiming, DelayHoldsTheStartAndTheStartValueIsReadWhenItEnds) {
    engine::DOLocalMoveX(transform, 10, 1)
        .SetEase(Ease::Linear)
        .SetDelay(0.5f)
        .OnStart(Mark("start"))
        .OnComplete(Mark("complete"));
    Frame(20);
    EXPECT_FLOAT_EQ(X(), 0);
    // Moved while the delay still runs (frame 20 of 30), so a start value read at creation would
    // show up as a wrong half-way point below.
    transform->SetLocalPosition({4, 0, 0});
    Frame(10);
    EXPECT_EQ(events, (std::vector<std::string>{"start@30"}));
    Frame(30);
    EXPECT_NEAR(X(), 7, 1e-4f);  // half way from 4, where it stood when the delay ended
    Frame(30);
    EXPECT_EQ(events, (std::vector<std::string>{"start@30", "complete@90"}));
}

TEST_F(TweenTiming, LoopTypes) {
    struct Case {
        LoopType type;
        float at1_5, atEnd;
    };
    // At 1.5 s the second loop is half done: Restart runs 0 to 10 again (5), Yoyo runs 10 back to
    // 0 (5), and Incremental goes on from 10 to 20 (15).
    for (const Case c : {Case{LoopType::Restart, 5, 10}, Case{LoopType::Yoyo, 5, 0}, Case{LoopType::Incremental, 15, 20}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The previous case leaves x at its own end value, and the start value is taken from the
        // transform, so each case begins from zero again.
        transform->SetLocalPosition({});
        events.clear();
        engine::DOLocalMoveX(transform, 10, 1).SetEase(Ease::Linear).SetLoops(2, c.type).OnComplete(Mark("complete"));
        Frame(90);
        EXPECT_NEAR(X(), c.at1_5, 1e-3f);
        Frame(30);
        EXPECT_NEAR(X(), c.atEnd, 1e-3f);
        Frame(10);
        // The tween ended after 120 frames and ten more have run since, so the completion lies ten
        // frames back. The frame count carries on across the cases, which rules out a fixed
        // number.
        EXPECT_EQ(events, (std::vector<std::string>{"complete@" + std::to_string(engine.time().frameCount - 10)}));
    }
}

TEST_F(TweenTiming, EndlessYoyoRunsOnAndCompleteFinishesTheLoopUnderWay) {
    auto tween = engine::DOLocalMoveX(transform, 10, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    // 690 frames are 11.5 s: eleven loops are done and the twelfth is half way from 10 back to 0.
    Frame(600 + 90);  // in the 12th loop, going back
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_NEAR(X(), 5, 1e-3f);
    // With its loops counted, an endless tween has no finite length and reports -1.
    EXPECT_FLOAT_EQ(tween.Duration(true), -1);
    tween.OnComplete(Mark("complete")).Complete();
    // The loop under way runs backwards, so its end is 0 and not 10.
    EXPECT_NEAR(X(), 0, 1e-3f);
    EXPECT_EQ(events.size(), 1u);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTiming, AKeptEndlessTweenPlaysEndlesslyAgainAfterCompleteAndRestart) {
    auto tween = engine::DOLocalMoveX(transform, 10, 1).SetLoops(-1).SetAutoKill(false);
    Frame(30);
    tween.Complete();
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_FLOAT_EQ(X(), 10);
    tween.Restart();
    // Ten seconds are ten more loops; a tween that Complete had made finite would have stopped by
    // now.
    Frame(600);
    EXPECT_TRUE(tween.IsPlaying());
}

TEST_F(TweenTiming, KillFiresOnlyOnKillAndLeavesTheValue) {
    auto tween = engine::DOLocalMoveX(transform, 10, 1).SetEase(Ease::Linear).OnComplete(Mark("complete")).OnKill(Mark("kill"));
    Frame(30);
    tween.Kill();
    EXPECT_FALSE(tween.IsActive());
    Frame(60);
    // The value stays where frame 30 left it, half way, although a full second has passed since.
    EXPECT_NEAR(X(), 5, 1e-4f);
    EXPECT_EQ(events, (std::vector<std::string>{"kill@30"}));
}

TEST_F(TweenTiming, CompleteJumpsToTheEndAndFiresCompleteThenKill) {
    // Kill(true) and Complete() must end the tween in the same way, so both run through the same
    // checks.
    for (bool viaKill : {false, true}) {
        events.clear();
        transform->SetLocalPosition({});
        auto tween = engine::DOLocalMoveX(transform, 10, 1)
                         .SetLoops(3, LoopType::Yoyo)
                         .OnComplete(Mark("complete"))
                         .OnKill(Mark("kill"));
        Frame(10);
        if (viaKill) tween.Kill(true);
        else tween.Complete();
        // Three yoyo loops go 0 to 10, back to 0 and to 10 again, so the end of the whole tween is
        // 10.
        EXPECT_FLOAT_EQ(X(), 10);
        EXPECT_FALSE(tween.IsActive());
        const std::string frame = std::to_string(engine.time().frameCount);
        EXPECT_EQ(events, (std::vector<std::string>{"complete@" + frame, "kill@" + frame}));
    }
}

TEST_F(TweenTiming, CompleteBeforeTheFirstStepStartsItFirst) {
    transform->SetLocalPosition({2, 0, 0});
    // A relative end needs the start value: 2 + 1 = 3. Completing during the delay therefore has
    // to start the tween first, which is why OnStart fires at frame 0, before any step.
    engine::DOLocalMoveX(transform, 1, 1).SetRelative().SetDelay(5).OnStart(Mark("start")).Complete();
    EXPECT_FLOAT_EQ(X(), 3);
    EXPECT_EQ(events, (std::vector<std::string>{"start@0"}));
}

TEST_F(TweenTiming, DestroyedTargetKillsTheTweenSilently) {
    auto tween = engine::DOLocalMoveX(transform, 10, 1).OnUpdate(Mark("update")).OnComplete(Mark("complete")).OnKill(Mark("kill"));
    Frame(10);
    events.clear();
    engine.Destroy(object);
    Frame(1);  // destroyed at the end of this frame
    // The tween may still update in the frame of the destruction, so the log is emptied again;
    // after that not even the kill callback may appear.
    events.clear();
    Frame(60);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(manager().ActiveCount(), 0u);
}

TEST_F(TweenTiming, TweenMadeInACallbackStartsInTheNextFrame) {
    engine::TweenHandle second;
    engine::DOLocalMoveX(transform, 5, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
        Mark("first")();
        // Made while the manager is stepping tweens. It reads 5 as its start value, and its handle
        // is kept outside the callback so that its elapsed time can be checked.
        second = engine::DOLocalMoveX(transform, 10, 0.5f).SetEase(Ease::Linear).OnComplete(Mark("second"));
    });
    Frame(30);
    EXPECT_FLOAT_EQ(X(), 5);
    // Still zero at the end of the frame that created it: the new tween was not stepped in that
    // frame.
    EXPECT_FLOAT_EQ(second.Elapsed(), 0);
    Frame(1);
    EXPECT_NEAR(second.Elapsed(), 1 / 60.0f, 1e-6f);
    Frame(29);
    EXPECT_EQ(events, (std::vector<std::string>{"first@30", "second@60"}));
    EXPECT_FLOAT_EQ(X(), 10);
}

TEST_F(TweenTiming, PausePlayRestartRewind) {
    // With auto-kill off the handle stays usable after completion, which Restart and Rewind below
    // depend on.
    auto tween = engine::DOLocalMoveX(transform, 10, 1).SetEase(Ease::Linear).SetAutoKill(false).OnComplete(Mark("complete"));
    Frame(30);
    tween.Pause();
    Frame(30);
    EXPECT_NEAR(X(), 5, 1e-4f);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    Frame(30);
    // 30 frames played, 30 paused and 30 played: paused frames do not count towards the duration.
    EXPECT_EQ(events, (std::vector<std::string>{"complete@90"}));
    EXPECT_TRUE(tween.IsActive());  // kept: auto-kill is off
    EXPECT_TRUE(tween.IsComplete());

    tween.Restart();
    EXPECT_FLOAT_EQ(X(), 0);
    Frame(15);
    EXPECT_NEAR(X(), 2.5f, 1e-4f);
    tween.Rewind();
    EXPECT_FLOAT_EQ(X(), 0);
    // Rewind also stops the tween, so these frames leave both the value and the elapsed time at
    // zero.
    Frame(30);
    EXPECT_FLOAT_EQ(X(), 0);
    EXPECT_FLOAT_EQ(tween.Elapsed(), 0);
}

TEST_F(TweenTiming, KillTweensOfMatchesTheTargetAndTheObjectsComponents) {
    auto* graphic = object->AddComponent<FakeGraphic>();
    auto* other = engine::GameObject::Create("Other")->transform();
    auto move = engine::DOLocalMoveX(transform, 10, 1);
    auto fill = engine::DOFillAmount(graphic, 1, 1);
    auto elsewhere = engine::DOLocalMoveX(other, 10, 1);
    // A component matches only tweens aimed at it, so the fill tween on the same object survives.
    EXPECT_EQ(engine::KillTweensOf(transform), 1);
    EXPECT_FALSE(move.IsActive());
    EXPECT_TRUE(fill.IsActive());
    // The object matches its components' tweens. The move is already dead, so one is counted, and
    // true completes it first, which sets the fill to 1.
    EXPECT_EQ(engine::KillTweensOf(object, true), 1);
    EXPECT_FLOAT_EQ(graphic->fill, 1);
    EXPECT_TRUE(elsewhere.IsActive());
}

TEST_F(TweenTiming, FromStartsAtTheGivenValueAtOnce) {
    transform->SetLocalPosition({1, 0, 0});
    // From swaps the ends: x jumps to 10 and runs back to the 1 it had, so half way is (10 + 1) /
    // 2 = 5.5.
    engine::DOLocalMoveX(transform, 10, 1).SetEase(Ease::Linear).From();
    EXPECT_FLOAT_EQ(X(), 10);
    Frame(30);
    EXPECT_NEAR(X(), 5.5f, 1e-4f);
    Frame(30);
    EXPECT_FLOAT_EQ(X(), 1);
    // A relative From adds the value to the current one: 1 + 2 = 3.
    engine::DOLocalMoveX(transform, 2, 1).From(true);
    EXPECT_FLOAT_EQ(X(), 3);
}

TEST_F(TweenTiming, RotationTakesTheShortestWayUnlessAskedNotTo) {
    struct Case {
        float from, to;
        engine::RotateMode mode;
        float halfWay;
    };
    // From 350 to 10 the short way is +20, passing 360; from 10 to 350 it is -20, passing 0. Two
    // full turns shrink to no turn in Fast, while FastBeyond360 really turns 720 and is at 360
    // half way.
    for (const Case c : {Case{350, 10, engine::RotateMode::Fast, 360}, Case{10, 350, engine::RotateMode::Fast, 0},
                         Case{0, 720, engine::RotateMode::FastBeyond360, 360}, Case{0, 720, engine::RotateMode::Fast, 0}}) {
        SCOPED_TRACE(c.from);
        transform->SetLocalEulerAngles({0, 0, c.from});
        engine::DOLocalRotate(transform, {0, 0, c.to}, 1, c.mode).SetEase(Ease::Linear);
        Frame(30);
        EXPECT_NEAR(transform->localEulerAngles().z, c.halfWay, 1e-3f);
        // Lets the tween end before the next case sets its own start angle.
        Frame(30);
    }
}

TEST_F(TweenTiming, ScaleAndWorldMoveUnderAParent) {
    auto* child = engine::GameObject::Create("Child", transform)->transform();
    transform->SetLocalPosition({5, 0, 0});
    engine::DOScale(child, 2.0f, 1);
    engine::DOMove(child, {0, 3, 0}, 1);
    Frame(60);
    EXPECT_EQ(child->localScale(), (Vec3{2, 2, 2}));
    EXPECT_NEAR(child->position().y, 3, 1e-5f);
    // World x of 0 under a parent at x = 5 is a local x of -5.
    EXPECT_NEAR(child->localPosition().x, -5, 1e-5f);
}

TEST_F(TweenTiming, PathMovesAtAnEvenSpeedAlongItsSegments) {
    transform->SetLocalPosition({});
    // The path from the origin is 3 + 1 = 4 units long in 4 s, so one unit a second. After 3.5 s
    // the object is past the corner at x = 3 and half way up the second segment.
    engine::DOLocalPath(transform, {{3, 0, 0}, {3, 1, 0}}, 4).SetEase(Ease::Linear);
    Frame(60);
    EXPECT_NEAR(X(), 1, 1e-4f);
    Frame(150);
    EXPECT_NEAR(X(), 3, 1e-4f);
    EXPECT_NEAR(transform->localPosition().y, 0.5f, 1e-4f);
    Frame(30);
    EXPECT_EQ(transform->localPosition(), (Vec3{3, 1, 0}));
}

TEST_F(TweenTiming, TargetTweensWorkThroughTheirInterfaces) {
    auto* graphic = object->AddComponent<FakeGraphic>();
    graphic->color = {1, 0, 0, 1};
    engine::DOFade(graphic, 0, 1).SetEase(Ease::Linear);
    engine::DOFillAmount(graphic, 1, 1).SetEase(Ease::Linear);
    engine::DOAnchorPos(graphic, {10, -10}, 1).SetEase(Ease::Linear);
    Frame(30);
    // Fading changes alpha only; the red stays as it was.
    EXPECT_EQ(graphic->color, (engine::Color{1, 0, 0, 0.5f}));
    EXPECT_FLOAT_EQ(graphic->fill, 0.5f);
    EXPECT_EQ(graphic->anchored, (engine::Vec2{5, -5}));
    // The first three tweens are only half done; left alive, the fade would go on writing the
    // colour alongside DOColor.
    engine::KillTweensOf(graphic);
    engine::DOColor(graphic, {0, 0, 1, 1}, 0.5f).SetEase(Ease::Linear);
    Frame(30);
    EXPECT_EQ(graphic->color, (engine::Color{0, 0, 1, 1}));
}

TEST_F(TweenTiming, GetterSetterTweenDiesWithItsTarget) {
    auto* graphic = object->AddComponent<FakeGraphic>();
    float value = 0;
    int updates = 0;
    auto tween = engine::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1)
                     .SetTarget(graphic)
                     .OnUpdate([&] { ++updates; });
    Frame(10);
    EXPECT_EQ(updates, 10);
    engine.Destroy(graphic);
    Frame(10);
    EXPECT_EQ(updates, 11);  // the frame of the destruction still ran
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTiming, StaleHandleNeverReachesATweenInItsReusedSlot) {
    auto first = engine::DOLocalMoveX(transform, 10, 1);
    first.Kill();
    // Gives the killed tween's slot a frame to become free, so that the second tween can take it.
    Frame(1);
    auto second = engine::DOLocalMoveX(transform, 10, 1).SetEase(Ease::Linear);
    // If these reached the second tween, the delay or the pause would hold x at 0 instead of
    // letting it get to 5.
    first.SetDelay(5).Pause();
    Frame(30);
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(second.IsPlaying());
    EXPECT_NEAR(X(), 5, 1e-4f);
}

TEST_F(TweenTiming, ZeroDurationAppliesTheEndInTheNextStep) {
    engine::DOLocalMove(transform, {0, 1, 0}, 0).OnComplete(Mark("complete"));
    Frame(1);
    EXPECT_EQ(transform->localPosition(), (Vec3{0, 1, 0}));
    // Even with no duration the tween waits for a step, so a callback attached after creation is
    // still heard.
    EXPECT_EQ(events, (std::vector<std::string>{"complete@1"}));
}

}  // namespace
}  // namespace testing_tween
