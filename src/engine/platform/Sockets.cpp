/*
 * Looks up hosts and exchanges UDP datagrams without blocking on the socket. Both `LookUpHost` and
 * `Connect` go through `FindAddresses`, whose list frees itself. A socket is connected to a peer
 * first, since `TrySend` names no destination. Resolver errors have their own codes and texts,
 * while socket errors are read from `errno`.
 */
#include "engine/platform/Sockets.h"

#include <array>
#include <cerrno>
#include <memory>
#include <system_error>

#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

namespace engine {
namespace {

using AddressList = std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>;

AddressList FindAddresses(const std::string& host, std::uint16_t port, int flags) {
    // Asking for datagram sockets alone keeps an address from being listed once per socket type.
    // The family is left open, so IPv4 and IPv6 both turn up.
    const addrinfo hints{.ai_flags = flags | AI_NUMERICSERV, .ai_socktype = SOCK_DGRAM};
    addrinfo* found = nullptr;
    if (const int error = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found)) {
        throw NetworkError(gai_strerror(error));
    }
    return {found, freeaddrinfo};
}

IpAddress ToIpAddress(const addrinfo& entry) {
    std::array<char, NI_MAXHOST> text{};
    if (getnameinfo(entry.ai_addr, entry.ai_addrlen, text.data(), text.size(), nullptr, 0, NI_NUMERICHOST) != 0) {
        // An entry that cannot be written as text becomes family `Other` with no text, and still
        // takes its place in the list.
        return {};
    }
    return {entry.ai_family == AF_INET6 ? AddressFamily::IPv6 : AddressFamily::IPv4, text.data()};
}

[[noreturn]] void FailWithSystemError() {
    throw NetworkError(std::generic_category().message(errno));
}

/// For the result of a send or a receive: false if it would have had to wait.
bool HasTransferred(ssize_t count) {
    // An interrupted call counts as one that would have waited, so the caller simply tries again
    // later. A count of 0 is a success, as datagrams may be empty.
    if (count < 0 && errno != EAGAIN && errno != EINTR) {
        FailWithSystemError();
    }
    return count >= 0;
}

} // namespace

std::vector<IpAddress> LookUpHost(const std::string& host) {
    const AddressList list = FindAddresses(host, 0, 0);
    std::vector<IpAddress> addresses;
    for (const addrinfo* entry = list.get(); entry != nullptr; entry = entry->ai_next) {
        addresses.push_back(ToIpAddress(*entry));
    }
    return addresses;
}

DatagramSocket::DatagramSocket(AddressFamily family)
    : _descriptor(
          socket(family == AddressFamily::IPv6 ? AF_INET6 : AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
    if (_descriptor < 0) {
        FailWithSystemError();
    }
}

DatagramSocket::~DatagramSocket() {
    close(_descriptor);
}

void DatagramSocket::Connect(const IpAddress& address, std::uint16_t port) {
    // AI_NUMERICHOST admits only a literal address, so no name lookup can block here.
    const AddressList peer = FindAddresses(address.text, port, AI_NUMERICHOST);
    if (connect(_descriptor, peer->ai_addr, peer->ai_addrlen) != 0) {
        FailWithSystemError();
    }
}

bool DatagramSocket::TrySend(std::span<const std::uint8_t> datagram) {
    return HasTransferred(send(_descriptor, datagram.data(), datagram.size(), 0));
}

std::optional<std::vector<std::uint8_t>> DatagramSocket::TryReceive(std::size_t maxSize) {
    // The buffer starts at full size for `recv` to fill and is then cut to what came. An empty
    // datagram thus yields an empty vector, not `nullopt`.
    std::vector<std::uint8_t> datagram(maxSize);
    const ssize_t count = recv(_descriptor, datagram.data(), datagram.size(), 0);
    if (!HasTransferred(count)) {
        return std::nullopt;
    }
    datagram.resize(static_cast<std::size_t>(count));
    return datagram;
}

} // namespace engine
