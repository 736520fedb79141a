/*
 * Turns the frame lengths it is handed into a scaled and an unscaled running time. BeginFrame
 * comes first in a frame, since it fills the store of scaled time that repeated TakeFixedStep
 * calls then draw down. With a simulated start, the calendar and the timer follow the unscaled
 * total.
 */
#include "engine/core/Clock.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/TimeZone.h"

namespace engine {

void Clock::BeginFrame(float realSeconds) {
    _unscaledDeltaTime = std::max(0.0f, realSeconds);
    _deltaTime = std::min(_unscaledDeltaTime * _timeScale, kMaxDeltaTime);
    _now += _deltaTime;
    _unscaledNow += _unscaledDeltaTime;
    _unsteppedTime += _deltaTime;
    ++_frameCount;
}

bool Clock::TakeFixedStep() {
    if (_unsteppedTime < _fixedDeltaTime) {
        return false;
    }
    // The remainder carries over: 0.05 s at a step of 0.02 gives two steps and leaves about 0.01.
    _unsteppedTime -= _fixedDeltaTime;
    return true;
}

void Clock::SetTimeScale(float scale) {
    _timeScale = std::max(0.0f, scale);
}

void Clock::SetFixedDeltaTime(float seconds) {
    // With a step of 0, TakeFixedStep would return true forever.
    _fixedDeltaTime = std::max(0.001f, seconds);
}

DateTime Clock::UtcNow() const {
    if (_simulatedStart) {
        return _simulatedStart->AddSeconds(_unscaledNow);
    }
    return DateTime::FromUnixTime(std::chrono::floor<TimeSpan>(std::chrono::system_clock::now().time_since_epoch()));
}

TimeSpan Clock::UtcOffset() const {
    return _simulatedStart ? TimeSpan(0) : DeviceUtcOffset();
}

TimeSpan Clock::BaseUtcOffset() const {
    return _simulatedStart ? TimeSpan(0) : DeviceBaseUtcOffset();
}

std::chrono::nanoseconds Clock::HighResolutionTime() const {
    if (_simulatedStart) {
        return std::chrono::nanoseconds(std::llround(_unscaledNow * 1e9));
    }
    return std::chrono::steady_clock::now().time_since_epoch();
}

} // namespace engine
