/*
 * Checks that each engine has its own service table, that FindService looks in the current
 * engine's table, and that withdrawing removes only the provider that is registered there.
 */
#include "engine/core/engine.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Counter {
    int value = 0;
};

TEST(Services, FoundThroughTheirOwnEngineOnlyAndWithdrawnByTheirProvider) {
    Counter first, second;
    {
        engine::Engine e;
        EXPECT_EQ(engine::FindService<Counter>(), nullptr);
        e.services().Provide(first);
        EXPECT_EQ(engine::FindService<Counter>(), &first);
        e.services().Provide(second);
        e.services().Withdraw(first);  // a stale provider leaves the newer one
        EXPECT_EQ(e.services().Find<Counter>(), &second);
        e.services().Withdraw(second);
        EXPECT_EQ(e.services().Find<Counter>(), nullptr);
        // Left registered when the engine ends, so the null lookup in the next engine shows that
        // nothing carries over.
        e.services().Provide(first);
    }
    engine::Engine next;
    EXPECT_EQ(engine::FindService<Counter>(), nullptr);
}

TEST(Services, AnEntryWithdrawsItsServiceFromTheTableItWasProvidedTo) {
    Counter counter;
    engine::Engine first;
    // Held by pointer so that it can be destroyed while the second engine is current.
    auto entry = std::make_unique<engine::ServiceEntry<Counter>>();
    entry->Provide(counter);
    {
        engine::Engine second;  // current while the entry dies: the first table is the one cleared
        EXPECT_EQ(engine::FindService<Counter>(), nullptr);
        entry.reset();
    }
    EXPECT_EQ(first.services().Find<Counter>(), nullptr);

    engine::ServiceEntry<Counter> again;
    again.Provide(counter);
    again.Withdraw();
    EXPECT_EQ(engine::FindService<Counter>(), nullptr);
}

}  // namespace
