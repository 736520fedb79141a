#pragma once

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace game {

/// Whether all four of its corners lie within the other on the screen.
inline bool IsInsideRect(const engine::RectTransform& rectTransform, const engine::RectTransform& otherRectTransform) {
    return std::ranges::all_of(rectTransform.WorldCorners(),
                               [&](engine::Vec2 corner) { return otherRectTransform.ContainsScreenPoint(corner); });
}

} // namespace game
