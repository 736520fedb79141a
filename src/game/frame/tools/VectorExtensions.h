#pragma once

#include "engine/core/Math.h"

namespace game {

inline engine::Vec3 ToXZVector3(engine::Vec2 v) {
    return {v.x, 0.0f, v.y};
}

inline engine::Vec3 ToXYVector3(engine::Vec2 v) {
    return {v.x, v.y, 0.0f};
}

inline engine::Vec3 ToXZVector3(engine::Vec3 v) {
    return {v.x, 0.0f, v.z};
}

inline engine::Vec3 ToXYVector3(engine::Vec3 v) {
    return {v.x, v.y, 0.0f};
}

inline engine::Vec2 ToXYVector2(engine::Vec3 v) {
    return {v.x, v.y};
}

inline engine::Vec2 ToXZVector2(engine::Vec3 v) {
    return {v.x, v.z};
}

inline engine::Vec3 WithZeroHeight(engine::Vec3 v) {
    return ToXZVector3(v);
}

/// Halves go to the even neighbour.
engine::Vec3 RoundToIntValues(engine::Vec3 v);

/// Anticlockwise.
engine::Vec2 Rotate(engine::Vec2 v, float degrees);

// These draw from the game's generator.

float FromRange(engine::Vec2 range);

/// Despite its name, `range.y` is never drawn.
int FromRangeBothInclusive(engine::Vec2Int range);

/// To a point of the ball around `v`.
engine::Vec3 OffsetByRadiusRandom(engine::Vec3 v, float maxRadius);

/// To a point of the disc around `v`.
engine::Vec3 OffsetByRadiusRandomXY(engine::Vec3 v, float maxRadius);

/// To a point on the circle around `v`.
engine::Vec2 OffsetByUnitCircle(engine::Vec2 v, float radius);

} // namespace game
