#pragma once

#include "engine/async/Task.h"
#include "engine/platform/Sockets.h"

namespace engine {

/// Exchanges datagrams with one peer. Every failure is a `NetworkError`. Destroying it closes the socket and cancels
/// what is pending.
class UdpSocket final : public Tracked {
public:
    /// Throws when the game is offline.
    explicit UdpSocket(AddressFamily family);

    Task<> Connect(IpAddress address, std::uint16_t port);
    Task<> Send(std::vector<std::uint8_t> datagram);

    /// The next datagram, cut to `maxSize`. It is looked for once a frame.
    Task<std::vector<std::uint8_t>> Receive(std::size_t maxSize);

private:
    DatagramSocket _socket;
};

} // namespace engine
