#include "support/LocalServer.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <poll.h>
#include <unistd.h>

namespace engine {

LocalServer::LocalServer(Protocol protocol, Handler handler)
    : _socket(socket(AF_INET, (protocol == Protocol::Tcp ? SOCK_STREAM : SOCK_DGRAM) | SOCK_CLOEXEC, 0)) {
    // A proxy of the developer's would carry the requests off the machine.
    setenv("no_proxy", "*", 1);

    // The port is left at 0, which makes the system choose a free one; getsockname then writes the
    // chosen port into the same address.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(_socket, generic, size) != 0 || getsockname(_socket, generic, &size) != 0 ||
        (protocol == Protocol::Tcp && listen(_socket, SOMAXCONN) != 0)) {
        throw std::runtime_error("Cannot listen on the loopback address");
    }
    _port = ntohs(address.sin_port);
    // Started last, when the socket is ready. The lambda holds its own copies of the protocol and
    // the handler for as long as the thread runs.
    _thread = std::jthread([=, this](const std::stop_token& stop) { Serve(stop, protocol, handler); });
}

LocalServer::~LocalServer() {
    // Assigning an empty thread asks the old one to stop and joins it, so the socket is closed
    // only after Serve has returned.
    _thread = {};
    close(_socket);
}

std::string LocalServer::Origin() const {
    return fmt::format("http://127.0.0.1:{}", _port);
}

void LocalServer::Serve(const std::stop_token& stop, Protocol protocol, const Handler& handler) {
    std::vector<int> connections;
    while (!stop.stop_requested()) {
        pollfd waiting{.fd = _socket, .events = POLLIN};
        // The 2 ms timeout brings the loop back to check for a stop even when no client comes.
        if (poll(&waiting, 1, 2) <= 0) {
            continue;
        }
        // UDP answers from the one shared socket to the sender's address. A TCP connection is read
        // once and stays open until the server stops, so an unanswered client waits instead of
        // seeing it close.
        const int peer =
            protocol == Protocol::Udp ? _socket : connections.emplace_back(accept(_socket, nullptr, nullptr));
        std::array<char, 4096> request{};
        sockaddr sender{};
        socklen_t senderSize = sizeof sender;
        const ssize_t size = recvfrom(peer, request.data(), request.size(), 0, &sender, &senderSize);
        if (size <= 0) {
            continue;
        }
        // Counted before the handler runs, so requests left without an answer are included.
        ++_requestCount;
        if (const auto answer = handler(std::string(request.data(), size))) {
            // Without MSG_NOSIGNAL, writing to a client that has hung up could end the test
            // program with SIGPIPE.
            sendto(peer, answer->data(), answer->size(), MSG_NOSIGNAL, &sender, senderSize);
        }
    }
    std::ranges::for_each(connections, close);
}

std::string HttpAnswer(std::string_view body, int status) {
    return fmt::format("HTTP/1.1 {} -\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", status, body.size(), body);
}

std::uint16_t FreePort(LocalServer::Protocol protocol) {
    // The temporary server is destroyed on return, which frees the port it was given.
    return LocalServer(protocol, {}).Port();
}

} // namespace engine
