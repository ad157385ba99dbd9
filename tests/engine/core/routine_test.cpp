/*
 * Runs coroutines on a Behaviour and checks in which frame, and in what order, each one resumes.
 * Starting a routine runs its body at once up to the first wait; after that Frame moves the clock
 * on by 1/60 s and resumes the routines whose wait is over. The bodies write to local logs, often
 * stamped with the frame count, and the tests compare those logs with the expected order. Captured
 * locals are held by reference, so they have to live as long as the routine can still resume.
 */
#include "engine/core/core_fixture.h"

using namespace engine;

namespace {

struct Routines : testing_core::EngineFixture {
    // Member initializers run after the base fixture's constructor, so the object is created with
    // the fixture already set up.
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
    // Ends at frame 29, which is 29/60 = 0.483 s and still short of the half second.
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
    // No frame has run yet: both the parent and the awaited child start inside StartRoutine.
    EXPECT_EQ(order, (std::vector<int>{0, 1}));
    Frame();
    // The child's end resumes the parent within the same frame, so 2 is followed by 3 and by the
    // second child's 1. That child then waits for a frame of its own; the pass that started it
    // does not resume it.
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
    // The handle is a by-value parameter, so the coroutine keeps its own copy while it waits.
    auto waiter = [&](RoutineHandle t) -> Routine {
        co_await t;
        waiterDone = true;
    };
    RoutineHandle target = owner->StartRoutine(forever());
    owner->StartRoutine(waiter(target));
    Frame();
    EXPECT_FALSE(waiterDone);
    target.Stop();
    // The waiter goes on inside Stop itself, with no frame in between.
    EXPECT_TRUE(waiterDone);

    int after = 0;
    RoutineHandle self;
    auto stopsItself = [&]() -> Routine {
        // This wait lets StartRoutine return and fill in self; without it the body would call Stop
        // on a handle that is still empty.
        co_await NextFrame();
        self.Stop();
        co_await NextFrame();
        ++after;
    };
    self = owner->StartRoutine(stopsItself());
    Frame(3);
    // The body gets no further than the wait after its Stop, though two more frames run.
    EXPECT_EQ(after, 0);
    EXPECT_FALSE(self.IsRunning());
}

TEST_F(Routines, WaitUntilAndWaitWhileResumeTheFrameTheirConditionHolds) {
    bool flag = false;
    std::vector<std::string> log;
    const auto isSet = [&] { return flag; };
    auto until = [&]() -> Routine {
        co_await WaitUntil(isSet);
        log.push_back("until@" + std::to_string(Time::Get().frameCount));
    };
    auto whileSet = [&]() -> Routine {
        co_await WaitWhile(isSet);  // not set yet: goes on at once
        log.push_back("while-at-once");
        co_await NextFrame();
        co_await WaitUntil(isSet);
        co_await WaitWhile(isSet);
        log.push_back("while@" + std::to_string(Time::Get().frameCount));
    };
    owner->StartRoutine(until());
    owner->StartRoutine(whileSet());
    EXPECT_EQ(log, (std::vector<std::string>{"while-at-once"}));
    Frame(3);
    flag = true;
    Frame();  // frame 4
    // Through frames 4 to 6 the flag is set: the second routine passes its WaitUntil in frame 4,
    // then stays in WaitWhile until the flag is cleared for frame 7.
    Frame(2);
    flag = false;
    Frame();  // frame 7
    EXPECT_EQ(log, (std::vector<std::string>{"while-at-once", "until@4", "while@7"}));
}

TEST_F(Routines, FixedStepsRunAtTheirOwnRateBeforeTheFramesTick) {
    // A local type that is not registered, so it reports Behaviour's type as its own.
    struct Ticker : Behaviour {
        const TypeInfo& GetType() const override { return Behaviour::StaticType(); }
        std::vector<std::string>* log = nullptr;
        void Tick() override { log->push_back("tick@" + std::to_string(Time::Get().frameCount)); }
    };
    std::vector<std::string> log;
    int steps = 0;
    auto physics = [&]() -> Routine {
        for (;;) {
            co_await NextFixedStep();
            ++steps;
            log.push_back("fixed@" + std::to_string(Time::Get().frameCount));
        }
    };
    // The pointer has to be set before the first frame, because Tick writes through it unchecked.
    owner->gameObject()->AddComponent<Ticker>()->log = &log;
    owner->StartRoutine(physics());
    Frame(60);  // one second of 1/60 s frames
    // 60 frames of 1/60 s make one second, and 1 / 0.02 = 50. There are fewer steps than frames,
    // so some frames have none.
    EXPECT_EQ(steps, 50) << "0.02 s steps";
    for (std::size_t i = 0; i < log.size(); ++i) {
        // A search limited to position 0 is a starts-with test, so the entries of fixed steps are
        // skipped.
        if (log[i].rfind("tick@", 0) != 0) continue;
        // Dropping the five characters of "tick@" leaves the frame number: "tick@12" gives
        // "fixed@12", which must not appear anywhere after that tick.
        const std::string sameFrame = "fixed@" + log[i].substr(5);
        EXPECT_EQ(std::find(log.begin() + static_cast<std::ptrdiff_t>(i), log.end(), sameFrame), log.end()) << sameFrame;
    }
}

TEST_F(Routines, AThrowingRoutinePropagatesAfterTheOthersOfItsPassResumed) {
    std::vector<std::string> log;
    // The text is taken by value, so it is still there when the routine resumes a frame after the
    // call.
    auto throws = [&](std::string what) -> Routine {
        co_await NextFrame();
        throw std::runtime_error(what);
    };
    auto counts = [&](std::string name) -> Routine {
        for (;;) {
            co_await NextFrame();
            log.push_back(name);
        }
    };
    bool set = false;
    // Harmless until set is true, so the first frame tests throwing bodies and the second a
    // throwing condition.
    const auto badPredicate = [&]() -> bool {
        if (set) throw std::logic_error("bad predicate");
        return false;
    };
    auto waitsOnBadPredicate = [&]() -> Routine { co_await WaitUntil(badPredicate); };
    owner->StartRoutine(counts("before"));
    RoutineHandle first = owner->StartRoutine(throws("first"));
    owner->StartRoutine(throws("second"));
    RoutineHandle predicateWaiter = owner->StartRoutine(waitsOnBadPredicate());
    owner->StartRoutine(counts("after"));
    try {
        Frame();
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
        // Only one exception can leave Frame, and it is that of the routine started earliest.
        EXPECT_STREQ(e.what(), "first");
    }
    // "after" was started behind both throwing routines and still got its turn in this pass.
    EXPECT_EQ(log, (std::vector<std::string>{"before", "after"}));
    ASSERT_EQ(errors.size(), 1u);  // the second one is logged
    EXPECT_NE(errors[0].find("second"), std::string::npos);
    EXPECT_FALSE(first.IsRunning());
    set = true;
    EXPECT_THROW(Frame(), std::logic_error);
    EXPECT_FALSE(predicateWaiter.IsRunning());
    Frame();
    // Three frames ran, two of which threw, and both counters advanced once in each.
    EXPECT_EQ(log, (std::vector<std::string>{"before", "after", "before", "after", "before", "after"}));
}

TEST_F(Routines, ContinuationsRunOnTheRealtimeClockWhateverTheOwnersDo) {
    int steps = 0;
    auto later = [&]() -> Routine {
        co_await WaitRealtime(1.0);
        ++steps;
    };
    // No owner is passed, so switching the owner's object off on the next line cannot hold this
    // routine back.
    StartContinuation(later());
    owner->gameObject()->SetActive(false);
    Frame(59);
    EXPECT_EQ(steps, 0);
    // 59 frames are 0.983 s; two more give 61/60 = 1.017 s, clear of any rounding at exactly one
    // second.
    Frame(2);
    EXPECT_EQ(steps, 1);
}

}  // namespace
