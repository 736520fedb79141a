#pragma once

#include <string>

#include "engine/assets/Asset.h"

namespace game {

/// Where one web time source is found. Without a host it is not asked.
struct TimeApiSettings {
    static void Describe(engine::Fields<TimeApiSettings>& fields);

    /// A bare name is reached over HTTPS on the source's own port; "scheme://name:port" is taken as it stands.
    std::string host;
    std::string apiKey;
};

/// Whom the game asks for the time.
class ServerTimeConfig final : public engine::Asset {
public:
    static void Describe(engine::Fields<ServerTimeConfig>& fields);

    std::string ntpServer;
    int ntpPort = 123;

    TimeApiSettings worldTime;
    TimeApiSettings pelmark;
    TimeApiSettings quorvane;
    TimeApiSettings timezonedb;
    TimeApiSettings ipgeolocation;
};

} // namespace game
