#pragma once

#include "game/frame/saves/ISaveable.h"
#include "game/frame/services/Service.h"

namespace game {

/// Reports the starts and ends of levels. Each report reads the current level and wave, so it must be made before
/// they change.
class AnalyticsService final : public IService, public ISaveable {
public:
    AnalyticsService() { RegisterSaveable(); }

    void OnGameStarted();
    void OnGameCompleted();

    /// The player's first loss ever also saves, and is reported once more on its own.
    void OnGameFailed();
    void OnFirstFail() const;

    /// Counts as a loss, unless one has just been reported.
    void OnGameRestarted() const;

    bool WasFirstFail() const { return _wasFirstFail; }

    /// Scaled seconds since the last start.
    float levelDuration() const;

    std::string SaveableName() const override { return "AnalyticsService"; }
    std::vector<Saveable> SaveableProperties() override { return {Saveable("WasFirstFail", _wasFirstFail)}; }

private:
    bool _wasFirstFail = false;
    bool _didFail = false;
    float levelStartTime = 0.0f;
};

} // namespace game
