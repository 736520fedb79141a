/*
 * Keeps a clock that is set from the network and then advanced by frame time.
 * TryFetchRealTimeFromApi asks NTP first and, only if that gives nothing, races the web sources in
 * freeApis; the outcome is stored in _serverTime. OnUpdate moves that value on, and the UTC and
 * local getters read it through BaseTime, which falls back to Time().UtcNow() until a time is set.
 * The time zone offset is kept apart, as a saveable property.
 */
#include "game/server_time/ServerTimeService.h"

#include <nlohmann/json.hpp>

#include "engine/async/Waits.h"
#include "engine/core/Application.h"
#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/ScopeExit.h"
#include "engine/net/NetworkClient.h"
#include "game/frame/configs/ConfigsData.h"
#include "game/frame/tools/TextExtensions.h"
#include "game/server_time/NtpTimeProvider.h"
#include "game/server_time/ServerTimeConfig.h"

using namespace engine;

namespace game {
namespace {

// One limit for all web sources together, not for each.
constexpr float kWebRaceSeconds = 1.0f;
constexpr std::string_view kTimeZoneOffset = "TimeZoneOffset";
constexpr Color kCyan{0.0f, 1.0f, 1.0f, 1.0f};

/// A string's text or a number's digits; empty for anything else, and for a field that is absent.
std::string FieldText(const std::string& body, std::string_view key) {
    // With false as the last argument, malformed text gives a discarded value instead of a parse
    // exception. That is not an object either, so the next check covers both bad JSON and, say, an
    // array.
    const auto object = nlohmann::json::parse(body, nullptr, false);
    if (!object.is_object()) {
        throw std::runtime_error("The answer is not a JSON object");
    }
    const auto field = object.find(key);
    if (field != object.end() && field->is_string()) {
        return field->get<std::string>();
    }
    return field != object.end() && field->is_number() ? field->dump() : "";
}

std::string ToText(DateTime time) {
    const CivilTime civil = time.ToCivil();
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", civil.year, civil.month, civil.day, civil.hour,
                       civil.minute, civil.second);
}

} // namespace

ServerTimeService& Service::ServerTime() {
    return Get<ServerTimeService>();
}

ServerTimeService::ServerTimeService() {
    const ServerTimeConfig& config = *ConfigsData::ServerTime();
    freeApis.push_back(std::make_shared<WorldTimeApi>(config));
    freeApis.push_back(std::make_shared<PelmarkApi>(config));
    freeApis.push_back(std::make_shared<QuorvaneApi>(config));
    RegisterSaveable();
}

Task<> ServerTimeService::FetchTime() {
    return Setup();
}

DateTime ServerTimeService::ServerTimeUTC() const {
    return BaseTime().AddSeconds(AdditionalSeconds());
}

DateTime ServerTimeService::ServerTimeLocal() const {
    return BaseTime().AddSeconds(_timeZoneOffset * 3600.0);
}

void ServerTimeService::OnApplicationFocus(bool hasFocus) {
    // Between fetches the clock moves only with frames, so the time is asked for again when focus
    // returns. Nothing here waits for the answer.
    if (hasFocus) {
        TryFetchRealTimeFromApi().Forget();
    }
}

Task<> ServerTimeService::TestFetchTimes() {
    std::vector<Task<>> tests;
    tests.reserve(freeApis.size());
    for (const auto& api : freeApis) {
        tests.push_back(FetchAndLogTime(api));
    }
    return WhenAll(tests);
}

// The source is held by value, so that it lives on while the request is under way. A missing host,
// an exception or a time out of range all leave the result at its default.
Task<ServerTimeService::TimeResult> ServerTimeService::FetchTimeAsync(std::shared_ptr<const TimeApiRequest> api,
                                                                      CancellationToken token) {
    TimeResult result;
    if (!api->HasHost()) {
        co_return result;
    }
    try {
        const Task<std::string> request = Network().HttpGet(api->Url(), token);
        const std::string body = co_await request;
        const std::optional<DateTime> time = api->GetTime(FieldText(body, api->TimeKeyInJson()));
        if (time && ValidatedTime(*time)) {
            // Any source may add an offset to its answer, which then reads as local time.
            const bool isLocal = api->NeedCastToUniversal() || time->Kind() == DateTimeKind::Local;
            // At an offset of +2 hours, 14:00 local becomes 12:00 and is marked as UTC; any other
            // time goes through unchanged.
            result = {true, isLocal ? (*time + -Time().UtcOffset()).WithKind(DateTimeKind::Utc) : *time};
        }
    } catch (const std::exception& error) {
        Log().Warning("Exception fetching time from {}: {}", api->MaskedUrl(), error.what());
    }
    co_return result;
}

void ServerTimeService::OnUpdate() {
    // An unset clock has to stay unset, as BaseTime tells by it when to fall back.
    if (_serverTime.IsSet()) {
        _serverTime = _serverTime.AddSeconds(Time().UnscaledDeltaTime());
    }
}

std::vector<Saveable> ServerTimeService::SaveableProperties() {
    return {Saveable(kTimeZoneOffset, _timeZoneOffset).Initializable()};
}

void ServerTimeService::FillInitializableProperty(const Saveable& property) {
    if (property.Name() == kTimeZoneOffset) {
        // The division cuts off toward zero: an offset of 5 h 30 min is stored as 5.
        _timeZoneOffset = static_cast<int>(Time().BaseUtcOffset() / std::chrono::hours(1));
    }
}

bool ServerTimeService::ValidatedTime(DateTime time) {
    const auto newYear = [](int year) { return *DateTime::FromCivil({.year = year}, DateTimeKind::Utc); };
    // Both ends count. A source that answers with a time in 1970 is turned down.
    return time >= newYear(2023) && time <= newYear(2100);
}

Task<> ServerTimeService::TryFetchRealTimeFromApi() {
    const auto fetch = GetFastestTimeAsync();
    const std::optional<TimeResult> result = co_await fetch;
    const bool isWanted = !App().IsDevelopmentBuild() || UseServerTimeInDebugMode;
    // A development build makes the fetch as well, but drops its result unless
    // UseServerTimeInDebugMode is set. Either way the clock is set from here on.
    _serverTime = isWanted && result ? result->Time : Time().UtcNow();
}

Task<std::optional<ServerTimeService::TimeResult>> ServerTimeService::GetFastestTimeAsync() {
    const auto ntpQuery = NtpTimeProvider::GetNetworkTime();
    const std::optional<DateTime> ntpTime = co_await ntpQuery;
    if (ntpTime) {
        co_return TimeResult{true, *ntpTime};
    }

    CancellationSource race;
    race.CancelAfter(kWebRaceSeconds);
    // Runs on every way out, so requests still open are cancelled once one has won. It is declared
    // after race and hence destroyed before it, which keeps the captured reference good.
    const ScopeExit stopTheOthers([&race] { race.Cancel(); });
    std::vector<Task<TimeResult>> running;
    running.reserve(freeApis.size());
    for (const auto& api : freeApis) {
        running.push_back(FetchTimeAsync(api, race.Token()));
    }
    while (!running.empty()) {
        const Task<int> any = WhenAny(running);
        const int first = co_await any;
        if (const TimeResult result = running[first].Result(); result.IsValid) {
            co_return result;
        }
        // A failed task has to go, or WhenAny would report it again at once and the loop would not
        // end. If the second of three fails, index 1 is erased and two are left to wait for.
        running.erase(running.begin() + first);
    }
    co_return std::nullopt;
}

Task<> ServerTimeService::FetchAndLogTime(std::shared_ptr<const TimeApiRequest> api) {
    const std::chrono::nanoseconds start = Time().HighResolutionTime();
    // An empty token, so that the limit of the race does not cut the measurement short.
    const Task<TimeResult> fetch = FetchTimeAsync(api, {});
    const TimeResult result = co_await fetch;
    const auto milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(Time().HighResolutionTime() - start).count();
    const std::string duration = WrapInColor(fmt::to_string(milliseconds), result.IsValid ? kCyan : kRed);
    if (result.IsValid) {
        Log().Warning("Server: {}, Time: {}, Duration: {} ms", api->MaskedUrl(), ToText(result.Time), duration);
    } else {
        Log().Warning("Server: {}, Failed to fetch time, Duration: {} ms", api->MaskedUrl(), duration);
    }
}

DateTime ServerTimeService::BaseTime() const {
    return _serverTime.IsSet() ? _serverTime : Time().UtcNow();
}

int ServerTimeService::AdditionalSeconds() const {
    // Read anew on each call, so a changed preference shows in the next ServerTimeUTC.
    return Preferences().GetInt(Key);
}

} // namespace game
