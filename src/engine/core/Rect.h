#pragma once

#include "engine/core/Math.h"

namespace engine {

/// An axis-aligned rectangle; `min` is its bottom-left corner.
struct Rect {
    Vec2 min{0.0f};
    Vec2 max{0.0f};

    static Rect FromSize(Vec2 corner, Vec2 size) { return {corner, corner + size}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }

    /// The right and top edges lie outside, so that rectangles side by side share no point.
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x < max.x && point.y < max.y;
    }

    /// The point at these fractions of the way from `min` to `max`, and the other way round.
    Vec2 PointAt(Vec2 fractions) const { return glm::mix(min, max, fractions); }
    Vec2 FractionsOf(Vec2 point) const { return (point - min) / Size(); }

    Rect Part(const Rect& fractions) const { return {PointAt(fractions.min), PointAt(fractions.max)}; }

    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

    bool operator==(const Rect&) const = default;
};

/// Whether a rectangle of this size covers anything: the rule for a field that holds a size.
inline bool HasArea(Vec2 size) {
    return size.x > 0.0f && size.y > 0.0f;
}

} // namespace engine
