#pragma once
// Calendar time as the game counts it: local date-times and spans in 64-bit ticks of 100 ns from
// 1 January of year 1 (so stored values and sums match the original runtime), and the device's wall clock.
// Results that would leave years 1..9999 stop at the nearest end and log an error instead of failing.

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// ---------------------------------------------------------------------------------------------------------
// TimeSpan

class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
    TimeSpan(int hours, int minutes, int seconds);
    TimeSpan(int days, int hours, int minutes, int seconds);

    static constexpr TimeSpan Zero() { return TimeSpan(); }
    static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }
    static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }
    // Rounded to the nearest millisecond, as the original runtime did.
    static TimeSpan FromDays(double days);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double milliseconds);

    constexpr std::int64_t Ticks() const { return ticks_; }
    // Parts carry the sign of the span; Hours is 0..23, Minutes and Seconds 0..59.
    int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
    int Milliseconds() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }
    double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }
    TimeSpan Duration() const;

    // "[-][d.]hh:mm:ss[.fffffff]"
    std::string ToString() const;

    TimeSpan operator-() const;
    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t ticks_ = 0;
};

// ---------------------------------------------------------------------------------------------------------
// DateTime

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;      // 31 Dec 9999 23:59:59.9999999
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;  // 1 Jan 1970

    constexpr DateTime() = default;  // the minimum date
    constexpr explicit DateTime(std::int64_t ticks)
        : ticks_(ticks < 0 ? 0 : (ticks > MaxTicks ? MaxTicks : ticks)) {}
    // An impossible date logs an error and gives the minimum date.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static constexpr DateTime MinValue() { return DateTime(); }
    static constexpr DateTime MaxValue() { return DateTime(MaxTicks); }
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);  // 0 for a month outside 1..12
    static bool IsValid(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    constexpr std::int64_t Ticks() const { return ticks_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
    engine::DayOfWeek DayOfWeek() const;
    int DayOfYear() const;                                                               // 1 on 1 January
    DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay); }  // midnight
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

    // The fractional forms round to the nearest millisecond, as the original runtime did.
    DateTime AddTicks(std::int64_t ticks) const;
    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime AddMilliseconds(double milliseconds) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddHours(double hours) const;
    DateTime AddDays(double days) const;
    // The day is cut to the last of the target month: 31 Jan + 1 month = 28/29 Feb, 29 Feb + 1 year = 28 Feb.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;

    // The fixed invariant general form "MM/dd/yyyy HH:mm:ss" used for every stored date.
    std::string ToString() const;
    // Takes "MM/dd/yyyy HH:mm:ss" (also M/d, single-digit hours, a 12-hour clock with AM/PM, no time),
    // "yyyy-MM-dd[THH:mm:ss[.fffffff]]" and "yyyy/MM/dd HH:mm:ss". Seconds and fractions are optional.
    static bool TryParse(std::string_view text, DateTime& out);
    // As TryParse; a text that is not a date logs a warning and gives `fallback`.
    static DateTime Parse(std::string_view text, DateTime fallback);

    // Whole seconds since 1970-01-01 UTC (truncated toward zero) of this local time, for a zone
    // `utcOffsetMinutes` ahead of UTC (480 for UTC+8).
    std::int64_t ToUnixSeconds(int utcOffsetMinutes) const;
    static DateTime FromUnixSeconds(std::int64_t seconds, int utcOffsetMinutes);

    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
    DateTime operator+(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime operator-(TimeSpan span) const;
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    void DateParts(int* year, int* month, int* day) const;

    std::int64_t ticks_ = 0;
};

// ---------------------------------------------------------------------------------------------------------
// The device's wall clock

// Local time of the device in a fixed time zone. It does not run by itself: the runtime calls Advance(dt)
// each frame, so clock time and game time agree in tests and a test moves it with Set or Advance.
class DeviceClock {
public:
    DeviceClock();  // the machine's local time and UTC offset at construction
    DeviceClock(DateTime now, int utcOffsetMinutes);

    DateTime Now() const { return now_; }
    DateTime Today() const { return now_.Date(); }
    DateTime UtcNow() const;
    void Set(DateTime now);
    void Advance(double seconds);  // carries sub-tick remainders: 60 steps of 1/60 s make one second

    int UtcOffsetMinutes() const { return utcOffsetMinutes_; }
    // Moves the zone under the clock: local time stays, UTC time moves. Limited to +-14 hours.
    void SetUtcOffsetMinutes(int minutes);

    std::int64_t ToUnixSeconds(DateTime local) const { return local.ToUnixSeconds(utcOffsetMinutes_); }
    DateTime FromUnixSeconds(std::int64_t seconds) const {
        return DateTime::FromUnixSeconds(seconds, utcOffsetMinutes_);
    }

    // The machine's local offset from UTC now, in minutes.
    static int MachineUtcOffsetMinutes();

private:
    DateTime now_;
    double pendingTicks_ = 0;
    int utcOffsetMinutes_ = 0;
};

// The clock the game reads. The runtime binds its own DeviceClock; with none bound, a process-wide
// default serves, so a read never fails.
class Clock {
public:
    static DateTime Now() { return Current().Now(); }
    static DateTime Today() { return Current().Today(); }
    static DateTime UtcNow() { return Current().UtcNow(); }
    static int UtcOffsetMinutes() { return Current().UtcOffsetMinutes(); }
    static std::int64_t ToUnixSeconds(DateTime local) { return Current().ToUnixSeconds(local); }
    static DateTime FromUnixSeconds(std::int64_t seconds) { return Current().FromUnixSeconds(seconds); }

    // nullptr goes back to the default. The bound clock must outlive the binding.
    static void Bind(DeviceClock* clock);
    static DeviceClock& Current();
};

}  // namespace engine
