/*
 * Reports level starts, ends and the first loss to the log and to `OrrinWrapper`. `_didFail`
 * carries a loss over to a later restart, so that the same attempt is not reported as lost twice.
 * `_wasFirstFail` is part of the save, which makes the first-loss report outlast a single run.
 */
#include "game/flow/AnalyticsService.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "game/frame/analytics/OrrinWrapper.h"
#include "game/frame/saves/SaveService.h"
#include "game/progression/level/LevelService.h"

using namespace engine;

namespace game {
namespace {

void ReportEnd(std::string_view how, bool isWin) {
    const LevelService& level = Service::Level();
    Log().Info("on game {}: level {}, wave {}", how, level.CurrentLevelNo(), level.CurrentWaveNo());
    OrrinWrapper::OnGameFinished(isWin, level.CurrentWaveNo(), std::to_string(level.CurrentLevelNo()));
}

} // namespace

AnalyticsService& Service::Analytics() {
    return Get<AnalyticsService>();
}

void AnalyticsService::OnGameStarted() {
    _didFail = false;
    const std::string levelNo = std::to_string(Service::Level().CurrentLevelNo());
    Log().Info("on game started: level {}", levelNo);
    OrrinWrapper::OnGameStarted(levelNo);
    levelStartTime = Time().Now();
}

void AnalyticsService::OnGameCompleted() {
    _didFail = false;
    ReportEnd("completed", true);
}

void AnalyticsService::OnGameFailed() {
    _didFail = true;
    ReportEnd("failed", false);
    // `std::exchange` sets the flag and yields its old value: the first loss gets false and
    // enters, later ones get true and skip.
    if (!std::exchange(_wasFirstFail, true)) {
        // Saves after the flag is set, so the save already records this loss as the first.
        Service::Save().SaveGame(kDefaultSave);
        OnFirstFail();
    }
}

void AnalyticsService::OnFirstFail() const {
    const int waveNo = Service::Level().GetGlobalWaveNo();
    Log().Info("on first fail: global wave no:{}", waveNo);
    OrrinWrapper::TrackCustomEvent(fmt::format("On_First_Fail:{0}", waveNo));
}

void AnalyticsService::OnGameRestarted() const {
    if (!_didFail) {
        ReportEnd("restarted", false);
    }
}

float AnalyticsService::levelDuration() const {
    return Time().Now() - levelStartTime;
}

} // namespace game
