#pragma once

#include <list>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Ambient.h"
#include "engine/net/HttpTransfer.h"
#include "engine/platform/Sockets.h"

namespace engine {

/// The game's way to other machines. No request holds up a frame or the end of the program.
///
/// A request that fails ends in a `NetworkError`, whose text never repeats the address. Offline, each does so at once.
class NetworkClient {
public:
    explicit NetworkClient(bool isOnline);
    ~NetworkClient();

    /// Throws `NetworkError` when offline.
    void RequireOnline() const;

    /// The addresses of a host, in the resolver's order.
    Task<std::vector<IpAddress>> Resolve(std::string host, CancellationToken token = {}) const;

    /// The body of a successful answer. Certificates are verified, and redirects are followed only to HTTPS.
    Task<std::string> HttpGet(std::string url, CancellationToken token = {}, HttpLimits limits = {});

private:
    struct Transfer;

    bool _isOnline;
    std::list<Transfer> _transfers;
};

inline NetworkClient& Network() {
    return Ambient<NetworkClient>::Current();
}

} // namespace engine
