#pragma once

#include <chrono>

namespace engine {

/// How far the device's time zone is ahead of UTC at present, daylight saving included.
std::chrono::seconds DeviceUtcOffset();

/// The same without daylight saving.
std::chrono::seconds DeviceBaseUtcOffset();

} // namespace engine
