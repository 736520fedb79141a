#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z forward. Angles are in degrees unless a name says otherwise.

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2Int = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr Vec3 kRight{1.0f, 0.0f, 0.0f};
inline constexpr Vec3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 kForward{0.0f, 0.0f, 1.0f};
inline constexpr Quat kNoRotation{1.0f, 0.0f, 0.0f, 0.0f};

// The conversions to int stop at its limits, and turn NaN into 0.
int RoundHalfToEven(float value);
int FloorToInt(float value);
int CeilToInt(float value);
int TruncateToInt(float value);

inline int SaturateToInt(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// `t` is not clamped.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// Where `value` lies between the two, clamped to [0, 1]; 0 when they are equal.
float InverseLerp(float from, float to, float value);

/// Equal to about six digits.
bool Approximately(float a, float b);

/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);

template <class Vector>
float SquaredLength(const Vector& vector) {
    return glm::dot(vector, vector);
}

/// The zero vector for one no longer than 0.00001.
template <class Vector>
Vector Normalized(const Vector& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector(0.0f);
}

/// A step of at most `maxDistance` that ends exactly on `target` when it reaches it.
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance);

/// The rotation about z, then x, then y.
Quat FromEuler(Vec3 degrees);

/// Each angle in [0, 360).
Vec3 ToEuler(Quat rotation);

/// The rotation that turns `kForward` into `forward`; none for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

} // namespace engine
