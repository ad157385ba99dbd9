// Numbers from data into typed fields: what the type cannot hold is an error and the field keeps
// its value (no conversion with undefined behaviour).
#include <gtest/gtest.h>

#include <climits>

#include "engine/core/reflection.h"
#include "engine/core/reflection_json.h"

namespace {

template <typename T>
bool ReadInto(T& field, const char* json) {
    engine::StandaloneReadContext ctx;
    engine::Serializer<T>::Read(field, engine::Json::parse(json), ctx);
    return ctx.ErrorCount() == 0;
}

TEST(NumberFields, OutOfRangeOrFractionalNumbersKeepTheField) {
    const struct {
        const char* json;
        bool ok;
        int expected;
    } ints[] = {
        {"2147483647", true, INT_MAX}, {"-2147483648", true, INT_MIN}, {"3e9", false, 7},
        {"-3e9", false, 7},            {"2147483648", false, 7},       {"1099511627776", false, 7},
        {"1.5", false, 7},             {"\"3\"", false, 7},            {"1e300", false, 7},
    };
    for (const auto& c : ints) {
        SCOPED_TRACE(c.json);
        int field = 7;
        EXPECT_EQ(ReadInto(field, c.json), c.ok);
        EXPECT_EQ(field, c.expected);
    }
    float f = 0.5f;
    EXPECT_FALSE(ReadInto(f, "1e39"));
    EXPECT_EQ(f, 0.5f);
    EXPECT_TRUE(ReadInto(f, "-2.25"));
    EXPECT_EQ(f, -2.25f);
    unsigned u = 3;
    EXPECT_FALSE(ReadInto(u, "-1"));
    EXPECT_EQ(u, 3u);
}

}  // namespace
