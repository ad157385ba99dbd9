#include <gtest/gtest.h>

#include "engine/services/log_capture.h"
#include "engine/tween/sequence.h"
#include "tween_fixture.h"

namespace testing_tween {
namespace {

using engine::Ease;
using engine::LoopType;

struct Sequences : TweenFixture {
    engine::TweenHandle MoveX(float to, float duration, const std::string& label) {
        return engine::DOLocalMoveX(transform, to, duration).SetEase(Ease::Linear).OnStart(Mark(label + ".start"));
    }
    engine::TweenHandle MoveY(float to, float duration, const std::string& label) {
        return engine::DOLocalMoveY(transform, to, duration).SetEase(Ease::Linear).OnStart(Mark(label + ".start"));
    }
};

TEST_F(Sequences, AppendJoinInsertIntervalAndCallbackKeepTheirPlaces) {
    auto s = engine::NewSequence()
                 .Append(MoveX(1, 0.5f, "a"))
                 .Join(MoveY(1, 0.25f, "b"))
                 .AppendInterval(0.25f)
                 .AppendCallback(Mark("callback"))
                 .Append(MoveX(2, 0.25f, "d"))
                 .Insert(0.25f, MoveY(2, 0.25f, "c"));
    s.OnComplete(Mark("complete"));
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
    Frame(60);
    EXPECT_EQ(events, (std::vector<std::string>{"a.start@1", "b.start@1", "c.start@15", "callback@45", "d.start@45",
                                                 "complete@60"}));
    EXPECT_FLOAT_EQ(X(), 2);
    EXPECT_FLOAT_EQ(transform->localPosition().y, 2);
}

TEST_F(Sequences, ChainedTweensOfOnePropertyReadTheirStartWhenReached) {
    // The button press: 0.8, then 1.2, then back to 1, 0.1 s each.
    auto s = engine::NewSequence()
                 .Append(engine::DOScale(transform, 0.8f, 0.1f))
                 .Append(engine::DOScale(transform, 1.2f, 0.1f))
                 .Append(engine::DOScale(transform, 1.0f, 0.1f));
    Frame(6);
    EXPECT_NEAR(transform->localScale().x, 0.8f, 1e-5f);
    Frame(3);
    EXPECT_GT(transform->localScale().x, 0.8f);
    EXPECT_LT(transform->localScale().x, 1.2f);
    Frame(3);
    EXPECT_NEAR(transform->localScale().x, 1.2f, 1e-5f);
    Frame(6);
    EXPECT_FLOAT_EQ(transform->localScale().x, 1.0f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(Sequences, NestedTweensAreDrivenOnlyByTheirSequence) {
    auto child = MoveX(10, 1, "child");
    auto s = engine::NewSequence().AppendInterval(1).Append(child);
    EXPECT_EQ(manager().ActiveCount(), 1u);
    engine::test::LogCapture log;
    child.Kill();
    child.Pause();
    EXPECT_EQ(log.Lines(engine::LogLevel::Warning).size(), 2u);
    Frame(60);
    EXPECT_NEAR(X(), 0, 1e-4f);  // not stepped on its own
    Frame(30);
    EXPECT_NEAR(X(), 5, 1e-4f);
    EXPECT_TRUE(child.IsActive());
    s.Kill();
    EXPECT_FALSE(child.IsActive());
}

TEST_F(Sequences, RestartLoopsReplayEveryItemAndCallback) {
    int calls = 0;
    auto s = engine::NewSequence()
                 .AppendCallback([&] { ++calls; })
                 .AppendInterval(0.5f)
                 .Append(MoveX(1, 0.25f, "a"))
                 .Append(MoveX(2, 0.25f, "b"));
    s.SetLoops(2, LoopType::Restart).OnComplete(Mark("complete"));
    Frame(60);
    EXPECT_FLOAT_EQ(X(), 2);
    Frame(15);  // a quarter into the second loop: back where the first item starts
    EXPECT_FLOAT_EQ(X(), 0);
    EXPECT_EQ(calls, 2);
    Frame(24);
    EXPECT_NEAR(X(), 0.6f, 1e-4f);
    Frame(21);
    EXPECT_FLOAT_EQ(X(), 2);
    // Start values are read once: each loop replays from 0.
    EXPECT_EQ(events, (std::vector<std::string>{"a.start@30", "b.start@45", "complete@120"}));
}

TEST_F(Sequences, YoyoLoopsPlayTheTimelineBack) {
    auto s = engine::NewSequence().Append(MoveX(1, 0.5f, "a")).Append(MoveX(3, 0.5f, "b"));
    s.SetLoops(2, LoopType::Yoyo);
    Frame(75);  // a quarter into the way back
    EXPECT_NEAR(X(), 2, 1e-4f);
    Frame(30);
    EXPECT_NEAR(X(), 0.5f, 1e-4f);
    Frame(15);
    EXPECT_FLOAT_EQ(X(), 0);
}

TEST_F(Sequences, KillAndCompleteOfTheWhole) {
    auto first = MoveX(1, 0.5f, "a").OnComplete(Mark("a.complete"));
    auto kept = engine::NewSequence().Append(first).AppendCallback(Mark("callback"));
    kept.OnKill(Mark("kill")).OnComplete(Mark("complete"));
    Frame(10);
    kept.Kill();
    Frame(60);
    EXPECT_EQ(events, (std::vector<std::string>{"a.start@1", "kill@10"}));
    EXPECT_FALSE(first.IsActive());

    events.clear();
    auto done = engine::NewSequence().PrependInterval(2).Append(MoveX(5, 0.5f, "b")).AppendCallback(Mark("callback"));
    done.OnComplete(Mark("complete"));
    done.Complete();
    EXPECT_FLOAT_EQ(X(), 5);
    const std::string frame = std::to_string(engine.time().frameCount);
    EXPECT_EQ(events, (std::vector<std::string>{"b.start@" + frame, "callback@" + frame, "complete@" + frame}));
}

TEST_F(Sequences, ItemsCannotBeAddedOnceItStarted) {
    auto s = engine::NewSequence().Append(MoveX(1, 1, "a"));
    Frame(1);
    engine::test::LogCapture log;
    auto late = MoveX(2, 1, "late");
    s.Append(late);
    EXPECT_EQ(log.Lines(engine::LogLevel::Warning).size(), 1u);
    EXPECT_FLOAT_EQ(s.Duration(), 1);
    EXPECT_TRUE(late.IsPlaying());  // still a tween of its own
}

}  // namespace
}  // namespace testing_tween
