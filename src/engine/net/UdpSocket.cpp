/*
 * Wraps a socket that does not block in tasks, which try again after each yield until the
 * operation succeeds.
 */
#include "engine/net/UdpSocket.h"

#include "engine/async/Waits.h"
#include "engine/net/NetworkClient.h"

namespace engine {

UdpSocket::UdpSocket(AddressFamily family) : _socket(family) {
    Network().RequireOnline();
}

Task<> UdpSocket::Connect(IpAddress address, std::uint16_t port) {
    _socket.Connect(address, port);
    co_return;
}

// The datagram is taken by value, so that it lives on in the coroutine while the task waits
// between tries.
Task<> UdpSocket::Send(std::vector<std::uint8_t> datagram) {
    while (!_socket.TrySend(datagram)) {
        co_await Yield();
    }
}

Task<std::vector<std::uint8_t>> UdpSocket::Receive(std::size_t maxSize) {
    std::optional<std::vector<std::uint8_t>> datagram;
    while (!(datagram = _socket.TryReceive(maxSize))) {
        co_await Yield();
    }
    co_return std::move(*datagram);
}

} // namespace engine
