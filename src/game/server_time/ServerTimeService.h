#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/DateTime.h"
#include "game/frame/saves/ISaveable.h"
#include "game/frame/services/Service.h"
#include "game/server_time/TimeApiRequest.h"

namespace game {

/// The clock that timed features trust. It is fetched once, from NTP or else from the fastest web source, and then
/// runs on the frames' unscaled time, so setting the device's clock does not move it.
class ServerTimeService final : public IService, public ISaveable {
public:
    struct TimeResult {
        bool IsValid = false;
        engine::DateTime Time;
    };

    /// The preference that shifts `ServerTimeUTC` by whole seconds.
    static constexpr std::string_view Key = "Debug.AdditionalTimeDebug";

    ServerTimeService();

    /// Takes about three seconds at worst and never fails: without an answer, the clock starts from the device's.
    engine::Task<> FetchTime();

    /// Follows the device's clock until the fetch has ended.
    engine::DateTime ServerTimeUTC() const;

    /// Without the debug shift.
    engine::DateTime ServerTimeLocal() const;

    /// The whole hours of the device's time zone at the first run, without daylight saving.
    int TimeZoneOffset() const { return _timeZoneOffset; }

    /// Fetches again if the focus has come back. The engine does not call it.
    void OnApplicationFocus(bool hasFocus);

    /// Logs how each web source answers, and how fast.
    engine::Task<> TestFetchTimes();

    /// A source without a host fails at once, and quietly.
    static engine::Task<TimeResult> FetchTimeAsync(std::shared_ptr<const TimeApiRequest> api,
                                                   engine::CancellationToken token);

    void OnUpdate() override;

    std::string SaveableName() const override { return "ServerTimeService"; }
    std::vector<Saveable> SaveableProperties() override;
    void FillInitializableProperty(const Saveable& property) override;

    bool UseServerTimeInDebugMode = true;

private:
    static bool ValidatedTime(engine::DateTime time);

    engine::Task<> Setup() { return TryFetchRealTimeFromApi(); }
    engine::Task<> TryFetchRealTimeFromApi();
    engine::Task<std::optional<TimeResult>> GetFastestTimeAsync();
    engine::Task<> FetchAndLogTime(std::shared_ptr<const TimeApiRequest> api);

    engine::DateTime BaseTime() const;
    int AdditionalSeconds() const;

    std::vector<std::shared_ptr<const TimeApiRequest>> freeApis;
    engine::DateTime _serverTime;
    int _timeZoneOffset = 0;
};

} // namespace game
