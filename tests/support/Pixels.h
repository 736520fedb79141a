#pragma once

#include <gmock/gmock.h>

#include "engine/platform/Offscreen.h"

namespace engine {

/// Matches a `Pixel` of the colour "#RRGGBB", give or take the rounding of a graphics driver.
testing::Matcher<const Pixel&> HasColor(std::string_view color, int tolerance = 3);

int CountPixels(const Screenshot& shot, std::string_view color, int tolerance = 3);

} // namespace engine
