/*
 * Checks the text that Format and FormatValue produce, number by number, against fixed
 * expectations. The first table covers valid patterns: rounding, grouping, padding, default forms
 * and alignment. The second covers faulty ones, where the text must survive and the log must say
 * why. Both tables call Format while they are being initialised, so anything that affects those
 * calls has to be set up before the table.
 */
#include "engine/core/Format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The result is held as a std::string so that EXPECT_EQ compares characters; two plain char
// pointers would be compared by address.
struct Case {
    std::string got;
    const char* want;
};

TEST(Format, MatchesTheOriginalRuntime) {
    const std::string name = "Gold";
    // Default forms keep 7 significant digits for a float and 15 for a double, so 0.1 + 0.2 prints
    // as 0.3. Padding with D counts digits without the sign: -5 becomes -005. Alignment counts
    // characters and not bytes: two Chinese characters in a field of 4 get two spaces. The
    // smallest 64-bit integer is included because its magnitude does not fit the signed type.
    const Case cases[] = {
        // Whole numbers round half away from zero.
        {Format("{0:F0}", 0.5), "1"},
        {Format("{0:F0}", 1.5), "2"},
        {Format("{0:F0}", 2.5), "3"},
        {Format("{0:F0}", -2.5), "-3"},
        {Format("{0:F0}", 999.4f), "999"},
        {Format("{0:F0}", 999.5f), "1000"},
        {Format("{0:F0}", -0.4), "0"},
        {Format("{0:F0}%", 0.456f * 100.0f), "46%"},
        {Format("{0:F0}", 2147483648.0f), "2147484000"},  // a float keeps only 7 digits
        {Format("{0:F0}", 2147483648.0), "2147483648"},
        // 2.675 is 2.67499999... in binary; the 15-digit step first makes it 2.675, printf would say 2.67.
        {Format("{0:F2}", 2.675), "2.68"},
        {Format("{0:F2}", 1.005), "1.01"},
        {Format("{0:F1}", 0.05f), "0.1"},
        {Format("{0:F3}", 7), "7.000"},
        {Format("{0:F}", 1.0), "1.00"},
        // Grouping.
        {Format("{0:N0}", 1234567), "1,234,567"},
        {Format("{0:N0}", -1234567), "-1,234,567"},
        {Format("{0:N0}", 9999.4), "9,999"},
        {Format("{0:N0}", 999), "999"},
        {Format("{0:N2}", -1234.565), "-1,234.57"},
        {Format("{0:N0}", std::numeric_limits<std::int64_t>::min()), "-9,223,372,036,854,775,808"},
        {Format("{0:N0}", std::numeric_limits<std::uint64_t>::max()), "18,446,744,073,709,551,615"},
        // Zero padding and percent.
        {Format("_Refit/Refit_{0}_{1:D3}", "12", 7), "_Refit/Refit_12_007"},
        {Format("{0:D3}", 1234), "1234"},
        {Format("{0:D3}", -5), "-005"},
        {Format("{0:D2}:{1:D2}", 4, 0), "04:00"},
        {Format("{0:P0}", 0.456), "46%"},
        {Format("{0:P1}", 12.3456), "1,234.6%"},
        // Default forms.
        {Format("{0}", 1.5f), "1.5"},
        {Format("{0}", 3.0f), "3"},
        {Format("{0}", 0.1f), "0.1"},
        {Format("{0}", 0.3f + 0.6f), "0.9"},  // 0.90000004 needs 8 digits: cut to 7
        {Format("{0}", -0.0f), "0"},
        {Format("{0}", 1234567.0f), "1234567"},
        {Format("{0}", 1e7f), "1E+07"},
        {Format("{0}", 0.0001f), "0.0001"},
        {Format("{0}", 0.00001f), "1E-05"},
        {Format("{0}", 0.1 + 0.2), "0.3"},
        {Format("{0}", 1.0 / 3.0), "0.333333333333333"},
        {Format("{0}", std::numeric_limits<double>::quiet_NaN()), "NaN"},
        {Format("{0:F2}", -std::numeric_limits<float>::infinity()), "-Infinity"},
        {Format("{0:G3}", 1234567), "1.23E+06"},
        {Format("{0}", std::int8_t{-5}), "-5"},
        {Format("{0}{1}{2}", true, 'x', name), "TruexGold"},
        {Format("{0:F2}", name), "Gold"},  // texts ignore a number format
        // Placeholders: reuse, order, alignment, escapes.
        {Format("{1} {0} {1}", "a", "b"), "b a b"},
        {Format("[{0,5}] [{0,-5}] [{1,6:F1}]", "ab", 2.25), "[   ab] [ab   ] [   2.3]"},
        {Format("[{0,4}]", "车辆"), "[  车辆]"},
        {Format("{{{0}}} }}{{", 5), "{5} }{"},
        {Format("<color=#C0FF00>(+{0:F0})</color>", 12.5f), "<color=#C0FF00>(+13)</color>"},
        {Format("no placeholders"), "no placeholders"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(Format, FaultsKeepTheTextAndLog) {
    LogCapture log;
    logging::SetEcho(false);
    // A placeholder that cannot be filled stays as written, while the good ones around it are
    // still replaced. An unknown format letter gives the default form, and D3 on 2.5 rounds to 3
    // before padding.
    const Case cases[] = {
        {Format("{0} and {2}", 1, 2), "1 and {2}"},
        {Format("{3:F0}%"), "{3:F0}%"},
        {Format("{x} {0", 1), "{x} {0"},
        {Format("a } b", 1), "a } b"},
        {Format("{0:Q5}", 1.5f), "1.5"},
        {Format("{0:D3}", 2.5), "003"},
    };
    // Echo returns before any expectation runs, so that only the deliberate faults are kept quiet.
    logging::SetEcho(true);
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
    EXPECT_TRUE(log.Contains("no argument 2"));
    EXPECT_TRUE(log.Contains("no argument 3"));
    EXPECT_EQ(log.Count("malformed placeholder"), 2);
    EXPECT_EQ(log.Count("lone '}'"), 1);
    EXPECT_TRUE(log.Contains("\"Q5\""));
    // The checks above name six messages: two missing arguments, two malformed placeholders, one
    // lone brace and one unknown format. D3 on a fraction is the case left over.
    EXPECT_EQ(log.Lines().size(), 7u);
}

TEST(Format, FormatValueMatchesThePlaceholder) {
    // With no format given, the float is cut to 7 digits: 12345.678 becomes 12345.68.
    EXPECT_EQ(FormatValue(12345.678f), "12345.68");
    EXPECT_EQ(FormatValue(12345.678f, "N1"), "12,345.7");
    EXPECT_EQ(FormatValue(std::string("x"), "D3"), "x");
}

}  // namespace
}  // namespace engine
