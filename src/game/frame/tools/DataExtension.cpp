/*
 * Turns seconds into countdown texts and works out the time left in the day. Division takes out a
 * unit, and the remainder goes to the smaller ones.
 */
#include "game/frame/tools/DataExtension.h"

#include <fmt/format.h>

using namespace engine;

namespace game {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

} // namespace

double SecondsUntilNextDay(DateTime now) {
    return TotalSeconds(now.Date().AddSeconds(kDay) - now);
}

std::string FormatOpeningTime(int seconds) {
    if (seconds >= kDay) {
        // For 90000 seconds this gives "1d 1h": one day, and 3600 seconds over.
        return fmt::format("{0}d {1}h", seconds / kDay, seconds % kDay / kHour);
    }
    if (seconds >= kHour) {
        return fmt::format("{0}h {1}m", seconds / kHour, seconds % kHour / kMinute);
    }
    if (seconds >= kMinute) {
        return fmt::format("{0}m {1}s", seconds / kMinute, seconds % kMinute);
    }
    return seconds >= 0 ? fmt::format("{0}s", seconds) : "";
}

// Hours are the largest unit, so 90000 seconds count as 25 h. Negative input has no positive
// remainder and passes none of the tests.
std::string FormatReadyToOpenTime(int seconds) {
    std::string text;
    if (seconds >= kHour) {
        text += fmt::format("{0} h ", seconds / kHour);
    }
    if (seconds % kHour >= kMinute) {
        text += fmt::format("{0} min ", seconds % kHour / kMinute);
    }
    if (seconds % kMinute > 0) {
        text += fmt::format("{0} sec", seconds % kMinute);
    }
    return text;
}

} // namespace game
