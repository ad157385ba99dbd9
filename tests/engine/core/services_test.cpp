#include "engine/core/engine.h"

#include <gtest/gtest.h>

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
        e.services().Provide(first);
    }
    engine::Engine next;
    EXPECT_EQ(engine::FindService<Counter>(), nullptr);
}

}  // namespace
