#include "engine/platform/TimeZone.h"

#include <ctime>

namespace engine {

std::chrono::seconds DeviceUtcOffset() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::seconds(local.tm_gmtoff);
}

} // namespace engine
