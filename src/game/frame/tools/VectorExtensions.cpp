/*
 * Implements the vector rounding, rotation and random draws; the random functions share one
 * generator, so each call advances its sequence.
 */
#include "game/frame/tools/VectorExtensions.h"

#include <cmath>

#include "engine/core/Random.h"

using namespace engine;

namespace game {

Vec3 RoundToIntValues(Vec3 v) {
    // Follows the current floating-point rounding mode; by default 2.5 gives 2 and 3.5 gives 4.
    return {std::nearbyint(v.x), std::nearbyint(v.y), std::nearbyint(v.z)};
}

Vec2 Rotate(Vec2 v, float degrees) {
    const float sine = std::sin(glm::radians(degrees));
    const float cosine = std::cos(glm::radians(degrees));
    // Turning (0, 1) by 90 degrees gives (-1, 0).
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

float FromRange(Vec2 range) {
    return Lerp(range.x, range.y, Random().Value());
}

int FromRangeBothInclusive(Vec2Int range) {
    return Random().Range(range.x, range.y);
}

Vec3 OffsetByRadiusRandom(Vec3 v, float maxRadius) {
    return v + Random().InsideUnitSphere() * maxRadius;
}

Vec3 OffsetByRadiusRandomXY(Vec3 v, float maxRadius) {
    return v + ToXYVector3(Random().InsideUnitCircle() * maxRadius);
}

Vec2 OffsetByUnitCircle(Vec2 v, float radius) {
    // A unit vector is turned by a random angle, so the distance is always `radius`.
    return v + Rotate({0.0f, 1.0f}, Random().Range(0.0f, 360.0f)) * radius;
}

} // namespace game
