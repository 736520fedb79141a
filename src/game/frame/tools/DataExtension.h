#pragma once

#include <string>

#include "engine/core/DateTime.h"

// Countdowns. Both texts are empty for a negative time.

namespace game {

double SecondsUntilNextDay(engine::DateTime now);

/// The two largest units: "1h 2m".
std::string FormatOpeningTime(int seconds);

/// Every unit that is not 0: "1 h 1 min 1 sec".
std::string FormatReadyToOpenTime(int seconds);

} // namespace game
