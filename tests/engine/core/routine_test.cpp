#include "engine/core/core_fixture.h"

using namespace engine;

namespace {

struct Routines : testing_core::EngineFixture {
    Behaviour* owner = GameObject::Create("Owner")->AddComponent<Behaviour>();
};

TEST_F(Routines, WaitsResumeInTheirPhaseOfTheFrame) {
    std::vector<std::string> log;
    auto waitSeconds = [&]() -> Routine {
        co_await WaitSeconds(0.5);
        log.push_back("seconds@" + std::to_string(Time::Get().frameCount));
    };
    auto endOfFrame = [&]() -> Routine {
        co_await EndOfFrame();
        log.push_back("end@" + std::to_string(Time::Get().frameCount));
    };
    owner->StartRoutine(waitSeconds());
    owner->StartRoutine(endOfFrame());
    Frame(1);
    EXPECT_EQ(log, (std::vector<std::string>{"end@1"}));
    Frame(28);
    EXPECT_EQ(log.size(), 1u);
    Frame(1);  // game time reaches 0.5 s in frame 30
    EXPECT_EQ(log.back(), "seconds@30");
}

TEST_F(Routines, AwaitingAChildRunsItAndGoesOnWhenItEnds) {
    std::vector<int> order;
    auto child = [&]() -> Routine {
        order.push_back(1);
        co_await NextFrame();
        order.push_back(2);
    };
    auto parent = [&]() -> Routine {
        order.push_back(0);
        co_await child();
        order.push_back(3);
        co_await child();  // a second one
        order.push_back(4);
    };
    RoutineHandle h = owner->StartRoutine(parent());
    EXPECT_EQ(order, (std::vector<int>{0, 1}));
    Frame();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 1}));
    Frame();
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(order.back(), 4);
}

TEST_F(Routines, StoppingAWaitedRoutineReleasesItsWaiterAndStopFromInsideIsSafe) {
    // Coroutine lambdas are kept in locals: their captures must outlive the routine.
    bool waiterDone = false;
    auto forever = []() -> Routine {
        for (;;) co_await NextFrame();
    };
    auto waiter = [&](RoutineHandle t) -> Routine {
        co_await t;
        waiterDone = true;
    };
    RoutineHandle target = owner->StartRoutine(forever());
    owner->StartRoutine(waiter(target));
    Frame();
    EXPECT_FALSE(waiterDone);
    target.Stop();
    EXPECT_TRUE(waiterDone);

    int after = 0;
    RoutineHandle self;
    auto stopsItself = [&]() -> Routine {
        co_await NextFrame();
        self.Stop();
        co_await NextFrame();
        ++after;
    };
    self = owner->StartRoutine(stopsItself());
    Frame(3);
    EXPECT_EQ(after, 0);
    EXPECT_FALSE(self.IsRunning());
}

TEST_F(Routines, WaitUntilAndExceptionsPropagate) {
    bool flag = false, done = false;
    auto waits = [&]() -> Routine {
        co_await WaitUntil([&] { return flag; });
        done = true;
    };
    owner->StartRoutine(waits());
    Frame(3);
    EXPECT_FALSE(done);
    flag = true;
    Frame();
    EXPECT_TRUE(done);

    auto throws = []() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("boom");
    };
    owner->StartRoutine(throws());
    EXPECT_THROW(Frame(), std::runtime_error);
}

TEST_F(Routines, ContinuationsRunOnTheRealtimeClockWhateverTheOwnersDo) {
    int steps = 0;
    auto later = [&]() -> Routine {
        co_await WaitRealtime(1.0);
        ++steps;
    };
    StartContinuation(later());
    owner->gameObject()->SetActive(false);
    Frame(59);
    EXPECT_EQ(steps, 0);
    Frame(2);
    EXPECT_EQ(steps, 1);
}

}  // namespace
