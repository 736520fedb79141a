/*
 * Runs the network client and UDP sockets against small servers on this machine and a resolver
 * under the tests' control. Requests return tasks, which the tests await for a result, turn into a
 * failure text through FailureOf(), or leave pending to see how cancelling, closing and quitting
 * end them. The fixture restarts the engine online first.
 */
#include "engine/net/NetworkClient.h"
#include "engine/net/UdpSocket.h"
#include "engine/platform/Process.h"
#include "support/EngineTest.h"
#include "support/FakeResolver.h"
#include "support/LocalServer.h"
#include "support/Peers.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using enum LocalServer::Protocol;

const IpAddress kLoopback{AddressFamily::IPv4, "127.0.0.1"};

class NetworkTest : public EngineTest {
protected:
    NetworkTest() {
        options.isOnline = true;
        Reboot();
    }

    // Turns a NetworkError into its text and lets other exceptions through, so a cancellation is
    // not mistaken for a network failure. A success gives a text that the expected failures do not
    // match.
    template <class T>
    std::string FailureOf(const Task<T>& task) {
        try {
            Await(task);
        } catch (const NetworkError& error) {
            return error.what();
        }
        return "no failure";
    }
};

TEST_F(NetworkTest, AGetBringsTheBodyOfItsPath) {
    // Sends back the first 17 characters of the request, which is exactly "GET /time?tz=UTC " and
    // shows that the query is sent along.
    const LocalServer server(Tcp, [](const std::string& request) { return HttpAnswer(request.substr(0, 17)); });
    EXPECT_EQ(Await(Network().HttpGet(server.Origin() + "/time?tz=UTC")), "GET /time?tz=UTC ");
}

TEST_F(NetworkTest, ABadAnswerFailsTheGet) {
    struct Case {
        std::optional<std::string> answer;
        const char* failure;
    };
    // The body is one byte over the limit of 100, the redirect leads out of HTTP to a local file,
    // and the empty answer leaves the client waiting.
    for (const Case& c :
         {Case{HttpAnswer("gone", 404), "HTTP status 404"},
          Case{HttpAnswer(std::string(101, 'x')), "longer than 100 bytes"},
          Case{"HTTP/1.1 302 -\r\nLocation: file:///etc/passwd\r\nContent-Length: 0\r\n\r\n", "protocol"},
          Case{std::nullopt, "Timeout"}}) {
        const LocalServer server(Tcp, [&](const std::string&) { return c.answer; });
        // Only the case without an answer is meant to run out of time, so the others get a limit
        // they should not reach.
        const HttpLimits limits{.time = c.answer ? 20s : 50ms, .bodyBytes = 100};
        EXPECT_THAT(FailureOf(Network().HttpGet(server.Origin(), {}, limits)), HasSubstr(c.failure));
    }
    EXPECT_THAT(FailureOf(Network().HttpGet("file:///etc/passwd")), HasSubstr("protocol"));
}

TEST_F(NetworkTest, AServerThatNobodyVouchesForIsRefused) {
    if (!RequirePeers({"openssl"})) {
        return;
    }
    const TemporaryFolder folder;
    const std::string key = folder.Path() / "key.pem";
    const std::string certificate = folder.Path() / "certificate.pem";
    // The certificate is signed with its own key and carries the address the client connects to,
    // so what it lacks is an issuer the client knows.
    RunProcess({"openssl", "req", "-x509", "-newkey", "ed25519", "-nodes", "-subj", "/CN=127.0.0.1", "-keyout", key,
                "-out", certificate});
    const std::string address = fmt::format("127.0.0.1:{}", FreePort(Tcp));
    const Process server({"openssl", "s_server", "-www", "-accept", address, "-key", key, "-cert", certificate});
    // The server prints ACCEPT once it listens. An earlier request could fail on the connection
    // instead of the certificate.
    ASSERT_TRUE(RunInRealTimeUntil([&] { return server.Output().find("ACCEPT") != std::string::npos; }));

    EXPECT_THAT(FailureOf(Network().HttpGet("https://" + address)), HasSubstr("certificate"));
}

TEST_F(NetworkTest, NeitherCancellingNorQuittingWaitsForASilentServerOrAStuckResolver) {
    const LocalServer silent(Tcp, [](const std::string&) { return std::nullopt; });
    const int stuckBefore = StuckLookupCount();
    CancellationSource source;
    std::vector<Task<std::string>> gets;
    std::vector<Task<std::vector<IpAddress>>> lookups;
    // The first round can be cancelled through the source; the second has a token that nobody
    // cancels and is left for Quit() to end.
    for (const CancellationToken& token : {source.Token(), CancellationToken()}) {
        gets.push_back(Network().HttpGet(silent.Origin(), token));
        gets.push_back(Network().HttpGet("http://" + kStuckHost, token));
        lookups.push_back(Network().Resolve(kStuckHost, token));
    }
    // Waits until everything is really under way. Each round makes two stuck lookups, one for the
    // GET by name and one for Resolve(), so four are added to those counted before.
    ASSERT_TRUE(
        RunInRealTimeUntil([&] { return silent.RequestCount() == 2 && StuckLookupCount() == stuckBefore + 4; }));

    const auto start = std::chrono::steady_clock::now();
    source.Cancel();
    Step();
    EXPECT_THROW(gets[0].Result(), OperationCanceled);
    EXPECT_THROW(gets[1].Result(), OperationCanceled);
    EXPECT_THROW(lookups[0].Result(), OperationCanceled);
    EXPECT_FALSE(gets[2].IsFinished());
    Quit();
    // Bounds cancelling and quitting together, so neither may wait for the server or for a lookup
    // that does not return.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
}

TEST_F(NetworkTest, NamesResolveToAddressesOfEitherFamily) {
    EXPECT_THAT(Await(Network().Resolve("localhost")), ElementsAre(kLoopback));
    EXPECT_THAT(Await(Network().Resolve("::1")), ElementsAre(IpAddress{AddressFamily::IPv6, "::1"}));
    EXPECT_THROW(Await(Network().Resolve("nowhere.test")), NetworkError);
}

TEST_F(NetworkTest, ASocketHearsItsPeerAndStopsWaitingWhenItIsClosed) {
    const LocalServer echo(Udp, [](const std::string& request) { return request; });
    std::optional<UdpSocket> socket(AddressFamily::IPv4);
    Await(socket->Connect(kLoopback, echo.Port()));
    Await(socket->Send({1, 2, 3}));
    // The echo has three bytes, and receiving at most two gives the first two.
    EXPECT_THAT(Await(socket->Receive(2)), ElementsAre(1, 2));

    const auto pending = socket->Receive(2);
    // The task outlives the socket it came from, and closing the socket has to end it rather than
    // leave it waiting.
    socket.reset();
    EXPECT_THROW(Await(pending), OperationCanceled);
}

TEST_F(NetworkTest, OfflineEveryRequestFailsAtOnce) {
    options.isOnline = false;
    Reboot();
    // Result() is read without a frame or a wait, so the failure has to be there when the call
    // returns. The socket fails in its constructor.
    EXPECT_THROW(Network().HttpGet("http://127.0.0.1").Result(), NetworkError);
    EXPECT_THROW(Network().Resolve("localhost").Result(), NetworkError);
    EXPECT_THROW(UdpSocket{AddressFamily::IPv4}, NetworkError);
}

} // namespace
} // namespace engine
