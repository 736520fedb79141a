#pragma once

#include <chrono>

namespace engine {

/// Keeps a loop at a steady rate by sleeping.
class FramePacer {
public:
    /// Returns the seconds since it last returned. A late frame is not made up for by hurrying the next ones.
    float WaitForNextFrame(int framesPerSecond);

private:
    using Timer = std::chrono::steady_clock;

    Timer::time_point _lastFrame = Timer::now();
    Timer::time_point _nextFrame = _lastFrame;
};

} // namespace engine
