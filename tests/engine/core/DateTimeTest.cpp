/*
 * Pins down the calendar, span, text and clock behaviour that callers of the date types depend on.
 * Dates and spans are compared as exact tick counts, at 10,000,000 ticks to the second, so a
 * rounding slip of one tick fails a test. Results that leave the supported range, and texts that
 * cannot be read, must give a defined value and a log line. The last test drives a settable clock
 * and then binds it behind the global one, which has to be unbound again before the local clock
 * goes out of scope.
 */
#include "engine/core/DateTime.h"

#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/Log.h"

namespace engine {

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DateTime. ToString stops at whole seconds; without the leftover ticks, two dates differing by a
// fraction would print alike in a failure.
void PrintTo(const DateTime& d, std::ostream* os) {
    *os << d.ToString() << " +" << d.Ticks() % 10'000'000;
}
void PrintTo(const TimeSpan& s, std::ostream* os) {
    *os << s.ToString();
}

namespace {

TEST(DateTime, CalendarParts) {
    const DateTime d(2024, 2, 29, 13, 45, 30);
    EXPECT_EQ(d.Year(), 2024);
    EXPECT_EQ(d.Month(), 2);
    EXPECT_EQ(d.Day(), 29);
    EXPECT_EQ(d.Hour(), 13);
    EXPECT_EQ(d.Minute(), 45);
    EXPECT_EQ(d.Second(), 30);
    EXPECT_EQ(d.DayOfWeek(), DayOfWeek::Thursday);
    // 31 days of January plus 29 of February.
    EXPECT_EQ(d.DayOfYear(), 60);
    EXPECT_EQ(DateTime(2023, 12, 31).DayOfYear(), 365);
    EXPECT_EQ(DateTime(2000, 12, 31).DayOfYear(), 366);
    EXPECT_EQ(d.Date(), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    // The largest date is the last tick of its second: 9,999,999 ticks past 23:59:59, one more
    // would be the next second.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59).AddTicks(9'999'999), DateTime::MaxValue());
    EXPECT_EQ(DateTime(1, 1, 1).DayOfWeek(), DayOfWeek::Monday);
    EXPECT_EQ(DateTime().Ticks(), 0);
}

TEST(DateTime, Arithmetic) {
    const DateTime leap(2024, 2, 29, 8, 0, 0);
    // A day the target month lacks is cut to that month's last day instead of spilling into the
    // next: 29 February becomes 28 February in 2025, but stays the 29th in 2028.
    EXPECT_EQ(leap.AddYears(1), DateTime(2025, 2, 28, 8, 0, 0));
    EXPECT_EQ(leap.AddYears(4), DateTime(2028, 2, 29, 8, 0, 0));
    EXPECT_EQ(leap.AddYears(-1), DateTime(2023, 2, 28, 8, 0, 0));
    EXPECT_EQ(DateTime(2023, 1, 31).AddMonths(1), DateTime(2023, 2, 28));
    EXPECT_EQ(DateTime(2023, 1, 31).AddMonths(-2), DateTime(2022, 11, 30));
    EXPECT_EQ(DateTime(2023, 12, 31, 23, 59, 59).AddSeconds(1), DateTime(2024, 1, 1));
    EXPECT_EQ(DateTime(2024, 3, 1).AddDays(-1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2024, 3, 1).AddHours(1.5), DateTime(2024, 3, 1, 1, 30, 0));
    EXPECT_EQ(DateTime(2024, 3, 1).AddMinutes(-0.5), DateTime(2024, 2, 29, 23, 59, 30));
    // The original runtime rounded added fractions to whole milliseconds.
    EXPECT_EQ(DateTime(2024, 3, 1).AddSeconds(0.0004).Ticks(), DateTime(2024, 3, 1).Ticks());
    // 0.0005 s is half a millisecond and rounds up to one, which is 10,000 ticks; the 0.4 ms above
    // rounds down to nothing.
    EXPECT_EQ(DateTime(2024, 3, 1).AddSeconds(0.0005).Ticks(), DateTime(2024, 3, 1).Ticks() + 10'000);
    EXPECT_LT(DateTime::MinValue(), DateTime(1990, 1, 1));
    EXPECT_EQ(DateTime(2024, 1, 2) - DateTime(2024, 1, 1), TimeSpan(1, 0, 0, 0));
    EXPECT_EQ(DateTime(2024, 1, 1) + TimeSpan(0, 30, 0), DateTime(2024, 1, 1, 0, 30, 0));
    EXPECT_EQ(DateTime(2024, 1, 1) - TimeSpan::FromDays(1), DateTime(2023, 12, 31));

    // The capture must exist before the faulty calls. Echo is off only around them, and since
    // EXPECT carries on after a failure, the line that turns it back on is still reached.
    LogCapture log;
    logging::SetEcho(false);
    EXPECT_EQ(DateTime::MinValue().AddDays(-1), DateTime::MinValue());
    EXPECT_EQ(DateTime::MaxValue().AddSeconds(1), DateTime::MaxValue());
    EXPECT_EQ(DateTime(9999, 6, 1).AddYears(1), DateTime::MaxValue());
    EXPECT_EQ(DateTime(2024, 1, 1).AddDays(1e300), DateTime::MaxValue());
    // 2023 has no 29 February, so the constructor falls back to the minimum. Together with the
    // four results pushed past either end, that makes the five log lines counted below.
    EXPECT_EQ(DateTime(2023, 2, 29, 0, 0, 0), DateTime::MinValue());
    logging::SetEcho(true);
    EXPECT_EQ(log.Lines().size(), 5u);
}

TEST(DateTime, SpanPartsAndTotals) {
    const TimeSpan span = DateTime(2024, 1, 3, 5, 30, 15) - DateTime(2024, 1, 1);
    EXPECT_EQ(span.Days(), 2);
    EXPECT_EQ(span.Hours(), 5);
    EXPECT_EQ(span.Minutes(), 30);
    EXPECT_EQ(span.Seconds(), 15);
    // 2 days are 48 h, plus 5.5 h gives 53.5, plus the 15 s; the totals cover the whole span,
    // while the parts above give only each unit's share.
    EXPECT_DOUBLE_EQ(span.TotalHours(), 53.5 + 15.0 / 3600);
    EXPECT_DOUBLE_EQ(span.TotalMinutes(), 3210.25);
    EXPECT_DOUBLE_EQ(span.TotalSeconds(), 192615);
    EXPECT_DOUBLE_EQ(TimeSpan::FromMinutes(4.5).TotalMinutes(), 4.5);
    EXPECT_EQ(TimeSpan(25, 0, 0).Hours(), 1);
    EXPECT_EQ(TimeSpan(25, 0, 0).Days(), 1);
    // Each part of a negative span carries the sign itself, so adding the parts up again gives the
    // right span.
    const TimeSpan back = -TimeSpan(1, 2, 3, 4);
    EXPECT_EQ(back.Days(), -1);
    EXPECT_EQ(back.Hours(), -2);
    EXPECT_EQ(back.Seconds(), -4);
    EXPECT_EQ(back.Duration(), TimeSpan(1, 2, 3, 4));
    EXPECT_EQ(back.ToString(), "-1.02:03:04");
    EXPECT_EQ(TimeSpan::FromSeconds(90.25).ToString(), "00:01:30.2500000");
    // Time away from a never-set date is huge but well defined.
    EXPECT_GT((DateTime(2024, 1, 1) - DateTime::MinValue()).TotalMinutes(), 1e9);
}

TEST(DateTime, TextRoundTripAndParse) {
    const DateTime d(2024, 7, 4, 9, 5, 3);
    EXPECT_EQ(d.ToString(), "07/04/2024 09:05:03");
    EXPECT_EQ(DateTime::MinValue().ToString(), "01/01/0001 00:00:00");
    EXPECT_EQ(DateTime::Parse(d.ToString(), DateTime()), d);
    // The fallback here is a different date, so getting the minimum back proves that the text was
    // parsed and not replaced.
    EXPECT_EQ(DateTime::Parse(DateTime::MinValue().ToString(), d), DateTime::MinValue());
    EXPECT_EQ(DateTime::Parse(d.AddSeconds(0.7).ToString(), DateTime()), d);  // to the second

    struct Case {
        const char* text;
        DateTime want;
    };
    // A leading four-digit year means year first, otherwise the month comes first. 12 am is hour 0
    // and 9 PM is hour 21; a missing time means midnight, and .5 of a second is 5,000,000 ticks.
    const Case ok[] = {
        {"1990-01-01T00:00:00", DateTime(1990, 1, 1)},
        {"1990-01-01", DateTime(1990, 1, 1)},
        {"2024-07-04T09:05:03.5", d.AddTicks(5'000'000)},
        {"2024-07-04 09:05", DateTime(2024, 7, 4, 9, 5, 0)},
        {"7/4/2024 9:05:03 AM", d},
        {"7/4/2024 12:00:00 am", DateTime(2024, 7, 4)},
        {"07/04/2024 9:05:03 PM", DateTime(2024, 7, 4, 21, 5, 3)},
        {"2024/7/4 21:05:03", DateTime(2024, 7, 4, 21, 5, 3)},
        {"  07/04/2024  ", DateTime(2024, 7, 4)},
        {"02/29/2024 23:59:59", DateTime(2024, 2, 29, 23, 59, 59)},
    };
    for (const auto& c : ok) {
        DateTime got;
        EXPECT_TRUE(DateTime::TryParse(c.text, got)) << c.text;
        EXPECT_EQ(got, c.want) << c.text;
    }
    // Among the refusals are days, months and hours that do not exist, a two-digit year, a zone
    // suffix, hour 13 together with PM, trailing text and a T with no time after it.
    const char* bad[] = {"",
                         "yesterday",
                         "02/29/2023 00:00:00",
                         "13/01/2024",
                         "2024-1-1T25:00",
                         "07/04/24 09:05:03",
                         "2024-07-04T09:05:03Z",
                         "1/1/2024 13:00 PM",
                         "07/04/2024 09:05:03 extra",
                         "2024-07-04T",
                         "10000-01-01"};
    LogCapture log;
    logging::SetEcho(false);
    for (const char* text : bad) {
        // Filled with a known date first, to show that a failed TryParse leaves its output
        // untouched.
        DateTime got = d;
        EXPECT_FALSE(DateTime::TryParse(text, got)) << text;
        EXPECT_EQ(got, d) << text;
        EXPECT_EQ(DateTime::Parse(text, DateTime(2000, 1, 1)), DateTime(2000, 1, 1)) << text;
    }
    logging::SetEcho(true);
    // Each text goes through both TryParse and Parse, yet the count allows just one message per
    // text.
    EXPECT_EQ(log.Count("is not a date"), static_cast<int>(std::size(bad)));
}

TEST(DateTime, UnixSecondsWithOffset) {
    EXPECT_EQ(DateTime(1970, 1, 1, 8, 0, 0).ToUnixSeconds(480), 0);
    EXPECT_EQ(DateTime(2024, 1, 1).ToUnixSeconds(0), 1704067200);
    // Offsets are minutes ahead of UTC. At -300, local midnight is 05:00 UTC, hence five hours
    // more.
    EXPECT_EQ(DateTime(2024, 1, 1).ToUnixSeconds(-300), 1704067200 + 5 * 3600);
    EXPECT_EQ(DateTime::FromUnixSeconds(1704067200, 480), DateTime(2024, 1, 1, 8, 0, 0));
    EXPECT_EQ(DateTime::FromUnixSeconds(0, -60), DateTime(1969, 12, 31, 23, 0, 0));
    // Truncated toward zero, not floored, before 1970.
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59).AddMilliseconds(500).ToUnixSeconds(0), 0);
    const DateTime d(2031, 5, 6, 7, 8, 9);
    EXPECT_EQ(DateTime::FromUnixSeconds(d.ToUnixSeconds(330), 330), d);
}

TEST(DeviceClock, SetAdvanceAndFacade) {
    DeviceClock clock(DateTime(2024, 3, 10, 23, 59, 0), 480);
    EXPECT_EQ(clock.UtcNow(), DateTime(2024, 3, 10, 15, 59, 0));
    // 7,200 steps of 1/60 s are two minutes. One step is 166,666.67 ticks, so the clock has to
    // carry the fraction: cutting it off each time would end 4,800 ticks short and fail the exact
    // comparison.
    for (int i = 0; i < 120 * 60; ++i) clock.Advance(1.0 / 60);
    EXPECT_EQ(clock.Now(), DateTime(2024, 3, 11, 0, 1, 0));
    EXPECT_EQ(clock.Today(), DateTime(2024, 3, 11));
    // A new offset leaves local time alone and moves UTC instead: 00:01 at -300 is 05:01 UTC.
    clock.SetUtcOffsetMinutes(-300);
    EXPECT_EQ(clock.Now(), DateTime(2024, 3, 11, 0, 1, 0));
    EXPECT_EQ(clock.UtcNow(), DateTime(2024, 3, 11, 5, 1, 0));
    EXPECT_EQ(clock.FromUnixSeconds(clock.ToUnixSeconds(clock.Now())), clock.Now());
    clock.Set(DateTime(2030, 1, 1));
    clock.Advance(-86400);
    EXPECT_EQ(clock.Now(), DateTime(2029, 12, 31));

    const DateTime realStart = Clock::Now();
    EXPECT_GT(realStart, DateTime(2020, 1, 1));  // the default runs from the machine's clock
    Clock::Bind(&clock);
    EXPECT_EQ(&Clock::Current(), &clock);
    EXPECT_EQ(Clock::Now(), DateTime(2029, 12, 31));
    EXPECT_EQ(Clock::UtcOffsetMinutes(), -300);
    // Current returns the address of the bound clock itself, so the binding must end before the
    // local clock is destroyed.
    Clock::Bind(nullptr);
    EXPECT_EQ(Clock::Now(), realStart);  // the default does not run by itself either
}

}  // namespace
}  // namespace engine
