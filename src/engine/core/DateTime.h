#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>

namespace engine {

/// A length of time in ticks of 100 nanoseconds.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

double TotalSeconds(TimeSpan span);

/// The values are those of the save file.
enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

/// A date of the Gregorian calendar and a time of day.
struct CivilTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool operator==(const CivilTime&) const = default;
};

/// A moment, as ticks since 0001-01-01 00:00:00, and the kind of clock it was read from. Comparisons use the ticks
/// alone. The default is the earliest moment, which stands for "not set". Arithmetic stops at the years 1 and 9999.
class DateTime {
public:
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

    DateTime() = default;
    DateTime(std::int64_t ticks, DateTimeKind kind);

    /// Nothing for a date or a time of day that does not exist.
    static std::optional<DateTime> FromCivil(const CivilTime& civil, DateTimeKind kind);
    static DateTime FromUnixTime(TimeSpan sinceEpoch);

    std::int64_t Ticks() const { return _ticks; }
    DateTimeKind Kind() const { return _kind; }
    bool IsSet() const { return _ticks != 0; }

    CivilTime ToCivil() const;
    TimeSpan ToUnixTime() const;

    /// The midnight at which this moment's day began.
    DateTime Date() const;
    DateTime WithKind(DateTimeKind kind) const { return {_ticks, kind}; }
    DateTime AddSeconds(double seconds) const;

    DateTime operator+(TimeSpan span) const;
    TimeSpan operator-(DateTime earlier) const { return TimeSpan(_ticks - earlier._ticks); }

    bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    std::strong_ordering operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

private:
    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

} // namespace engine
