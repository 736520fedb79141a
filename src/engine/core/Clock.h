#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "engine/core/Ambient.h"
#include "engine/core/DateTime.h"

namespace engine {

/// Scaled time is the game's and stands still at time scale 0. Unscaled time is the player's.
enum class TimeBase { Scaled, Unscaled };

/// Frame times are floats, so thirty sixtieths of a second may add up to a hair under a half.
inline constexpr double kTimeTolerance = 1e-6;

/// The frame's times. It reads no timer itself: whoever drives the engine tells it how long each frame took.
class Clock {
public:
    /// However long a frame really took, the game moves on by no more than this.
    static constexpr float kMaxDeltaTime = 0.1f;

    /// With `simulatedStart`, the calendar too follows the frames instead of the device.
    explicit Clock(std::optional<DateTime> simulatedStart = std::nullopt) : _simulatedStart(simulatedStart) {}

    void BeginFrame(float realSeconds);

    /// Uses up one fixed step of the scaled time that has passed; false when less than a step is left.
    bool TakeFixedStep();

    float DeltaTime() const { return _deltaTime; }

    /// Not capped.
    float UnscaledDeltaTime() const { return _unscaledDeltaTime; }
    float DeltaTime(TimeBase base) const { return base == TimeBase::Scaled ? _deltaTime : _unscaledDeltaTime; }

    /// Scaled seconds since the engine started.
    float Now() const { return static_cast<float>(_now); }
    double Now(TimeBase base) const { return base == TimeBase::Scaled ? _now : _unscaledNow; }

    /// 0 before the first frame.
    std::int64_t FrameCount() const { return _frameCount; }

    float TimeScale() const { return _timeScale; }

    /// Takes effect with the next frame. A negative scale counts as 0.
    void SetTimeScale(float scale);

    float FixedDeltaTime() const { return _fixedDeltaTime; }

    /// At least a millisecond.
    void SetFixedDeltaTime(float seconds);

    /// The frames a second that the window's loop aims for; 0 or less leaves the pace to the display.
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }

    /// What the device believes the time to be.
    DateTime UtcNow() const;

    /// How far the device's time zone is ahead of UTC, with daylight saving and without. A simulated calendar is in
    /// UTC.
    TimeSpan UtcOffset() const;
    TimeSpan BaseUtcOffset() const;

    /// A timer that never jumps, in its own whole counts, for measuring within a frame. Only differences mean
    /// anything. With a simulated calendar it is the unscaled time of the frames, so it stands still within one.
    std::chrono::nanoseconds HighResolutionTime() const;

private:
    std::optional<DateTime> _simulatedStart;
    double _now = 0.0;
    double _unscaledNow = 0.0;
    double _unsteppedTime = 0.0;
    std::int64_t _frameCount = 0;
    float _deltaTime = 0.0f;
    float _unscaledDeltaTime = 0.0f;
    float _timeScale = 1.0f;
    float _fixedDeltaTime = 0.02f;
    int _targetFrameRate = 60;
};

inline Clock& Time() {
    return Ambient<Clock>::Current();
}

} // namespace engine
