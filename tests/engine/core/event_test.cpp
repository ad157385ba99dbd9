// Events and their connections: a listener is called while its connection lives, in the order of
// connecting, and either side may go first.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"

using engine::Connection;
using engine::Event;

namespace {

TEST(Event, CallsListenersInOrderWhileTheirConnectionsLive) {
    Event<int> event;
    std::vector<std::string> calls;
    event.Subscribe([&](int v) { calls.push_back("life " + std::to_string(v)); });
    {
        Connection a = event.Connect([&](int v) { calls.push_back("a " + std::to_string(v)); });
        Connection b = event.Connect([&](int v) { calls.push_back("b " + std::to_string(v)); });
        EXPECT_TRUE(a.Connected());
        event.Raise(1);
        b.Disconnect();
        EXPECT_FALSE(b.Connected());
        event.Raise(2);
    }
    event.Raise(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"life 1", "a 1", "b 1", "life 2", "a 2", "life 3"}));
    EXPECT_EQ(event.Count(), 1u);
}

TEST(Event, AConnectionOutlivesItsEvent) {
    int calls = 0;
    Connection connection;
    {
        auto event = std::make_unique<Event<>>();
        connection = event->Connect([&] { ++calls; });
        event->Raise();
    }
    EXPECT_FALSE(connection.Connected());
    connection.Disconnect();  // and again when it dies: nothing to reach
    EXPECT_EQ(calls, 1);
}

TEST(Event, AMovedConnectionKeepsItsListener) {
    Event<> event;
    int first = 0, second = 0;
    Connection moved;
    {
        Connection original = event.Connect([&] { ++first; });
        moved = std::move(original);
        EXPECT_FALSE(original.Connected());
    }  // the emptied original dies without cutting the listener
    event.Raise();
    EXPECT_EQ(first, 1);

    Connection other = event.Connect([&] { ++second; });
    moved = std::move(other);  // assigning over a live connection cuts its listener
    event.Raise();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(event.Count(), 1u);

    Event<> taken = std::move(event);  // the listeners go with the event
    EXPECT_TRUE(moved.Connected());
    taken.Raise();
    EXPECT_EQ(second, 2);
    moved.Disconnect();
    EXPECT_TRUE(taken.Empty());
}

TEST(Event, DisconnectingDuringARaise) {
    Event<> event;
    std::vector<std::string> calls;
    Connection self, later, added;
    self = event.Connect([&] {
        calls.push_back("self");
        self.Disconnect();
        later.Disconnect();  // not called in this raise any more
        added = event.Connect([&] { calls.push_back("added"); });  // hears the next raise
    });
    Connection after = event.Connect([&] { calls.push_back("after"); });
    later = event.Connect([&] { calls.push_back("later"); });
    event.Raise();
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "after", "after", "added"}));
}

TEST(Event, AListenerMayDestroyItsOwnConnection) {
    Event<> event;
    int calls = 0;
    auto owner = std::make_unique<Connection>();
    *owner = event.Connect([&] {
        ++calls;
        owner.reset();  // the handler runs on to its end
    });
    Connection next = event.Connect([&] { ++calls; });
    event.Raise();
    event.Raise();
    EXPECT_EQ(calls, 3);
}

}  // namespace
