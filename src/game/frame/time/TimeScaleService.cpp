/*
 * Picks one time scale from competing requests and applies it to the engine's clock. Adding or
 * updating a request changes only the stored data, and OnUpdate then writes the winner's scale.
 * When a removal leaves no winner, the defaults return at once.
 */
#include "game/frame/time/TimeScaleService.h"

#include <ranges>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

using namespace engine;

namespace game {
namespace {

constexpr float kMinFixedDeltaTime = 0.002f;

} // namespace

TimeScaleService& Service::TimeScale() {
    return Get<TimeScaleService>();
}

// Members are initialised in the order of their declaration, so the default scale is already set
// when the current one copies it.
TimeScaleService::TimeScaleService()
    : _defaultTimeScale(Time().TimeScale()),
      _defaultFixedDeltaTime(Time().FixedDeltaTime()),
      _currentTimeScale(_defaultTimeScale) {}

int TimeScaleService::AddRequest(float timeScale, Priority priority) {
    const int token = _nextToken++;
    _requests.emplace(token, TimeScaleRequest{token, timeScale, priority});
    if (!_currentToken || _requests.at(*_currentToken).Priority < priority) {
        _currentToken = token;
    }
    return token;
}

void TimeScaleService::RemoveRequest(int token) {
    _requests.erase(token);
    // Removing a request that was not deciding, or an unknown token, leaves the winner as it is.
    if (_currentToken != token) {
        return;
    }
    _currentToken.reset();
    Priority highest = Priority::None;
    for (const TimeScaleRequest& request : _requests | std::views::values) {
        // The map is ordered by token and the comparison is strict, so the oldest of equals wins:
        // with tokens 2 and 5 both at Default, 2 is chosen.
        if (request.Priority > highest) {
            highest = request.Priority;
            _currentToken = request.Token;
        }
    }
    if (!_currentToken) {
        RestoreDefaults();
    }
}

void TimeScaleService::UpdateRequest(int token, float timeScale) {
    const auto found = _requests.find(token);
    if (found == _requests.end()) {
        Log().Error("Try to update key that doesn't exist");
        return;
    }
    found->second.TimeScale = timeScale;
}

void TimeScaleService::OnUpdate() {
    SetTimeScaleInner(_currentToken ? _requests.at(*_currentToken).TimeScale : _defaultTimeScale);
}

void TimeScaleService::DeInit() {
    RestoreDefaults();
    _requests.clear();
    _currentToken.reset();
}

void TimeScaleService::SetTimeScaleInner(float timeScale) {
    if (Approximately(timeScale, _currentTimeScale)) {
        return;
    }
    _currentTimeScale = timeScale;
    Time().SetTimeScale(Approximately(timeScale, 0.0f) ? 0.0f : timeScale);
    // The fixed step follows the scale down to a floor: from a default of 0.02, a scale of 0.5
    // gives 0.01 and a scale of 0 gives 0.002.
    Time().SetFixedDeltaTime(std::max(_defaultFixedDeltaTime * timeScale, kMinFixedDeltaTime));
}

void TimeScaleService::RestoreDefaults() {
    // Or else a request for the scale that was just given up would be taken as already applied.
    _currentTimeScale = _defaultTimeScale;
    Time().SetTimeScale(_defaultTimeScale);
    Time().SetFixedDeltaTime(_defaultFixedDeltaTime);
}

} // namespace game
