/*
 * Binds the NTP server and the web time sources to asset fields, with limits on the port and the
 * keys.
 */
#include "game/server_time/ServerTimeConfig.h"

#include <cctype>

#include "engine/assets/Fields.h"

using namespace engine;

namespace game {
namespace {

/// Anything else could change the meaning of the address that the key goes into.
bool IsAlphanumeric(const std::string& key) {
    // An empty key passes, since all_of holds for an empty range. The parameter is unsigned char
    // because isalnum is undefined for most negative values, which a plain char can hold.
    return std::ranges::all_of(key, [](unsigned char character) { return std::isalnum(character) != 0; });
}

} // namespace

void TimeApiSettings::Describe(Fields<TimeApiSettings>& fields) {
    fields.Add("host", &TimeApiSettings::host);
    fields.Add("apiKey", &TimeApiSettings::apiKey).Check(IsAlphanumeric, "must be letters and digits");
}

void ServerTimeConfig::Describe(Fields<ServerTimeConfig>& fields) {
    fields.Add("ntpServer", &ServerTimeConfig::ntpServer).NotEmpty();
    // The upper bound lets NtpTimeProvider narrow the port to 16 bits without loss.
    fields.Add("ntpPort", &ServerTimeConfig::ntpPort).Between(1, 65535);
    fields.Add("worldTime", &ServerTimeConfig::worldTime);
    fields.Add("pelmark", &ServerTimeConfig::pelmark);
    fields.Add("quorvane", &ServerTimeConfig::quorvane);
    fields.Add("timezonedb", &ServerTimeConfig::timezonedb);
    fields.Add("ipgeolocation", &ServerTimeConfig::ipgeolocation);
}

} // namespace game
