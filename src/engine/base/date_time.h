#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace glitzway::engine {

/// A signed length of time in ticks of 100 nanoseconds. Amounts beyond the whole calendar saturate.
class TimeSpan {
public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;

    constexpr TimeSpan() = default;
    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }

    std::int64_t ticks() const { return _ticks; }
    double totalSeconds() const { return static_cast<double>(_ticks) / kTicksPerSecond; }
    double totalMinutes() const { return totalSeconds() / 60; }
    double totalHours() const { return totalMinutes() / 60; }
    double totalDays() const { return totalHours() / 24; }

    /// The parts of "days.hours:minutes:seconds", each with the span's sign.
    int days() const { return static_cast<int>(_ticks / kTicksPerSecond / 86400); }
    int hours() const { return static_cast<int>(_ticks / kTicksPerSecond / 3600 % 24); }
    int minutes() const { return static_cast<int>(_ticks / kTicksPerSecond / 60 % 60); }
    int seconds() const { return static_cast<int>(_ticks / kTicksPerSecond % 60); }

    TimeSpan operator+(TimeSpan other) const { return TimeSpan(_ticks + other._ticks); }
    TimeSpan operator-(TimeSpan other) const { return TimeSpan(_ticks - other._ticks); }
    TimeSpan operator-() const { return TimeSpan(-_ticks); }
    auto operator<=>(const TimeSpan&) const = default;

private:
    constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}

    std::int64_t _ticks = 0;
};

/// A calendar date and time of day from year 1 to 9999; arithmetic stops at those ends. It does not know its own
/// zone: the holder does. The default is the first moment of year 1.
class DateTime {
public:
    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    /// Ticks since the first moment of year 1.
    static DateTime FromTicks(std::int64_t ticks);
    static DateTime Max();
    static DateTime UnixEpoch();

    /// Reads "2026-12-26", optionally followed by "T" or a blank, "13:05", seconds, a fraction, and "Z" or an offset.
    /// A text that names its zone is converted to local time; any other is taken as it stands.
    static std::optional<DateTime> Parse(std::string_view text);
    /// The same, but a text that names its zone is converted to UTC.
    static std::optional<DateTime> ParseUtc(std::string_view text);

    /// "2026-12-26T13:05:09", with a fraction only where there is one.
    std::string ToIso() const;
    /// Fills in yyyy, MM, dd, HH, hh (the 12-hour clock), mm, ss and fff, and copies everything else.
    std::string Format(std::string_view pattern) const;

    /// Takes this as UTC and answers the device's local time, and the reverse.
    DateTime ToLocal() const;
    DateTime ToUtc() const;

    std::int64_t ticks() const { return _ticks; }
    int year() const;
    int month() const;
    int day() const;
    /// From 1.
    int dayOfYear() const;
    /// From 0, which is Sunday.
    int dayOfWeek() const;
    int hour() const { return timeOfDay().hours(); }
    int minute() const { return timeOfDay().minutes(); }
    int second() const { return timeOfDay().seconds(); }
    TimeSpan timeOfDay() const;
    /// The midnight that began this day.
    DateTime date() const { return *this - timeOfDay(); }

    DateTime operator+(TimeSpan span) const { return FromTicks(_ticks + span.ticks()); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(_ticks - other._ticks); }
    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t _ticks = 0;
};

}  // namespace glitzway::engine
