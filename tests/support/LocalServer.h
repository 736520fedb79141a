#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <thread>

namespace engine {

/// Answers on a free port of the loopback address, from a thread of its own.
class LocalServer {
public:
    enum class Protocol { Tcp, Udp };

    /// Gives the bytes that answer a request, or nothing to leave the client waiting.
    using Handler = std::function<std::optional<std::string>(const std::string& request)>;

    LocalServer(Protocol protocol, Handler handler);
    ~LocalServer();

    std::uint16_t Port() const { return _port; }

    /// "http://127.0.0.1:<port>"
    std::string Origin() const;
    int RequestCount() const { return _requestCount; }

private:
    void Serve(const std::stop_token& stop, Protocol protocol, const Handler& handler);

    int _socket;
    std::uint16_t _port = 0;
    std::atomic<int> _requestCount = 0;
    std::jthread _thread;
};

std::string HttpAnswer(std::string_view body, int status = 200);

/// A port on which nothing listens.
std::uint16_t FreePort(LocalServer::Protocol protocol);

} // namespace engine
