/*
 * Maps calendar fields, Unix time and seconds onto one count of ticks from the year 1. FromCivil
 * and ToCivil both go by way of Unix time, with kUnixEpoch as the distance between the two
 * origins. Additions end in the constructor, whose clamp stops them at the ends of the range.
 */
#include "engine/core/DateTime.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr TimeSpan kUnixEpoch = chrono::sys_days() - chrono::sys_days(chrono::year(1) / 1 / 1);

bool IsWithin(int value, int min, int max) {
    return value >= min && value <= max;
}

} // namespace

double TotalSeconds(TimeSpan span) {
    return chrono::duration<double>(span).count();
}

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind)
    : _ticks(std::clamp<std::int64_t>(ticks, 0, kMaxTicks)), _kind(kind) {}

std::optional<DateTime> DateTime::FromCivil(const CivilTime& civil, DateTimeKind kind) {
    const chrono::year_month_day date = chrono::year(civil.year) / civil.month / civil.day;
    // The plain ranges are needed beside ok(), because chrono's month and day need not preserve a
    // number such as 257. ok() adds the month lengths and leap years, so 30 February is refused.
    const bool exists = IsWithin(civil.year, 1, 9999) && IsWithin(civil.month, 1, 12) && IsWithin(civil.day, 1, 31) &&
                        date.ok() && IsWithin(civil.hour, 0, 23) && IsWithin(civil.minute, 0, 59) &&
                        IsWithin(civil.second, 0, 59);
    if (!exists) {
        return std::nullopt;
    }
    const auto timeOfDay = chrono::hours(civil.hour) + chrono::minutes(civil.minute) + chrono::seconds(civil.second);
    // WithKind only relabels the UTC result; no time zone shift is applied.
    return FromUnixTime(chrono::sys_days(date).time_since_epoch() + timeOfDay).WithKind(kind);
}

DateTime DateTime::FromUnixTime(TimeSpan sinceEpoch) {
    return DateTime(kUnixEpoch.count(), DateTimeKind::Utc) + sinceEpoch;
}

CivilTime DateTime::ToCivil() const {
    // Rounds down, not towards zero: noon on 31 December 1969 is half a day before the epoch and
    // must fall on day -1.
    const chrono::year_month_day date(chrono::sys_days(chrono::floor<chrono::days>(ToUnixTime())));
    const chrono::hh_mm_ss time(*this - Date());
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = static_cast<int>(time.hours().count()),
            .minute = static_cast<int>(time.minutes().count()),
            .second = static_cast<int>(time.seconds().count())};
}

TimeSpan DateTime::ToUnixTime() const {
    return TimeSpan(_ticks) - kUnixEpoch;
}

DateTime DateTime::Date() const {
    return {TimeSpan(chrono::floor<chrono::days>(TimeSpan(_ticks))).count(), _kind};
}

DateTime DateTime::AddSeconds(double seconds) const {
    constexpr auto kLimit = static_cast<double>(kMaxTicks);
    // Clamped while still a double, since llround has no defined result beyond 64 bits. 1.5
    // seconds become 15,000,000 ticks.
    return *this + TimeSpan(std::llround(std::clamp(seconds * TimeSpan::period::den, -kLimit, kLimit)));
}

DateTime DateTime::operator+(TimeSpan span) const {
    // With both terms held to kMaxTicks, the sum cannot overflow before the constructor clamps it.
    return {_ticks + std::clamp(span.count(), -kMaxTicks, kMaxTicks), _kind};
}

} // namespace engine
