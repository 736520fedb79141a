/*
 * Runs the server clock against local UDP and TCP servers and checks each stage of its fallback:
 * NTP first, then three web sources raced against each other, then the device's own clock. Start
 * writes the configuration, marks the game as online, relaunches it and starts the services, in
 * that order. The servers answer in real time while the game's clock moves by steps, so several
 * tests first wait for a request to arrive and only then let game time pass. Parsing, key masking
 * and the stored time zone are tested on their own.
 */
#include <functional>
#include <thread>

#include <pwd.h>
#include <unistd.h>

#include "engine/core/Clock.h"
#include "engine/core/Preferences.h"
#include "engine/platform/Process.h"
#include "game/frame/configs/ConfigsData.h"
#include "game/frame/saves/SaveService.h"
#include "game/server_time/NtpTimeProvider.h"
#include "game/server_time/ServerTimeService.h"
#include "support/FakeResolver.h"
#include "support/GameTest.h"
#include "support/LocalServer.h"
#include "support/Peers.h"

using namespace engine;

namespace game {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using enum LocalServer::Protocol;

DateTime Utc(CivilTime civil) {
    return *DateTime::FromCivil(civil, DateTimeKind::Utc);
}

/// An answer that says 2024-01-01 00:00:00.5.
std::string NtpAnswer(char firstByte = 0x24) {
    // The parts add up to 1 + 39 + 8 = 48 bytes, the size of a plain NTP packet, with the transmit
    // time in the last eight. The explicit length is needed because those bytes contain zeros, at
    // which a C string would end.
    return firstByte + std::string(39, '\0') + std::string("\xE9\x3C\x7F\x00\x80\x00\x00\x00", 8);
}

class ServerTimeTest : public GameTest {
protected:
    // The variable belongs to the whole process, so a zone set by one test would otherwise carry
    // over into the next.
    ~ServerTimeTest() override { unsetenv("TZ"); }

    void Start(int ntpPort, const std::string& sources = "", const std::string& ntpServer = "localhost") {
        WriteContent(
            "Configs/ServerTimeConfig.yaml",
            fmt::format("{{type: ServerTimeConfig, ntpServer: {}, ntpPort: {}, {}}}", ntpServer, ntpPort, sources));
        // The relaunch has to come after both the file and the flag, so that the new run starts
        // with them.
        options.isOnline = true;
        Relaunch();
        StartServices();
    }

    /// NTP fails, and the three raced sources are all at `web`.
    void StartWith(const LocalServer& web) {
        Start(FreePort(Udp),
              fmt::format("worldTime: {{host: '{0}'}}, pelmark: {{host: '{0}'}}, quorvane: {{host: '{0}'}}",
                          web.Origin()));
    }

    // Callers relaunch afterwards, directly or through StartWith. In a POSIX zone string the sign
    // is reversed: "IST-5:30" lies five and a half hours east of UTC.
    void UseDeviceInZone(const char* zone) {
        setenv("TZ", zone, 1);
        options.simulatedStart.reset();
    }

    static ServerTimeService& Server() { return Service::ServerTime(); }
    std::vector<std::string> TakeWarnings() { return TakeLog(LogLevel::Warning); }
};

TEST_F(ServerTimeTest, ARealNtpServerSetsTheClock) {
    if (!RequirePeers({"chronyd"})) {
        return;
    }
    // With -x it never touches the machine's clock, and with directives given it reads no configuration file.
    const TemporaryFolder folder;
    // The folder is declared before the process and so is destroyed after it, which keeps the pid
    // file's place valid while chronyd runs. "local stratum 8" lets it serve the machine's time
    // without a source of its own, and naming the current user spares it a change of user.
    const int port = FreePort(Udp);
    const Process chronyd({"env", fmt::format("PATH={}:/usr/sbin", std::getenv("PATH")), "chronyd", "-x", "-d", "-4",
                           "-U", "-u", getpwuid(geteuid())->pw_name, fmt::format("port {}", port),
                           "bindaddress 127.0.0.1", "allow 127.0.0.1", "local stratum 8", "cmdport 0",
                           "bindcmdaddress /", "pidfile " + (folder.Path() / "pid").string()});
    Start(port);
    // The process needs a moment before it listens, so queries are repeated until one succeeds;
    // only then is the service itself asked.
    ASSERT_TRUE(RunInRealTimeUntil([&] { return Await(NtpTimeProvider::GetNetworkTime()).has_value(); }, 2.0f));

    Await(Server().FetchTime());
    EXPECT_NEAR(TotalSeconds(Server().ServerTimeUTC().ToUnixTime()), static_cast<double>(std::time(nullptr)), 5.0);
}

TEST_F(ServerTimeTest, NtpTimeIsTheTransmitTimePlusHalfTheWaitInWholeTicks) {
    // Declared before the server, whose handler waits on it, so that it outlives the server.
    // Holding back the answer lets the test decide how long the query waits.
    std::atomic<bool> mayAnswer = false;
    const LocalServer ntp(Udp, [&](const std::string& request) {
        mayAnswer.wait(false);
        // Any request other than the expected 48 bytes gets an empty answer, which would make the
        // query fail.
        return request == '\x23' + std::string(47, '\0') ? NtpAnswer() : "";
    });
    // Frames that take no time, so that the wait is only what is stepped on purpose.
    const auto runStill = [&](const std::function<bool()>& condition) {
        // The sleep gives the server real time to work while no game time passes. The frame limit
        // ends the loop if the condition never comes true.
        for (int frames = 0; frames < 5000 && !condition(); ++frames) {
            std::this_thread::sleep_for(1ms);
            Step(1, 0.0f);
        }
    };
    Start(ntp.Port());
    const auto query = NtpTimeProvider::GetNetworkTime();
    runStill([&] { return ntp.RequestCount() == 1; });
    Step(5, 0.0f);
    // 2500009.53 ticks: the fraction goes before the wait is halved, and the half is rounded down.
    Step(1, 0.25f);
    Step(1, 0x1p-20f);
    // The value must be set before the notification: a waiter that wakes and still reads false
    // goes back to waiting.
    mayAnswer = true;
    mayAnswer.notify_all();
    runStill([&] { return query.IsFinished(); });
    // 0.25 s is 2500000 ticks and 2^-20 s adds 9.53. Cut to 2500009 and halved, that gives
    // 1250004, added to the half second in the answer.
    EXPECT_EQ(query.Result().value(), Utc({2024}) + 500ms + TimeSpan(1'250'004));
}

TEST_F(ServerTimeTest, AFailedNtpExchangeGivesAWarningAndNoTime) {
    struct Case {
        std::optional<std::string> answer;
        const char* warning;
    };
    for (const Case& c :
         {Case{NtpAnswer().substr(0, 47), "too short"}, Case{NtpAnswer(0x23), "not a server's"},
          Case{'\x24' + std::string(47, '\0'), "no transmit time"}, Case{std::nullopt, "NTP receive timeout"}}) {
        const LocalServer ntp(Udp, [&](const std::string&) { return c.answer; });
        Start(ntp.Port());
        EXPECT_FALSE(Await(NtpTimeProvider::GetNetworkTime()));
        EXPECT_THAT(TakeWarnings(), Contains(HasSubstr(c.warning)));
    }

    // Nothing listens on this port, which is reported differently from a server that stays silent.
    Start(FreePort(Udp));
    EXPECT_FALSE(Await(NtpTimeProvider::GetNetworkTime()));
    EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("looks like client is offline")));

    Start(123, "", kStuckHost);
    // With the time scale at zero the lookup must still give up within 0.55 s, so its limit cannot
    // depend on scaled time.
    Time().SetTimeScale(0.0f);
    const auto query = NtpTimeProvider::GetNetworkTime();
    RunFor(0.55f);
    EXPECT_FALSE(query.Result());
    EXPECT_THAT(TakeWarnings(), testing::IsSupersetOf({"Failed to resolve DNS for stuck.test: DNS resolution timeout",
                                                       "No IP addresses found for the NTP server."}));
}

TEST_F(ServerTimeTest, TheFirstValidWebAnswerWinsAndTheRestAreCancelled) {
    const LocalServer web(Tcp, [](const std::string& request) -> std::optional<std::string> {
        // One source stays silent, one sends the time 1704067200, which is 2024-01-01, and
        // whatever else is asked gets "{}". That is a proper HTTP answer without a time and must
        // not win the race.
        if (request.starts_with("GET /api/timezone/Europe/London ")) {
            return std::nullopt;
        }
        return HttpAnswer(request.starts_with("GET /v2/server_time ") ? R"({"epoch_seconds": 1704067200})" : "{}");
    });
    StartWith(web);
    Await(Server().FetchTime());
    EXPECT_EQ(Server().ServerTimeUTC(), Utc({2024}));
    // The cancelled request gets one more frame in which to report its warning.
    Step();
    EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("Exception fetching time from " + web.Origin() + "/api/timezone")));
}

TEST_F(ServerTimeTest, SilentWebSourcesGetOneSecondAndThenTheDeviceIsTrusted) {
    const LocalServer web(Tcp, [](const std::string&) { return std::nullopt; });
    StartWith(web);
    const Task<> fetch = Server().FetchTime();
    // All three requests must be under way before the second passes, or the step would not test
    // their time limit.
    ASSERT_TRUE(RunInRealTimeUntil([&] { return web.RequestCount() == 3; }));
    EXPECT_FALSE(fetch.IsFinished());
    Step(1, 1.0f);
    EXPECT_TRUE(fetch.HasSucceeded());
    EXPECT_EQ(Server().ServerTimeUTC(), Time().UtcNow());
}

TEST_F(ServerTimeTest, WebAnswersAreReadAsUtcInAnyZoneAndOnlyWithinTheYears) {
    // If a time without an offset were read as local, noon would come out five and a half hours
    // off.
    UseDeviceInZone("IST-5:30");
    const DateTime noon = Utc({2024, 5, 6, 12});
    struct Case {
        int source;
        const char* body;
        std::optional<DateTime> time;
    };
    // Atomic because the handler reads it while the server runs alongside the test, which changes
    // it for each case.
    std::atomic<const char*> body;
    const LocalServer web(Tcp, [&](const std::string&) { return HttpAnswer(body.load()); });
    StartWith(web);
    const ServerTimeConfig& config = *ConfigsData::ServerTime();
    const std::array<std::shared_ptr<const TimeApiRequest>, 3> sources{std::make_shared<WorldTimeApi>(config),
                                                                       std::make_shared<PelmarkApi>(config),
                                                                       std::make_shared<QuorvaneApi>(config)};

    // A case without a time must be refused. 08:30 at -03:30 is 12:00 UTC. The first instant of
    // 2100 is still accepted, but one tick of 0.0000001 s more is not, nor is the end of 2022.
    // Whole epoch seconds may come as a string; a fraction is refused, and so is the largest
    // 64-bit number, which would overflow once turned into ticks.
    for (const Case& c : {
             Case{0, R"({"utc_datetime": "2024-05-06T12:00:00.250000+00:00"})", noon + 250ms},
             Case{1, R"({"dateTime": "2024-05-06 12:00:00"})", noon},
             Case{1, R"({"dateTime": "2024-05-06T12:00:00Z"})", noon},
             Case{1, R"({"dateTime": "2024-05-06T08:30:00-03:30"})", noon},
             Case{1, R"({"dateTime": "2100-01-01T00:00:00"})", Utc({2100})},
             Case{1, R"({"dateTime": "2100-01-01T00:00:00.0000001"})"},
             Case{1, R"({"dateTime": "2022-12-31T23:59:59"})"},
             Case{1, R"({"dateTime": "2024-02-30T12:00:00"})"},
             Case{1, R"(["dateTime"])"},
             Case{2, R"({"epoch_seconds": "1714996800"})", noon},
             Case{2, R"({"epoch_seconds": 1714996800.5})"},
             Case{2, R"({"epoch_seconds": 9223372036854775807})"},
         }) {
        body = c.body;
        const auto result = Await(ServerTimeService::FetchTimeAsync(sources[c.source], {}));
        EXPECT_EQ(result.IsValid ? std::optional(result.Time) : std::nullopt, c.time) << c.body;
    }
}

TEST_F(ServerTimeTest, AnApiKeyIsSentButNeverLogged) {
    const LocalServer web(Tcp, [](const std::string& request) {
        // 503 is sent only if the key is in the request, so that status in the warning shows that
        // it was, while the logged address has *** in its place.
        return HttpAnswer("", request.starts_with("GET /timezone?apiKey=SECRET&tz=UTC ") ? 503 : 400);
    });
    Start(123,
          fmt::format("ipgeolocation: {{host: '{}', apiKey: SECRET}}, quorvane: {{host: game.test}}", web.Origin()));
    // Drops the warnings from starting up, so that the next check can demand exactly one.
    TakeWarnings();
    Await(ServerTimeService::FetchTimeAsync(std::make_shared<IpgeolocationApi>(*ConfigsData::ServerTime()), {}));
    EXPECT_THAT(TakeWarnings(), ElementsAre("Exception fetching time from " + web.Origin() +
                                            "/timezone?apiKey=***&tz=UTC: HTTP status 503"));
    EXPECT_EQ(QuorvaneApi(*ConfigsData::ServerTime()).Url(), "https://game.test:7350/v2/server_time");
}

TEST_F(ServerTimeTest, OfflineTheClockStartsAtOnceAndRunsOnUncappedRealTime) {
    StartServices();
    EXPECT_EQ(Server().ServerTimeUTC(), Time().UtcNow());
    EXPECT_TRUE(Server().FetchTime().HasSucceeded());

    const DateTime start = Time().UtcNow();
    Time().SetTimeScale(0.0f);
    // A single frame of 90 s at time scale zero must count in full.
    Step(1, 90.0f);
    Preferences().SetInt(ServerTimeService::Key, 3600);
    // The stored 3600 is added as seconds to the UTC time, 3600 + 90 = 3690, but not to the local
    // time.
    EXPECT_EQ(Server().ServerTimeUTC(), start + 3690s);
    EXPECT_EQ(Server().ServerTimeLocal(), start + 90s);
}

TEST_F(ServerTimeTest, TheZoneOfTheFirstRunIsKeptInWholeHoursWithoutDaylightSaving) {
    // At any date, one of the first two is in its summer.
    for (const auto& [zone, hours] :
         {std::pair{"NST3:30NDT,M3.2.0,M11.1.0", -3}, {"AEST-10AEDT,M10.1.0,M4.1.0", 10}, {"IST-5:30", 5}}) {
        // Without this the offset kept from the previous zone would be used again.
        SaveService::DeleteAllSaveFiles();
        UseDeviceInZone(zone);
        Relaunch();
        StartServices();
        EXPECT_EQ(Server().TimeZoneOffset(), hours) << zone;
    }
    Service::Save().SaveGame(kDefaultSave);
    UseDeviceInZone("UTC0");
    Relaunch();
    StartServices();
    // The device is now at UTC, so 5 can only come from the save.
    EXPECT_EQ(Server().TimeZoneOffset(), 5);
}

} // namespace
} // namespace game
