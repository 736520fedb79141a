#pragma once

#include <span>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace engine {

/// The colour at `fraction` of the way through evenly spaced `colors`; white if there are none.
inline Color ColorAlong(std::span<const Color> colors, float fraction) {
    if (colors.empty()) {
        return kWhite;
    }
    const std::size_t last = colors.size() - 1;
    const float place = Clamp01(fraction) * static_cast<float>(last);
    const auto before = static_cast<std::size_t>(place);
    return Lerp(colors[before], colors[std::min(before + 1, last)], place - static_cast<float>(before));
}

} // namespace engine
