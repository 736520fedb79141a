#include "engine/platform/TimeZone.h"

#include <algorithm>
#include <ctime>

namespace engine {
namespace {

namespace chrono = std::chrono;

chrono::seconds UtcOffsetIn(chrono::months fromNow) {
    const std::time_t moment = chrono::system_clock::to_time_t(chrono::system_clock::now() + fromNow);
    std::tm local{};
    tzset();
    localtime_r(&moment, &local);
    return chrono::seconds(local.tm_gmtoff);
}

} // namespace

chrono::seconds DeviceUtcOffset() {
    return UtcOffsetIn(chrono::months(0));
}

chrono::seconds DeviceBaseUtcOffset() {
    // Daylight saving puts the clocks forward, and leaves at least one season alone.
    chrono::seconds base = DeviceUtcOffset();
    for (const int months : {3, 6, 9}) {
        base = std::min(base, UtcOffsetIn(chrono::months(months)));
    }
    return base;
}

} // namespace engine
