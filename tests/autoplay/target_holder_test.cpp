#include <gtest/gtest.h>

#include "autoplay/hold_targets_strategy.h"
#include "grip_fixture.h"

namespace testing_autoplay {
namespace {

using engine::Vec2;
using engine::Vec3;

struct HoldingTargets : GripWorld {
    GripOperation* op = nullptr;

    void Make(const std::vector<Vec3>& spots, const std::string& fields = "") {
        auto roots = Build(GripScene(spots, fields));
        op = roots.at(0)->GetComponent<GripOperation>();
        Frame();
    }
    bool Play(autoplay::OperationStrategy& strategy, double seconds) {
        return Run(static_cast<int>(seconds * 60), [&] { strategy.Play(*op, context); },
                   [&] { return op->IsFinished() && !pointer->IsPressed(); });
    }
};

TEST_F(HoldingTargets, TheWorkingPointNotTheFingerRestsOnEachTargetInTurnThenTheFingerLifts) {
    Make({{0, 0, 0}, {2, 1, 0}, {-2, 2, 0}});
    autoplay::HoldTargetsStrategy strategy;
    // Where the finger was while the working point sat on the first spot.
    std::vector<Vec2> fingerOnFirst;
    const bool ended = Run(600, [&] {
        if (op->done.empty() && autoplay::Within(op->WorkingPoint(), {0, 0, 0}, op->deviations) && pointer->IsPressed())
            fingerOnFirst.push_back(hand.position());
        strategy.Play(*op, context);
    }, [&] { return op->IsFinished() && !pointer->IsPressed(); });
    ASSERT_TRUE(ended) << strategy.Doing();
    EXPECT_EQ(op->done, (std::vector<std::string>{"S0", "S1", "S2"}));
    EXPECT_EQ(presses, 1);
    // The tip sits above the finger on the enlarged tool: the finger stays below the spot, not on it.
    ASSERT_FALSE(fingerOnFirst.empty());
    for (const Vec2 finger : fingerOnFirst) EXPECT_LT(finger.y, Screen({0, 0, 0}).y - 50);
    for (std::size_t i = 1; i < path.size(); ++i) EXPECT_LE(Vec2::Distance(path[i - 1], path[i]), FastestStep()) << i;
    EXPECT_TRUE(strategy.Finished());
    EXPECT_EQ(strategy.Doing(), "waiting for the operation to end");
    EXPECT_EQ(moments, std::vector<std::string>{"tool_at_work"});
}

TEST_F(HoldingTargets, ATargetThatMovesIsFollowed) {
    Make({{0, 0, 0}}, R"(, "workSeconds": 0.5)");
    autoplay::HoldTargetsStrategy strategy;
    engine::Transform* spot = op->spots[0]->transform();
    float t = 0;
    EXPECT_TRUE(Run(600, [&] {
        t += static_cast<float>(context.dt);
        spot->SetPosition({2 * std::sin(t), 0, 0});  // a slow sway, about 2 units a second at most
        strategy.Play(*op, context);
    }, [&] { return op->IsFinished(); })) << strategy.Doing();
}

// Operations that count only a moving working point need a rub; a still one never ends them.
TEST_F(HoldingTargets, RubbingKeepsTheWorkingPointMovingOnTheTarget) {
    struct Case {
        float rubReach;
        bool ends;
    };
    for (const Case c : {Case{0, false}, Case{0.2f, true}}) {
        SCOPED_TRACE(c.rubReach);
        Make({{1, 1, 0}}, R"(, "workSeconds": 0.5, "rubDistance": 0.02)");
        autoplay::HoldTargetsStrategy strategy({c.rubReach});
        EXPECT_EQ(Play(strategy, 6), c.ends) << strategy.Doing();
        if (!c.ends) {
            EXPECT_NE(strategy.Doing().find("holding the working point on the next of 1 target(s)"), std::string::npos)
                << strategy.Doing();
        }
        op->gameObject()->SetActive(false);
        hand.Release();
        Frame();
    }
}

// What ends the player's part: the operation's end, its targets, or a test of its own for an
// operation whose progress never moves. Once reached the finger lifts and the report names the wait.
TEST_F(HoldingTargets, TheFinishDecidesWhenTheFingerStopsAndWhatItWaitsFor) {
    Make({{0, 0, 0}, {2, 0, 0}}, R"(, "workSeconds": 100)");
    bool decorated = false;
    autoplay::HoldTargetsStrategy strategy(
        {0, autoplay::Finish([&](const office::ToothOperation&) { return decorated; }, "every tooth to be decorated")});
    // Reached while the pressed tool is still coming into the hand.
    ASSERT_TRUE(Run(90, [&] { strategy.Play(*op, context); }, [&] { return hand.isDown(); }));
    decorated = true;
    Run(2, [&] { strategy.Play(*op, context); });
    EXPECT_FALSE(pointer->IsPressed());
    EXPECT_TRUE(strategy.Finished());
    EXPECT_EQ(strategy.Doing(), "waiting for every tooth to be decorated");
    Run(60, [&] { strategy.Play(*op, context); });
    // A tooth undecorated again (an operation started again): the finger takes the tool anew.
    decorated = false;
    Run(90, [&] { strategy.Play(*op, context); });
    EXPECT_TRUE(pointer->IsPressed());
    EXPECT_FALSE(strategy.Finished());
    EXPECT_EQ(presses, 2);

    // The others, on the same operation: not ended, targets left, no driver in this world.
    EXPECT_FALSE(autoplay::Finish::OperationEnded().Reached(*op));
    EXPECT_FALSE(autoplay::Finish::NoTargetsLeft().Reached(*op));
    EXPECT_TRUE(autoplay::Finish::DriverMovedOn().Reached(*op));
    const autoplay::Finish either = autoplay::Finish::OperationEnded().Or(autoplay::Finish::DriverMovedOn());
    EXPECT_TRUE(either.Reached(*op));
    EXPECT_EQ(either.waitingFor(), "the operation to end");
    op->EndMechanic(0);
    EXPECT_TRUE(autoplay::Finish::OperationEnded().Reached(*op));
}

}  // namespace
}  // namespace testing_autoplay
