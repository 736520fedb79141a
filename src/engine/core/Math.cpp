/*
 * Converts floats to ints and angles to rotations and back. The rounding functions each settle on
 * a whole float and share one guarded cast, while angle results go through one wrap into a single
 * turn. FromEuler and ToEuler rely on the same order of turns, so a change to one needs its mirror
 * in the other.
 */
#include "engine/core/Math.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {

float WrapDegrees(float degrees) {
    // Floor rather than truncation brings negative angles into range too: -90 gives -90 + 360 =
    // 270.
    const float wrapped = degrees - 360.0f * std::floor(degrees / 360.0f);
    // Rounding leaves an angle of nothing just below a full turn as often as just above it.
    return wrapped > 359.9999f ? 0.0f : wrapped;
}

} // namespace

int TruncateToInt(float value) {
    using Limits = std::numeric_limits<int>;
    // The clamp works in double because float cannot hold 2147483647 and would round it up to
    // 2147483648, which overflows the cast.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int RoundHalfToEven(float value) {
    return TruncateToInt(std::nearbyint(value));
}

int FloorToInt(float value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(float value) {
    return TruncateToInt(std::ceil(value));
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

bool Approximately(float a, float b) {
    // The tiny floor keeps the tolerance above zero, so that 0 and 0 pass the strict comparison.
    const float tolerance =
        std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8.0f * std::numeric_limits<float>::denorm_min());
    return std::abs(b - a) < tolerance;
}

float DeltaAngle(float from, float to) {
    const float turn = WrapDegrees(to - from);
    // From 10 to 350 the wrapped turn is 340, which becomes -20.
    return turn > 180.0f ? turn - 360.0f : turn;
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance) {
    const float distance = glm::distance(current, target);
    return distance <= maxDistance || distance == 0.0f ? target : Lerp(current, target, maxDistance / distance);
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const double cosPitch = std::hypot(axes[2].x, axes[2].z);
    glm::dvec3 radians(std::atan2(-axes[2].y, cosPitch), 0.0, 0.0);
    if (cosPitch > 1e-5) {
        radians.y = std::atan2(axes[2].x, axes[2].z);
        radians.z = std::atan2(axes[0].y, axes[1].y);
    } else {
        // Looking straight up or down, yaw and roll turn about one axis: all of the turn is called yaw.
        radians.y = std::atan2(-axes[0].z, axes[0].x);
    }
    const Vec3 degrees = glm::degrees(radians);
    return {WrapDegrees(degrees.x), WrapDegrees(degrees.y), WrapDegrees(degrees.z)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0.0f)) {
        return kNoRotation;
    }
    Vec3 x = Normalized(glm::cross(up, z));
    if (x == Vec3(0.0f)) {
        // The cross product vanishes when `up` is zero or parallel to z, so another helper vector
        // stands in. For z = (0, 1, 0) it is (0, 0, -1), which makes x (1, 0, 0).
        x = Normalized(glm::cross(std::abs(z.z) < 0.9f ? -z.y * kForward + z.x * kUp : kUp, z));
    }
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

} // namespace engine
