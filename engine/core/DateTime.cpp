/*
 * Converts between calendar fields, text, Unix seconds and 64-bit tick counts, and keeps the
 * device clock in the same ticks. DateToTicks and DateParts are the two directions of the calendar
 * conversion and share the cumulative month tables. Range checks come before the casts,
 * multiplications and additions they protect, because signed overflow and oversized
 * double-to-integer casts are undefined. Fractional amounts pass through ToMillis, while date
 * arithmetic ends in AddTicks or AddMonths. Clock hands out the bound DeviceClock or a default
 * one, and that clock moves when Advance or Set is called.
 */
#include "engine/core/DateTime.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "engine/core/Log.h"
#include "engine/core/Parse.h"

namespace engine {
namespace {

// Entry m - 1 holds the days before month m. The thirteenth entry, the year's length, lets
// December be measured by subtraction and stops the month search in DateParts.
constexpr int kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
// One millisecond past the whole range, so an amount this large leaves the calendar from whatever
// date it starts, and a smaller one still fits in 64 bits as ticks.
constexpr std::int64_t kMaxMillis = DateTime::MaxTicks / TimeSpan::TicksPerMillisecond + 1;
constexpr int kMaxOffsetMinutes = 14 * 60;

const int* DaysToMonth(int year) {
    return DateTime::IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
}

// Needs a valid year and month, since month indexes the table unchecked. For 1 March 2024, the
// 2023 full years give 738395 + 505 - 20 + 5 = 738885 days, and the leap table adds 60, so day
// number 738945.
std::int64_t DateToTicks(int year, int month, int day) {
    const std::int64_t y = year - 1;
    const std::int64_t days = y * 365 + y / 4 - y / 100 + y / 400 + DaysToMonth(year)[month - 1] + day - 1;
    return days * TimeSpan::TicksPerDay;
}

DateTime OutOfRange(bool tooLate) {
    LogError(tooLate ? "DateTime: result after year 9999, using the maximum date"
                     : "DateTime: result before year 1, using the minimum date");
    return tooLate ? DateTime::MaxValue() : DateTime::MinValue();
}

TimeSpan SpanOutOfRange(bool tooLong) {
    LogError("TimeSpan: result out of range, using the longest span");
    return tooLong ? TimeSpan::MaxValue() : TimeSpan::MinValue();
}

// value x scale milliseconds plus a half away from zero, for truncation to whole milliseconds; false for NaN.
bool ToMillis(double value, double scale, double* millis) {
    // Infinity passes this test and is left to the range checks of the callers.
    if (std::isnan(value)) return false;
    *millis = value * scale + (value >= 0 ? 0.5 : -0.5);
    return true;
}

TimeSpan Interval(double value, double scale) {
    double millis = 0;
    if (!ToMillis(value, scale, &millis)) {
        LogError("TimeSpan: not a number, using zero");
        return TimeSpan::Zero();
    }
    constexpr double kLimit = static_cast<double>(INT64_MAX / TimeSpan::TicksPerMillisecond);
    // Must precede the cast below, which is undefined for a double outside the 64-bit range;
    // infinities end here too.
    if (millis >= kLimit || millis <= -kLimit) return SpanOutOfRange(millis > 0);
    return TimeSpan(static_cast<std::int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}

// Callers widen to 64 bits before multiplying, so the sum of seconds is exact and the limit here
// guards the step to ticks.
TimeSpan SecondsToSpan(std::int64_t totalSeconds) {
    constexpr std::int64_t kLimit = INT64_MAX / TimeSpan::TicksPerSecond;
    if (totalSeconds > kLimit || totalSeconds < -kLimit) return SpanOutOfRange(totalSeconds > 0);
    return TimeSpan(totalSeconds * TimeSpan::TicksPerSecond);
}

// A small reader over the date text.
struct Reader {
    std::string_view s;
    std::size_t i = 0;

    bool AtEnd() const { return i >= s.size(); }
    bool Peek(char c) const { return i < s.size() && s[i] == c; }
    // Moves on just when the character matches, so a caller can try one separator and then another
    // from the same position.
    bool Take(char c) {
        if (!Peek(c)) return false;
        ++i;
        return true;
    }
    int Spaces() {
        int n = 0;
        while (Take(' ')) ++n;
        return n;
    }
    // Between 1 and maxDigits digits, with no further digit after them.
    bool Number(int maxDigits, int& value, int* count = nullptr) {
        const std::size_t start = i;
        value = 0;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            // Stopping at the digit limit also keeps value from overflowing on a long run of
            // digits. count stays unset on this path.
            if (static_cast<int>(i - start) == maxDigits) return false;
            value = value * 10 + (s[i] - '0');
            ++i;
        }
        if (count) *count = static_cast<int>(i - start);
        return i > start;
    }
    // w must be lower-case letters: setting bit 0x20 lowers an ASCII capital in the text, so "PM"
    // matches "pm". The position moves after a full match and stays put otherwise.
    bool Word(std::string_view w) {
        if (s.size() - i < w.size()) return false;
        for (std::size_t k = 0; k < w.size(); ++k)
            if ((s[i + k] | 0x20) != w[k]) return false;
        i += w.size();
        return true;
    }
};

void Append2(std::string& out, int v) {
    out.push_back(static_cast<char>('0' + v / 10 % 10));
    out.push_back(static_cast<char>('0' + v % 10));
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// TimeSpan

TimeSpan::TimeSpan(int hours, int minutes, int seconds)
    : TimeSpan(SecondsToSpan(std::int64_t{hours} * 3600 + std::int64_t{minutes} * 60 + seconds)) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds)
    : TimeSpan(SecondsToSpan(std::int64_t{days} * 86400 + std::int64_t{hours} * 3600 +
                             std::int64_t{minutes} * 60 + seconds)) {}

TimeSpan TimeSpan::FromDays(double days) {
    return Interval(days, 86'400'000.0);
}
TimeSpan TimeSpan::FromHours(double hours) {
    return Interval(hours, 3'600'000.0);
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
    return Interval(minutes, 60'000.0);
}
TimeSpan TimeSpan::FromSeconds(double seconds) {
    return Interval(seconds, 1000.0);
}
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return Interval(milliseconds, 1.0);
}

// MinValue has no positive counterpart; the negation logs and gives MaxValue.
TimeSpan TimeSpan::Duration() const {
    return ticks_ < 0 ? -*this : *this;
}

TimeSpan TimeSpan::operator-() const {
    if (ticks_ == INT64_MIN) return SpanOutOfRange(true);
    return TimeSpan(-ticks_);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    std::int64_t sum = 0;
    // A sum overflows when both operands have the same sign, so the sign of one tells which end
    // was passed. Subtraction below overflows with opposite signs, hence its reversed test.
    if (__builtin_add_overflow(ticks_, other.ticks_, &sum)) return SpanOutOfRange(other.ticks_ > 0);
    return TimeSpan(sum);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    std::int64_t diff = 0;
    if (__builtin_sub_overflow(ticks_, other.ticks_, &diff)) return SpanOutOfRange(other.ticks_ < 0);
    return TimeSpan(diff);
}

std::string TimeSpan::ToString() const {
    std::string out;
    // Negating as unsigned is well defined even for INT64_MIN, whose magnitude does not fit in a
    // signed value.
    std::uint64_t t = static_cast<std::uint64_t>(ticks_);
    if (ticks_ < 0) {
        out.push_back('-');
        t = 0 - t;
    }
    const auto perDay = static_cast<std::uint64_t>(TicksPerDay);
    const std::uint64_t days = t / perDay;
    const std::uint64_t rest = t % perDay;
    if (days > 0) out += std::to_string(days) + ".";
    Append2(out, static_cast<int>(rest / TicksPerHour));
    out.push_back(':');
    Append2(out, static_cast<int>(rest / TicksPerMinute % 60));
    out.push_back(':');
    Append2(out, static_cast<int>(rest / TicksPerSecond % 60));
    // Seven digits because a tick is a ten-millionth of a second: a day plus 3661.5 seconds prints
    // as "1.01:01:01.5000000". A whole second prints no fraction.
    if (const auto fraction = static_cast<long long>(rest % TicksPerSecond); fraction != 0) {
        char buf[16];
        std::snprintf(buf, sizeof buf, ".%07lld", fraction);
        out += buf;
    }
    return out;
}

// ---------------------------------------------------------------------------------------------------------
// DateTime

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    if (!IsValid(year, month, day, hour, minute, second)) {
        char buf[96];
        std::snprintf(buf, sizeof buf, "DateTime: no such date %d-%d-%d %d:%d:%d, using the minimum date",
                      year, month, day, hour, minute, second);
        LogError(buf);
        // ticks_ keeps its default of zero, which is the minimum date.
        return;
    }
    ticks_ = DateToTicks(year, month, day) + hour * TimeSpan::TicksPerHour +
             minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond;
}

bool DateTime::IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    // Checked before the subtraction below, which would otherwise read outside the table.
    if (month < 1 || month > 12) return 0;
    const int* days = DaysToMonth(year);
    return days[month] - days[month - 1];
}

bool DateTime::IsValid(int year, int month, int day, int hour, int minute, int second) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month) && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 &&
           second >= 0 && second < 60;
}

// Whole 400-, 100-, 4- and 1-year cycles from year 1, then the month from the table of the year.
void DateTime::DateParts(int* year, int* month, int* day) const {
    // Day number from zero. Splitting it by cycle length works because the longer year or century
    // with the extra leap day comes last in its cycle.
    int n = static_cast<int>(ticks_ / TimeSpan::TicksPerDay);
    const int y400 = n / 146097;
    n -= y400 * 146097;
    int y100 = n / 36524;
    // The last day of a 400-year cycle divides to a fifth century, so it is pulled back into the
    // fourth. The same happens to y1 below: day 1460, 31 December of year 4, gives y1 = 4, cut to
    // 3, leaving n = 365 and year 4.
    if (y100 == 4) y100 = 3;
    n -= y100 * 36524;
    const int y4 = n / 1461;
    n -= y4 * 1461;
    int y1 = n / 365;
    if (y1 == 4) y1 = 3;
    n -= y1 * 365;
    const int y = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
    if (year) *year = y;
    if (!month && !day) return;
    const int* days = DaysToMonth(y);
    // Dividing by 32 cannot overshoot, as no month is longer than 31 days, so the search need only
    // go up. In a common year n = 59 starts at month 2, moves to 3 because 59 >= 59, and gives 1
    // March.
    int m = (n >> 5) + 1;
    while (n >= days[m]) ++m;
    if (month) *month = m;
    if (day) *day = n - days[m - 1] + 1;
}

int DateTime::Year() const {
    int y = 0;
    DateParts(&y, nullptr, nullptr);
    return y;
}

int DateTime::Month() const {
    int m = 0;
    DateParts(nullptr, &m, nullptr);
    return m;
}

int DateTime::Day() const {
    int d = 0;
    DateParts(nullptr, nullptr, &d);
    return d;
}

// Day number 0 must map to Monday, which is 1 in the enum, hence the added day.
engine::DayOfWeek DateTime::DayOfWeek() const {
    return static_cast<engine::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) %
                                          7);  // 1 Jan 0001 was a Monday
}

int DateTime::DayOfYear() const {
    const int y = Year();
    return static_cast<int>((ticks_ - DateToTicks(y, 1, 1)) / TimeSpan::TicksPerDay) + 1;
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    // ticks_ lies in 0..MaxTicks, so these comparisons cannot overflow, whereas adding first
    // could.
    if (ticks > MaxTicks - ticks_) return OutOfRange(true);
    if (ticks < -ticks_) return OutOfRange(false);
    return DateTime(ticks_ + ticks);
}

DateTime DateTime::operator-(TimeSpan span) const {
    // The smallest span cannot be negated; subtracting it would move far past the last year.
    if (span.Ticks() == INT64_MIN) return OutOfRange(true);
    return AddTicks(-span.Ticks());
}

DateTime DateTime::AddMilliseconds(double milliseconds) const {
    double millis = 0;
    if (!ToMillis(milliseconds, 1.0, &millis)) {
        LogError("DateTime: cannot add a value that is not a number");
        return *this;
    }
    // Tested as doubles before the cast, so infinities and huge amounts end at the matching
    // calendar limit.
    if (millis >= static_cast<double>(kMaxMillis) || millis <= -static_cast<double>(kMaxMillis))
        return OutOfRange(millis > 0);
    return AddTicks(static_cast<std::int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}

// Scales first and rounds once, in AddMilliseconds: 0.0004 seconds becomes 0.4 ms and adds
// nothing, 0.0006 adds 1 ms. The longer units below work alike.
DateTime DateTime::AddSeconds(double seconds) const {
    return AddMilliseconds(seconds * 1000.0);
}
DateTime DateTime::AddMinutes(double minutes) const {
    return AddMilliseconds(minutes * 60'000.0);
}
DateTime DateTime::AddHours(double hours) const {
    return AddMilliseconds(hours * 3'600'000.0);
}
DateTime DateTime::AddDays(double days) const {
    return AddMilliseconds(days * 86'400'000.0);
}

DateTime DateTime::AddMonths(int months) const {
    // 120000 months are 10000 years, more than the calendar holds, and the limit keeps the int
    // sums below from overflowing.
    if (months > 120000 || months < -120000) return OutOfRange(months > 0);
    int y = 0, m = 0, d = 0;
    DateParts(&y, &m, &d);
    const int i = m - 1 + months;
    if (i >= 0) {
        m = i % 12 + 1;
        y += i / 12;
    } else {
        // Division truncates toward zero, so negative counts need their own formulas. March minus
        // 5 months gives i = -3, then m = 12 - 2 = 10 and y - 1: October of the year before.
        m = 12 + (i + 1) % 12;
        y += (i - 11) / 12;
    }
    if (y < 1 || y > 9999) return OutOfRange(y > 9999);
    if (const int last = DaysInMonth(y, m); d > last) d = last;
    // The remainder carries the time of day over unchanged, down to the tick.
    return DateTime(DateToTicks(y, m, d) + ticks_ % TimeSpan::TicksPerDay);
}

DateTime DateTime::AddYears(int years) const {
    // Checked before the multiplication so that it cannot overflow; the bound matches the one in
    // AddMonths.
    if (years > 10000 || years < -10000) return OutOfRange(years > 0);
    return AddMonths(years * 12);
}

// Fractions of a second are not written, so a date read back from this text has lost them.
std::string DateTime::ToString() const {
    int y = 0, m = 0, d = 0;
    DateParts(&y, &m, &d);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", m, d, y, Hour(), Minute(), Second());
    return buf;
}

// The digit count of the first number picks the layout: four digits mean year first, one or two
// mean month first. out is written just before success, so a failed parse leaves it as it was.
bool DateTime::TryParse(std::string_view text, DateTime& out) {
    Reader r{TrimSpaces(text)};
    int year = 0, month = 0, day = 0, first = 0, firstDigits = 0;
    if (!r.Number(4, first, &firstDigits)) return false;
    if (firstDigits == 4) {
        // The separator found first must come again, so "2024-01/02" is refused.
        const char sep = r.Peek('-') ? '-' : '/';
        year = first;
        if (!r.Take(sep) || !r.Number(2, month) || !r.Take(sep) || !r.Number(2, day)) return false;
    } else {
        month = first;
        int yearDigits = 0;
        if (firstDigits > 2 || !r.Take('/') || !r.Number(2, day) || !r.Take('/') ||
            !r.Number(4, year, &yearDigits) || yearDigits != 4)
            return false;
    }
    int hour = 0, minute = 0, second = 0;
    std::int64_t fraction = 0;
    if (!r.AtEnd()) {
        // A time needs a 'T' or at least one space between it and the date.
        if (!r.Take('T') && r.Spaces() == 0) return false;
        if (!r.Number(2, hour) || !r.Take(':') || !r.Number(2, minute)) return false;
        if (r.Take(':') && !r.Number(2, second)) return false;
        if (r.Take('.')) {
            int digits = 0;
            while (!r.AtEnd() && r.s[r.i] >= '0' && r.s[r.i] <= '9') {
                if (++digits > 7) return false;
                fraction = fraction * 10 + (r.s[r.i++] - '0');
            }
            if (digits == 0) return false;
            // Pads to seven digits so the number counts ticks: ".25" becomes 2500000, a quarter of
            // a second.
            for (; digits < 7; ++digits) fraction *= 10;
        }
        r.Spaces();
        const bool am = r.Word("am");
        const bool pm = !am && r.Word("pm");
        if (am || pm) {
            if (hour < 1 || hour > 12) return false;
            // The remainder turns 12 into 0 before the afternoon offset, so 12 am is hour 0, 12 pm
            // is 12 and 1 pm is 13.
            hour = hour % 12 + (pm ? 12 : 0);
        }
        if (!r.AtEnd()) return false;
    }
    // Asked first because the constructor would log an error and yield the minimum date instead of
    // reporting failure.
    if (!IsValid(year, month, day, hour, minute, second)) return false;
    out = DateTime(year, month, day, hour, minute, second).AddTicks(fraction);
    return true;
}

DateTime DateTime::Parse(std::string_view text, DateTime fallback) {
    DateTime result;
    if (TryParse(text, result)) return result;
    // Limits how much of a bad text reaches the log.
    constexpr std::size_t kShown = 64;
    LogWarning("DateTime: \"" + std::string(text.substr(0, kShown)) + (text.size() > kShown ? "..." : "") +
               "\" is not a date, using " + fallback.ToString());
    return fallback;
}

std::int64_t DateTime::ToUnixSeconds(int utcOffsetMinutes) const {
    // Local time runs ahead of UTC by the offset, so it is taken off here and added back in
    // FromUnixSeconds.
    const std::int64_t utc = ticks_ - std::int64_t{utcOffsetMinutes} * TimeSpan::TicksPerMinute;
    return (utc - UnixEpochTicks) / TimeSpan::TicksPerSecond;
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds, int utcOffsetMinutes) {
    // Beyond these the tick count would overflow; both lie well outside years 1..9999.
    constexpr std::int64_t kLowest = -70'000'000'000;
    constexpr std::int64_t kHighest = 300'000'000'000;
    if (seconds < kLowest || seconds > kHighest) return OutOfRange(seconds > 0);
    const std::int64_t ticks = UnixEpochTicks + seconds * TimeSpan::TicksPerSecond +
                               std::int64_t{utcOffsetMinutes} * TimeSpan::TicksPerMinute;
    // Tested before construction, since the DateTime constructor would clamp without a log line.
    if (ticks < 0 || ticks > MaxTicks) return OutOfRange(ticks > 0);
    return DateTime(ticks);
}

// ---------------------------------------------------------------------------------------------------------
// DeviceClock and Clock

int DeviceClock::MachineUtcOffsetMinutes() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // If the local time cannot be determined, the zone is taken as UTC.
    if (!localtime_r(&now, &local)) return 0;
    return static_cast<int>(local.tm_gmtoff / 60);
}

DeviceClock::DeviceClock() : utcOffsetMinutes_(MachineUtcOffsetMinutes()) {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    const auto sinceEpoch =
        std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    now_ = DateTime(DateTime::UnixEpochTicks + sinceEpoch.count() +
                    std::int64_t{utcOffsetMinutes_} * TimeSpan::TicksPerMinute);
}

DeviceClock::DeviceClock(DateTime now, int utcOffsetMinutes) : now_(now) {
    // Goes through the setter so that the offset limit holds here as well.
    SetUtcOffsetMinutes(utcOffsetMinutes);
}

DateTime DeviceClock::UtcNow() const {
    return now_.AddTicks(-std::int64_t{utcOffsetMinutes_} * TimeSpan::TicksPerMinute);
}

void DeviceClock::Set(DateTime now) {
    now_ = now;
    // Drops the fraction left from earlier steps, so the clock stands exactly at the given time.
    pendingTicks_ = 0;
}

void DeviceClock::Advance(double seconds) {
    if (!std::isfinite(seconds)) {
        LogError("DeviceClock: cannot advance by a value that is not a number");
        return;
    }
    const double ticks = seconds * static_cast<double>(TimeSpan::TicksPerSecond) + pendingTicks_;
    constexpr double kLimit = static_cast<double>(DateTime::MaxTicks);
    // Checked before the cast to integer. The clock is pinned at the end it passed and the
    // remainder is dropped.
    if (ticks >= kLimit || ticks <= -kLimit) {
        now_ = ticks > 0 ? DateTime::MaxValue() : DateTime::MinValue();
        pendingTicks_ = 0;
        LogError("DeviceClock: advanced outside years 1..9999");
        return;
    }
    // Nearest, not floor: 1/60 s is a hair short in binary, and a minute of frames must make a minute.
    const double whole = std::nearbyint(ticks);
    // Signed, at most half a tick. Steps of 1/60 s are 166666.67 ticks and move the clock by
    // 166667, 166666 and 166667, which makes 500000 after three.
    pendingTicks_ = ticks - whole;
    now_ = now_.AddTicks(static_cast<std::int64_t>(whole));
}

void DeviceClock::SetUtcOffsetMinutes(int minutes) {
    if (minutes > kMaxOffsetMinutes || minutes < -kMaxOffsetMinutes) {
        LogError("DeviceClock: UTC offset of " + std::to_string(minutes) +
                 " minutes is out of range, limited to 14 h");
        minutes = minutes > 0 ? kMaxOffsetMinutes : -kMaxOffsetMinutes;
    }
    utcOffsetMinutes_ = minutes;
}

namespace {

// Not owned, and null means the default clock serves.
DeviceClock* g_boundClock = nullptr;

DeviceClock& DefaultClock() {
    // Built at the first request, so it starts from the machine's time at that moment.
    static DeviceClock clock;
    return clock;
}

}  // namespace

void Clock::Bind(DeviceClock* clock) {
    g_boundClock = clock;
}

DeviceClock& Clock::Current() {
    return g_boundClock ? *g_boundClock : DefaultClock();
}

}  // namespace engine
