#include "engine/net/NetworkClient.h"

#include "engine/async/Worker.h"
#include "engine/core/ScopeExit.h"

namespace engine {

/// A transfer has a thread because loading the certificates alone takes longer than a frame. Unlike a worker it is
/// stopped and joined, since the TLS library must not be in use while the process exits.
struct NetworkClient::Transfer {
    std::shared_future<std::string> body;
    std::jthread thread;
};

NetworkClient::NetworkClient(bool isOnline) : _isOnline(isOnline) {}

NetworkClient::~NetworkClient() = default;

void NetworkClient::RequireOnline() const {
    if (!_isOnline) {
        throw NetworkError("The game is offline");
    }
}

Task<std::vector<IpAddress>> NetworkClient::Resolve(std::string host, CancellationToken token) const {
    RequireOnline();
    const auto lookup = RunOnWorker([host] { return LookUpHost(host); }, Handover::WhenDone, token);
    co_return co_await lookup;
}

Task<std::string> NetworkClient::HttpGet(std::string url, CancellationToken token, HttpLimits limits) {
    RequireOnline();
    token.ThrowIfCancellationRequested();
    _transfers.remove_if([](const Transfer& transfer) { return IsReady(transfer.body); });

    std::packaged_task<std::string(std::stop_token)> job(std::bind_front(RunHttpTransfer, std::move(url), limits));
    const std::shared_future<std::string> body = job.get_future();
    std::stop_source stop = _transfers.emplace_back(body, std::jthread(std::move(job))).thread.get_stop_source();
    const ScopeExit abandon([&stop] { stop.request_stop(); });

    const Task<> wait = WaitUntil([&body] { return IsReady(body); }, token);
    co_await wait;
    co_return body.get();
}

} // namespace engine
