#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

/// A lookup, a socket or a transfer has failed.
class NetworkError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class AddressFamily { IPv4, IPv6, Other };

struct IpAddress {
    AddressFamily family = AddressFamily::Other;
    std::string text; ///< "127.0.0.1", "::1"

    bool operator==(const IpAddress&) const = default;
};

/// The addresses of a host, in the resolver's order. It blocks for as long as the resolver likes.
std::vector<IpAddress> LookUpHost(const std::string& host);

/// A UDP socket of the operating system. No call waits, and every failure is a `NetworkError`.
class DatagramSocket {
public:
    explicit DatagramSocket(AddressFamily family);
    ~DatagramSocket();

    DatagramSocket(const DatagramSocket&) = delete;
    DatagramSocket& operator=(const DatagramSocket&) = delete;

    /// From now on it sends to this peer and hears no other.
    void Connect(const IpAddress& address, std::uint16_t port);

    /// False while the system has no room for it.
    bool TrySend(std::span<const std::uint8_t> datagram);

    /// The next datagram, cut to `maxSize`, if one has come.
    std::optional<std::vector<std::uint8_t>> TryReceive(std::size_t maxSize);

private:
    int _descriptor;
};

} // namespace engine
