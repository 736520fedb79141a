#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/DateTime.h"
#include "engine/platform/Sockets.h"

namespace game {

/// Asks the configured NTP server for the time, in one SNTP exchange. Each step gets half a second, and every
/// failure is a warning and an empty result.
class NtpTimeProvider {
public:
    /// The host that `ServerTimeConfig` names.
    static const std::string& NtpServer();

    static engine::Task<std::optional<engine::DateTime>> GetNetworkTime();
    static engine::Task<std::vector<engine::IpAddress>> GetNtpServerAddressesAsync(std::string ntpServer);
};

} // namespace game
