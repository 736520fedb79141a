#pragma once

#include "engine/core/Rect.h"

namespace engine {

/// An index into a `Vec2`.
enum Axis : int { kHorizontal = 0, kVertical = 1 };

constexpr Axis Across(Axis axis) {
    return axis == kHorizontal ? kVertical : kHorizontal;
}

/// Where in its parent a rectangle hangs, as fractions of the parent from its bottom left. Along an axis on which
/// the two differ, the rectangle stretches with the parent.
struct Anchors {
    Vec2 min{0.5f};
    Vec2 max{0.5f};

    static constexpr Anchors At(Vec2 point) { return {point, point}; }

    bool Stretches(Axis axis) const { return min[axis] != max[axis]; }
    Vec2 Center() const { return (min + max) * 0.5f; }

    bool operator==(const Anchors&) const = default;
};

/// A distance for each side of a rectangle.
struct Edges {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;

    Vec2 Low() const { return {left, bottom}; }
    Vec2 High() const { return {right, top}; }
    Vec2 Total() const { return Low() + High(); }

    Rect Shrink(const Rect& rect) const { return {rect.min + Low(), rect.max - High()}; }
    Rect Grow(const Rect& rect) const { return {rect.min - Low(), rect.max + High()}; }

    bool operator==(const Edges&) const = default;
};

} // namespace engine
