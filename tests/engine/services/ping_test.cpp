/*
 * Checks Ping, an ICMP echo request, against the loopback address, with text that is no IPv4
 * address, and through the PingFacility lookup. A request starts in its constructor and is then
 * driven by Poll until IsDone; until then Time gives -1. Where no socket is allowed, Kind is None
 * and the loopback tests skip.
 */
#include "engine/services/ping.h"

#include "engine/core/engine.h"

#include "log_capture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

using engine::Ping;

// Polls until the reply is in, for at most about two seconds.
void PollUntilDone(Ping& ping) {
    // The steady clock is not moved by changes of the system time. The loop may also end without a
    // reply, so callers check IsDone themselves.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!ping.IsDone() && std::chrono::steady_clock::now() < deadline) {
        ping.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

TEST(Ping, LoopbackEchoIsAnswered) {
    Ping ping("127.0.0.1");
    if (ping.Kind() == Ping::SocketKind::None)
        GTEST_SKIP() << "no echo could be sent: neither an ICMP datagram nor a raw socket is allowed here";
    EXPECT_FALSE(ping.IsDone());
    EXPECT_EQ(ping.Time(), -1);

    PollUntilDone(ping);
    ASSERT_TRUE(ping.IsDone());
    EXPECT_GE(ping.Time(), 0);
    ping.Poll();  // polling after the reply changes nothing
    EXPECT_TRUE(ping.IsDone());
}

TEST(Ping, ConcurrentRequestsEachGetTheirReply) {
    // On raw sockets every request sees every reply; each must wait for its own.
    Ping first("127.0.0.1");
    Ping second("127.0.0.1");
    if (first.Kind() == Ping::SocketKind::None) GTEST_SKIP() << "no ICMP socket may be opened here";
    // The later request is polled first, so simply taking the first reply to arrive would not do.
    PollUntilDone(second);
    PollUntilDone(first);
    EXPECT_TRUE(first.IsDone());
    EXPECT_TRUE(second.IsDone());
}

TEST(Ping, TextThatIsNoIPv4AddressNeverCompletes) {
    engine::test::LogCapture log;
    const std::vector<std::string> addresses{"", "256.0.0.1", "1.2.3", "localhost", "::1", "127.0.0.1; true"};
    for (const auto& address : addresses) {
        Ping ping(address);
        for (int i = 0; i < 3; ++i) ping.Poll();
        EXPECT_EQ(ping.Kind(), Ping::SocketKind::None) << address;
        EXPECT_FALSE(ping.IsDone()) << address;
        EXPECT_EQ(ping.Time(), -1) << address;
    }
    // One warning per address: the repeated polls add none.
    EXPECT_EQ(log.Lines(engine::LogLevel::Warning).size(), addresses.size());
}

TEST(PingFacility, TheProvidedOneElseSockets) {
    struct Silent final : engine::IPingFacility {
        std::unique_ptr<engine::IPingRequest> Send(const std::string&) override { return nullptr; }
    } silent;
    engine::Engine engine;
    engine.services().Provide<engine::IPingFacility>(silent);
    EXPECT_EQ(&engine::PingFacility(), &silent);
    // Once the provided facility is withdrawn, the lookup falls back to one whose Send creates a
    // Ping, which the cast below confirms.
    engine.services().Withdraw<engine::IPingFacility>(silent);
    auto request = engine::PingFacility().Send("127.0.0.1");
    EXPECT_NE(dynamic_cast<Ping*>(request.get()), nullptr);
}

}  // namespace
