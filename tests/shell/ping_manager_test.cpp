/*
 * Runs PingManager against a fake ping facility in simulated time and checks its send rhythm, its
 * timeout and its end after an exception. A test sets how the fake behaves, starts the probe and
 * steps frames at 60 per second. It then reads the recorded send times and IsConnected.
 */
#include "shell_world.h"

using namespace shell;

namespace {

struct Probe : shell_test::ShellWorld {
    void RunSeconds(double seconds) { Frame(static_cast<int>(seconds * 60 + 0.5)); }
    std::vector<double> Gaps() const {
        std::vector<double> gaps;
        for (std::size_t i = 1; i < ping.sendTimes.size(); ++i) gaps.push_back(ping.sendTimes[i] - ping.sendTimes[i - 1]);
        return gaps;
    }
};

TEST_F(Probe, RepeatsEveryTwentySecondsWithoutAReplyAndEverySixtyWithOne) {
    struct Case {
        bool answers;
        double period;
        double runFor;
    };
    // Both runs last one second past three periods: sends at 0, 20, 40 and 60 s fit in 61 s, and
    // sends at 0, 60, 120 and 180 s fit in 181 s, hence four each.
    for (Case c : {Case{false, 20.0, 61.0}, Case{true, 60.0, 181.0}}) {
        SCOPED_TRACE(c.answers ? "answers" : "silent");
        engine::Engine world;  // a run of its own: the probe ends with it
        world.services().Provide<engine::IPingFacility>(ping);
        ping.answers = c.answers;
        ping.sendTimes.clear();
        PingManager::StartPing();
        world.RunFrames(static_cast<int>(c.runFor * 60), kStep);
        ASSERT_EQ(ping.sendTimes.size(), 4u);
        for (double gap : Gaps()) {
            EXPECT_GT(gap, c.period - 0.02);
            EXPECT_LT(gap, c.period + 0.1);
        }
        EXPECT_EQ(PingManager::IsConnected(), c.answers);
        EXPECT_EQ(ping.addresses.back(), engine::DefaultPingAddress());
    }
}

TEST_F(Probe, GoesOfflineOnlyAfterTheTimeoutAndStartsOnce) {
    ping.answers = true;
    PingManager::StartPing();
    ASSERT_TRUE(PingManager::IsConnected());
    ping.answers = false;
    RunSeconds(60.5);
    PingManager::StartPing();  // a second start changes nothing
    ASSERT_EQ(ping.sendTimes.size(), 2u);
    // The second ping left at about 60 s, so this stops roughly 1 s before its timeout and the
    // next step ends about 0.5 s after it.
    RunSeconds(PingManager::Timeout - 1.5);
    EXPECT_TRUE(PingManager::IsConnected());
    RunSeconds(1.5);
    EXPECT_FALSE(PingManager::IsConnected());
    EXPECT_EQ(ping.sendTimes.size(), 2u);
}

TEST_F(Probe, AnExceptionEndsTheProbeForGood) {
    ping.throws = true;
    PingManager::StartPing();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("no network stack"), std::string::npos);
    ping.throws = false;
    PingManager::StartPing();
    RunSeconds(30);
    // The probe still counts as started after the throw, and the second StartPing sends nothing
    // although the facility works again.
    EXPECT_TRUE(PingManager::Current()->isStarted);
    EXPECT_TRUE(ping.sendTimes.empty());
}

}  // namespace
