/*
 * Runs tables of text through the number parsers, each row giving the input, whether it should be
 * accepted and the expected value. Rows go through both forms: the Try call, which reports success
 * and writes to its argument, and the plain call, which returns 0 for text it refuses. The 64-bit
 * and double limits are checked after the tables.
 */
#include "engine/core/Parse.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace engine {
namespace {

TEST(Parse, Integers) {
    struct Case {
        const char* text;
        bool ok;
        std::int64_t value;
    };
    const Case cases[] = {
        {"42", true, 42},
        {" \t-17\r\n", true, -17},
        {"+8", true, 8},
        {"-0", true, 0},
        {"2147483647", true, 2147483647},
        {"2147483648", false, 0},
        {"1.0", false, 0},
        {"1e3", false, 0},
        {"1,000", false, 0},
        {"", false, 0},
        {"  ", false, 0},
        {"+-1", false, 0},
        {"12abc", false, 0},
        {"0x10", false, 0},
    };
    for (const auto& c : cases) {
        // A sentinel that no row parses to, so a refused text also proves that the argument was
        // left untouched.
        int value = -99;
        EXPECT_EQ(TryParseInt(c.text, value), c.ok) << c.text;
        EXPECT_EQ(value, c.ok ? c.value : -99) << c.text;
        EXPECT_EQ(ParseInt(c.text), c.value) << c.text;
    }
    EXPECT_EQ(ParseInt64("9223372036854775807"), INT64_MAX);
    // One past the largest value is refused and gives 0; it is not clamped to INT64_MAX.
    EXPECT_EQ(ParseInt64("9223372036854775808"), 0);
}

TEST(Parse, Floats) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    // A comma may group digits before the point, so 1,234.5 reads as 1234.5, but it may not lead
    // the number or follow the point. 1e39 is beyond float and is refused, while 1e-60 underflows
    // to 0 and still counts as a success.
    const Case cases[] = {
        {"1.5", true, 1.5},  {" -0.25 ", true, -0.25}, {"+3", true, 3},        {".5", true, 0.5},
        {"5.", true, 5},     {"1e3", true, 1000},      {"2.5E-1", true, 0.25}, {"1,234.5", true, 1234.5},
        {"1.2,3", false, 0}, {",5", false, 0},         {"1e39", false, 0},     {"1e-60", true, 0},
        {"NaN", false, 0},   {"Infinity", false, 0},   {"inf", false, 0},      {"0x1p3", false, 0},
        {"1.5f", false, 0},  {"", false, 0},           {"-", false, 0},        {"1e", false, 0},
    };
    for (const auto& c : cases) {
        float value = -99.0f;
        EXPECT_EQ(TryParseFloat(c.text, value), c.ok) << c.text;
        EXPECT_EQ(value, c.ok ? static_cast<float>(c.value) : -99.0f) << c.text;
        EXPECT_EQ(ParseFloat(c.text), static_cast<float>(c.value)) << c.text;
    }
    EXPECT_EQ(ParseDouble("0.1"), 0.1);
    // The value refused as a float above fits a double, so the range check depends on the target
    // type.
    EXPECT_EQ(ParseDouble("1e39"), 1e39);
    EXPECT_EQ(ParseDouble("1e400"), 0.0);
}

}  // namespace
}  // namespace engine
