/*
 * Does the calendar work on a single count of ticks since the start of year 1, and leaves leap
 * years and month lengths to std::chrono. Text goes through one reader, which answers the time and
 * whether a zone was named; the two parse functions differ only in what they do with that. Every
 * sum of a date and a span passes through `FromTicks`, which holds it inside the calendar. Local
 * time comes from the system's zone rules for the moment in question, so it can differ between
 * summer and winter.
 */
#include "engine/base/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include <fmt/format.h>

#include "engine/base/text.h"

namespace glitzway::engine {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kTicksPerSecond = TimeSpan::kTicksPerSecond;
constexpr std::int64_t kTicksPerDay = kTicksPerSecond * 86400;
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
// One tick before year 10000 begins.
constexpr std::int64_t kLastTick =
    (chrono::sys_days(chrono::year(10000) / 1 / 1) - kFirstDay).count() * kTicksPerDay - 1;

chrono::sys_days DayOf(DateTime time) {
    return kFirstDay + chrono::days(time.ticks() / kTicksPerDay);
}

// Seconds east of UTC, summer time included, or zero when the system cannot tell. It needs a UTC
// moment, which is why `ToUtc` has to guess first.
TimeSpan LocalOffsetAt(DateTime utc) {
    std::time_t seconds = (utc - DateTime::UnixEpoch()).ticks() / kTicksPerSecond;
    std::tm local{};
    return TimeSpan::FromSeconds(localtime_r(&seconds, &local) ? static_cast<double>(local.tm_gmtoff) : 0);
}

/// Reads the fields of an ISO date from left to right. One bad field spoils the whole reading.
class IsoReader {
public:
    struct Reading {
        DateTime time;
        bool isUtc;
    };

    explicit IsoReader(std::string_view text) : _rest(Trim(text)) {}

    std::optional<Reading> Read() {
        DateTime time = Date();
        if (Skip('T') || Skip(' ')) time += TimeOfDay();
        bool isUtc = !_rest.empty();
        // Whatever is left must be a zone, so stray text fails in here. The offset is taken away
        // to reach UTC: 13:05+02:00 becomes 11:05.
        if (isUtc) time += -ZoneOffset();
        if (!_valid || !_rest.empty()) return std::nullopt;
        return Reading{time, isUtc};
    }

private:
    DateTime Date() {
        int year = Number(4, 9999);
        int month = After('-', 12);
        int day = After('-', 31);
        _valid &= year >= 1 && (chrono::year(year) / month / day).ok();
        // The constructor needs a real date, so 30 February must be caught before it is called.
        return _valid ? DateTime(year, month, day) : DateTime();
    }

    TimeSpan TimeOfDay() {
        int seconds = Number(2, 23) * 3600;
        seconds += After(':', 59) * 60;
        if (Skip(':')) seconds += Number(2, 59);
        std::int64_t ticks = seconds * kTicksPerSecond;
        if (Skip('.')) {
            // Each digit is worth a tenth of the one before: ".25" adds 2,000,000 and 500,000
            // ticks. From the eighth digit on the worth is 0, so finer digits are read but add
            // nothing.
            for (std::int64_t worth = kTicksPerSecond / 10; AtDigit(); worth /= 10) ticks += Number(1, 9) * worth;
        }
        return TimeSpan::FromTicks(ticks);
    }

    TimeSpan ZoneOffset() {
        if (Skip('Z')) return {};
        bool west = Skip('-');
        _valid &= west || Skip('+');
        int minutes = Number(2, 23) * 60;
        // Takes "+05:30", "+0530" and "+05" alike.
        if (Skip(':') || AtDigit()) minutes += Number(2, 59);
        return TimeSpan::FromMinutes(west ? -minutes : minutes);
    }

    int Number(int digits, int max) {
        int value = 0;
        for (; digits > 0 && AtDigit(); --digits, _rest.remove_prefix(1)) value = value * 10 + (_rest.front() - '0');
        // Exactly as many digits as asked for must be there, so "2026-1-5" is refused. The reading
        // goes on after a failure, and `Read` looks at the flag at the end.
        _valid &= digits == 0 && value <= max;
        return value;
    }

    int After(char separator, int max) {
        _valid &= Skip(separator);
        return Number(2, max);
    }

    bool AtDigit() const { return !_rest.empty() && _rest.front() >= '0' && _rest.front() <= '9'; }

    bool Skip(char expected) {
        if (!_rest.starts_with(expected)) return false;
        _rest.remove_prefix(1);
        return true;
    }

    std::string_view _rest;
    bool _valid = true;
};

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    constexpr auto kLongest = static_cast<double>(kLastTick);
    if (std::isnan(seconds)) return {};
    // Clamped before rounding, because rounding a number beyond 64 bits has no defined result.
    // Infinity ends at the longest span.
    return TimeSpan(std::llround(std::clamp(seconds * kTicksPerSecond, -kLongest, kLongest)));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    std::int64_t days = (chrono::sys_days(chrono::year(year) / month / day) - kFirstDay).count();
    *this = FromTicks(days * kTicksPerDay + (hour * 3600 + minute * 60 + second) * kTicksPerSecond);
}

DateTime DateTime::FromTicks(std::int64_t ticks) {
    DateTime time;
    time._ticks = std::clamp<std::int64_t>(ticks, 0, kLastTick);
    return time;
}

DateTime DateTime::Max() {
    return FromTicks(kLastTick);
}

DateTime DateTime::UnixEpoch() {
    return {1970, 1, 1};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    auto reading = IsoReader(text).Read();
    if (!reading) return std::nullopt;
    return reading->isUtc ? reading->time.ToLocal() : reading->time;
}

std::optional<DateTime> DateTime::ParseUtc(std::string_view text) {
    auto reading = IsoReader(text).Read();
    if (!reading) return std::nullopt;
    return reading->time;
}

std::string DateTime::ToIso() const {
    std::string text = Format("yyyy-MM-ddTHH:mm:ss");
    if (std::int64_t fraction = _ticks % kTicksPerSecond) {
        text += fmt::format(".{:07}", fraction);
        // Half a second is ".5000000" and becomes ".5". The fraction is not zero here, so a digit
        // always stays behind the point.
        text.erase(text.find_last_not_of('0') + 1);
    }
    return text;
}

std::string DateTime::Format(std::string_view pattern) const {
    // Cut, not rounded, so that 999.9 ms does not become a four-digit 1000.
    auto millisecond = static_cast<int>(_ticks % kTicksPerSecond * 1000 / kTicksPerSecond);
    const std::pair<std::string_view, int> fields[] = {
        {"yyyy", year()}, {"MM", month()},  {"dd", day()},        {"HH", hour()},
        {"mm", minute()}, {"ss", second()}, {"fff", millisecond}, {"hh", (hour() + 11) % 12 + 1}};
    std::string text(pattern);
    // Each field is filled in over the whole text, to the width of its name: July is "07" for MM.
    // The values are digits, so a later name cannot match inside them. In the 12-hour clock, hour
    // 0 gives 12 and hour 13 gives 1.
    for (auto [name, value] : fields) text = ReplaceAll(text, name, fmt::format("{:0{}}", value, name.size()));
    return text;
}

DateTime DateTime::ToLocal() const {
    return *this + LocalOffsetAt(*this);
}

DateTime DateTime::ToUtc() const {
    // The inner offset treats local time as if it were UTC, which is only close; the outer one is
    // looked up at the moment so found. Where clocks go from +1 to +2 at 01:00 UTC, local 01:30
    // first gives +2 and 23:30 UTC, where the offset is +1, and so the right answer of 00:30.
    return *this - LocalOffsetAt(*this - LocalOffsetAt(*this));
}

int DateTime::year() const {
    return static_cast<int>(chrono::year_month_day(DayOf(*this)).year());
}

int DateTime::month() const {
    return static_cast<int>(unsigned{chrono::year_month_day(DayOf(*this)).month()});
}

int DateTime::day() const {
    return static_cast<int>(unsigned{chrono::year_month_day(DayOf(*this)).day()});
}

int DateTime::dayOfYear() const {
    // 1 February is 31 days after 1 January, which makes it day 32.
    return (*this - DateTime(year(), 1, 1)).days() + 1;
}

int DateTime::dayOfWeek() const {
    return static_cast<int>(chrono::weekday(DayOf(*this)).c_encoding());
}

TimeSpan DateTime::timeOfDay() const {
    return TimeSpan::FromTicks(_ticks % kTicksPerDay);
}

}  // namespace glitzway::engine
