#include "engine/platform/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace engine {

float FramePacer::WaitForNextFrame(int framesPerSecond) {
    // Counting from when the frame was due, not from when the sleep ended, keeps oversleeping from adding up.
    const Timer::time_point due = std::max(_nextFrame, Timer::now());
    std::this_thread::sleep_until(due);
    _nextFrame = due + Timer::duration(std::chrono::seconds(1)) / framesPerSecond;

    const Timer::time_point now = Timer::now();
    return std::chrono::duration<float>(now - std::exchange(_lastFrame, now)).count();
}

} // namespace engine
