#pragma once

#include <chrono>
#include <stop_token>
#include <string>

namespace engine {

struct HttpLimits {
    /// In real time, for the whole transfer with its lookup and its redirects.
    std::chrono::milliseconds time = std::chrono::seconds(30);
    std::size_t bodyBytes = std::size_t{64} * 1024;
};

/// The blocking work behind `NetworkClient::HttpGet`. It gives up as soon as `stop` asks, even during a lookup.
std::string RunHttpTransfer(const std::string& url, HttpLimits limits, const std::stop_token& stop);

} // namespace engine
