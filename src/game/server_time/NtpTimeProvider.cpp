/*
 * Gets UTC time from an NTP server over UDP. GetNetworkTime resolves the host name, picks the
 * first address of a usable family and hands it to Exchange, which connects, sends one request and
 * reads one answer. WithinLimit wraps each of these steps and turns a late one into a
 * TimeoutError. The inner functions throw; the two coroutines of the class catch, log and return
 * an empty result.
 */
#include "game/server_time/NtpTimeProvider.h"

#include "engine/async/Waits.h"
#include "engine/core/Log.h"
#include "engine/net/NetworkClient.h"
#include "engine/net/UdpSocket.h"
#include "game/frame/configs/ConfigsData.h"
#include "game/server_time/ServerTimeConfig.h"

using namespace engine;

namespace game {
namespace {

using Packet = std::vector<std::uint8_t>;

// NTP counts seconds from 1 January 1900, and this many days lie between 1 January of year 1 and
// that date. Added as ticks, they move NTP seconds onto the scale of DateTime.
constexpr std::int64_t DaysTo1900 = 693'595;
constexpr std::int64_t TicksPerSecond = TimeSpan::period::den;
constexpr std::int64_t TicksPerDay = TimeSpan(std::chrono::days(1)).count();
constexpr std::int64_t TicksTo1900 = DaysTo1900 * TicksPerDay;

constexpr std::chrono::milliseconds kStepLimit(500);

constexpr std::size_t kPacketSize = 48;
// Binary 00 100 011: no leap warning, version 4, and mode 3, which is a client.
constexpr std::uint8_t kVersion4Client = 0x23;
constexpr std::uint8_t kModeBits = 0x07;
constexpr std::uint8_t kServerMode = 4;
constexpr std::size_t kTransmitSecondsOffset = 40;
constexpr std::size_t kTransmitFractionOffset = 44;

class TimeoutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A step that ends in the same frame as its time counts as done, so a long frame cannot fail it.
template <class T>
Task<T> WithinLimit(Task<T> step, const char* timeoutMessage) {
    const Task<int> race = WhenAny(step, Delay(kStepLimit, TimeBase::Unscaled));
    co_await race;
    if (!step.IsFinished()) {
        co_await Yield(Timing::Late);
    }
    if (!step.IsFinished()) {
        throw TimeoutError(timeoutMessage);
    }
    co_return step.Result();
}

std::int64_t ReadBigEndian32(const Packet& packet, std::size_t offset) {
    std::int64_t number = 0;
    for (const std::uint8_t byte : std::span(packet).subspan(offset, 4)) {
        // The bytes 00 00 01 02 give 258. Sixty-four bits keep a value with its top bit set
        // positive.
        number = number << 8 | byte;
    }
    return number;
}

DateTime ReadTransmitTime(const Packet& answer) {
    // Has to come first, as the reads below go up to byte 47.
    if (answer.size() < kPacketSize) {
        throw std::runtime_error("The NTP answer is too short");
    }
    if ((answer.front() & kModeBits) != kServerMode) {
        throw std::runtime_error("The NTP answer is not a server's");
    }
    const std::int64_t seconds = ReadBigEndian32(answer, kTransmitSecondsOffset);
    const std::int64_t fraction = ReadBigEndian32(answer, kTransmitFractionOffset);
    // Zero in both would otherwise turn into 1 January 1900.
    if (seconds == 0 && fraction == 0) {
        throw std::runtime_error("The NTP answer has no transmit time");
    }
    // The fraction counts in units of 1/2^32 second, so it is multiplied before the shift: 2^31
    // gives half of TicksPerSecond, while shifting first would give 0.
    return {TicksTo1900 + seconds * TicksPerSecond + (fraction * TicksPerSecond >> 32), DateTimeKind::Utc};
}

Task<DateTime> Exchange(IpAddress server, std::uint16_t port) {
    UdpSocket socket(server.family);
    const Task<> connect = WithinLimit(socket.Connect(server, port), "NTP connect timeout");
    co_await connect;

    Packet request(kPacketSize);
    request.front() = kVersion4Client;
    const Task<> send = WithinLimit(socket.Send(request), "NTP send timeout");
    co_await send;

    // Started after the send is done, so that connecting and sending do not count as travel time.
    const std::chrono::nanoseconds sentAt = Time().HighResolutionTime();
    const Task<Packet> receive = WithinLimit(socket.Receive(kPacketSize), "NTP receive timeout");
    const Packet answer = co_await receive;
    // Whole ticks of the wait, of which half is added, both rounded down.
    const std::int64_t waitTicks = std::chrono::duration_cast<TimeSpan>(Time().HighResolutionTime() - sentAt).count();
    // A wait of 80 ms moves the server's time 40 ms forward, taking both ways as equally long.
    co_return ReadTransmitTime(answer) + TimeSpan(waitTicks / 2);
}

} // namespace

const std::string& NtpTimeProvider::NtpServer() {
    return ConfigsData::ServerTime()->ntpServer;
}

Task<std::optional<DateTime>> NtpTimeProvider::GetNetworkTime() {
    const auto lookup = GetNtpServerAddressesAsync(NtpServer());
    const std::vector<IpAddress> addresses = co_await lookup;
    if (addresses.empty()) {
        Log().Warning("No IP addresses found for the NTP server.");
        co_return std::nullopt;
    }
    const auto server = std::ranges::find_if(
        addresses, [](const IpAddress& address) { return address.family != AddressFamily::Other; });
    if (server == addresses.end()) {
        Log().Warning("No matching IP address found for the socket address family.");
        co_return std::nullopt;
    }

    // The exchange is awaited inside the try, so its failures reach the handlers below.
    // TimeoutError has to stand before std::exception, its base, or its handler would never be
    // reached.
    try {
        const Task<DateTime> exchange =
            Exchange(*server, static_cast<std::uint16_t>(ConfigsData::ServerTime()->ntpPort));
        co_return co_await exchange;
    } catch (const NetworkError& error) {
        Log().Warning("Failed to validate time via NTP: SocketException ({}), looks like client is offline",
                      error.what());
    } catch (const TimeoutError& error) {
        Log().Warning("TimeoutError: {}", error.what());
    } catch (const std::exception& error) {
        Log().Warning("{}", error.what());
    }
    co_return std::nullopt;
}

// The name is taken by value, so the coroutine keeps its own copy while it waits. A failure gives
// an empty list, for which GetNetworkTime then logs a second warning.
Task<std::vector<IpAddress>> NtpTimeProvider::GetNtpServerAddressesAsync(std::string ntpServer) {
    try {
        const auto lookup = WithinLimit(Network().Resolve(ntpServer), "DNS resolution timeout");
        co_return co_await lookup;
    } catch (const std::exception& error) {
        Log().Warning("Failed to resolve DNS for {}: {}", ntpServer, error.what());
    }
    co_return std::vector<IpAddress>();
}

} // namespace game
