/*
 * Builds the request address for each time service and turns the text of its time field into a
 * `DateTime`. Each service's class supplies only its settings, path, field name and, if needed, a
 * port; the base class does the rest. Text goes through `GetTime`, which tries the ISO forms in
 * turn, while `QuorvaneApi` overrides it to read a count of seconds. Text that cannot be read
 * gives an empty result, not an exception.
 */
#include "game/server_time/TimeApiRequest.h"

#include <array>
#include <charconv>
#include <sstream>

#include <date/date.h>
#include <fmt/format.h>

#include "engine/core/Clock.h"
#include "game/server_time/ServerTimeConfig.h"

using namespace engine;

namespace game {
namespace {

namespace chrono = std::chrono;

struct IsoForm {
    const char* format;
    bool hasZone;
};

// `Parse` accepts a form only if it uses up the whole text, so a text ending in "Z" fails the
// first form and matches the second.
constexpr std::array<IsoForm, 3> kIsoForms{{{"%FT%T%Ez", true}, {"%FT%TZ", true}, {"%FT%T", false}}};

std::optional<DateTime> Parse(const std::string& text, IsoForm form) {
    std::istringstream stream(text);
    date::fields<chrono::nanoseconds> fields;
    std::string zoneName;
    chrono::minutes offset(0);
    date::from_stream(stream, form.format, fields, &zoneName, &offset);
    // `fail()` has to be tested before `peek()`, because peeking at a stream that has already met
    // its end sets the fail bit. The other checks refuse trailing text, a day such as 30 February
    // and a time outside the day.
    if (stream.fail() || stream.peek() != EOF || !fields.ymd.ok() || !fields.tod.in_conventional_range()) {
        return std::nullopt;
    }
    const TimeSpan timeOfDay = chrono::floor<TimeSpan>(fields.tod.to_duration());
    // The offset is subtracted to reach UTC: 14:30+02:00 becomes 12:30. It stays zero for the
    // forms that do not read one.
    const DateTime utc = DateTime::FromUnixTime(date::sys_days(fields.ymd).time_since_epoch() + timeOfDay - offset);
    return form.hasZone ? (utc + Time().UtcOffset()).WithKind(DateTimeKind::Local) : utc;
}

} // namespace

bool TimeApiRequest::HasHost() const {
    return !_settings.host.empty();
}

std::string TimeApiRequest::Url() const {
    return UrlWithKey(_settings.apiKey);
}

std::string TimeApiRequest::MaskedUrl() const {
    return UrlWithKey("***");
}

std::optional<DateTime> TimeApiRequest::GetTime(std::string_view input) const {
    std::string text(input);
    // Some services put a space between date and time, where the forms expect a "T".
    std::ranges::replace(text, ' ', 'T');
    for (const IsoForm form : kIsoForms) {
        if (const std::optional<DateTime> time = Parse(text, form)) {
            return time;
        }
    }
    return std::nullopt;
}

std::string TimeApiRequest::UrlWithKey(std::string_view apiKey) const {
    std::string origin = _settings.host;
    // A host that names its own scheme is used as it stands, and the endpoint's port is then
    // ignored.
    if (origin.find("://") == std::string::npos) {
        origin = _endpoint.port ? fmt::format("https://{}:{}", origin, *_endpoint.port) : "https://" + origin;
    }
    // A path without "{}" simply ignores the key. A literal brace in a path would have to be
    // doubled.
    return origin + fmt::format(fmt::runtime(_endpoint.path), apiKey);
}

// The base class keeps a reference to the settings, so the config must outlive the request.
WorldTimeApi::WorldTimeApi(const ServerTimeConfig& config)
    : TimeApiRequest(config.worldTime, {"/api/timezone/Europe/London", "utc_datetime"}) {}

PelmarkApi::PelmarkApi(const ServerTimeConfig& config)
    : TimeApiRequest(config.pelmark, {"/api/Time/current/zone?timeZone=UTC", "dateTime"}) {}

QuorvaneApi::QuorvaneApi(const ServerTimeConfig& config)
    : TimeApiRequest(config.quorvane, {"/v2/server_time", "epoch_seconds", 7350}) {}

TimezonedbApi::TimezonedbApi(const ServerTimeConfig& config)
    : TimeApiRequest(config.timezonedb, {"/v2.1/get-time-zone?key={}&format=json&by=zone&zone=UTC", "formatted"}) {}

IpgeolocationApi::IpgeolocationApi(const ServerTimeConfig& config)
    : TimeApiRequest(config.ipgeolocation, {"/timezone?apiKey={}&tz=UTC", "date_time"}) {}

std::optional<DateTime> QuorvaneApi::GetTime(std::string_view input) const {
    std::int64_t seconds = 0;
    const char* end = input.data() + input.size();
    // The number must fill the whole text: an empty text, "12.5" or a value beyond 64 bits is
    // refused.
    if (std::from_chars(input.data(), end, seconds) != std::from_chars_result{end, std::errc()}) {
        return std::nullopt;
    }
    // The largest count of seconds that still fits `kMaxTicks` once turned into ticks. Larger
    // counts are clamped, not refused.
    constexpr std::int64_t kLimit = DateTime::kMaxTicks / TimeSpan::period::den;
    return DateTime::FromUnixTime(chrono::seconds(std::clamp(seconds, -kLimit, kLimit)));
}

} // namespace game
