#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"

namespace game {

class ServerTimeConfig;
struct TimeApiSettings;

/// A web service that tells the time in a field of a JSON object.
class TimeApiRequest {
public:
    virtual ~TimeApiRequest() = default;

    bool HasHost() const;

    std::string_view TimeKeyInJson() const { return _endpoint.timeKey; }
    std::string Url() const;

    /// The address with its API key masked: the only form that may be logged.
    std::string MaskedUrl() const;

    /// Whether the time it tells is the device's local time.
    virtual bool NeedCastToUniversal() const { return false; }

    /// Reads ISO 8601. A text with an offset or a "Z" gives the device's local time of that instant; one without is
    /// taken as UTC.
    virtual std::optional<engine::DateTime> GetTime(std::string_view input) const;

protected:
    struct Endpoint {
        std::string_view path; ///< With its query, in which "{}" stands for the API key.
        std::string_view timeKey;
        std::optional<int> port;
    };

    TimeApiRequest(const TimeApiSettings& settings, Endpoint endpoint) : _settings(settings), _endpoint(endpoint) {}

private:
    std::string UrlWithKey(std::string_view apiKey) const;

    const TimeApiSettings& _settings;
    Endpoint _endpoint;
};

class WorldTimeApi final : public TimeApiRequest {
public:
    explicit WorldTimeApi(const ServerTimeConfig& config);

    bool NeedCastToUniversal() const override { return true; }
};

class PelmarkApi final : public TimeApiRequest {
public:
    explicit PelmarkApi(const ServerTimeConfig& config);
};

/// The publisher's game server, which counts whole seconds since 1970.
class QuorvaneApi final : public TimeApiRequest {
public:
    explicit QuorvaneApi(const ServerTimeConfig& config);

    std::optional<engine::DateTime> GetTime(std::string_view input) const override;
};

class TimezonedbApi final : public TimeApiRequest {
public:
    explicit TimezonedbApi(const ServerTimeConfig& config);
};

class IpgeolocationApi final : public TimeApiRequest {
public:
    explicit IpgeolocationApi(const ServerTimeConfig& config);
};

} // namespace game
