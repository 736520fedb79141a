#pragma once

#include <map>
#include <optional>

#include "game/frame/services/Service.h"

namespace game {

/// Lets the most important of several requests decide the time scale. While there is none it leaves the clock alone.
class TimeScaleService final : public IService {
public:
    enum class Priority { None = 0, Default = 10, GamePause = 10000 };

    TimeScaleService();

    /// Returns the request's token. Among equals the earliest holds. It takes effect with the next frame.
    int AddRequest(float timeScale, Priority priority);
    void RemoveRequest(int token);
    void UpdateRequest(int token, float timeScale);

    void OnUpdate() override;
    void DeInit() override;

private:
    struct TimeScaleRequest {
        int Token;
        float TimeScale;
        TimeScaleService::Priority Priority;
    };

    void SetTimeScaleInner(float timeScale);
    void RestoreDefaults();

    const float _defaultTimeScale;
    const float _defaultFixedDeltaTime;
    int _nextToken = 1;
    std::optional<int> _currentToken;
    float _currentTimeScale;
    std::map<int, TimeScaleRequest> _requests;
};

} // namespace game
