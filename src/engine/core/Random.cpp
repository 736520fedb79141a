/*
 * Each draw advances one 64-bit state and shapes the mixed bits into the wanted type. Results
 * therefore depend on the order and number of earlier draws.
 */
#include "engine/core/Random.h"

namespace engine {
namespace {

template <class Vector>
Vector DrawInsideUnitBall(RandomGenerator& random) {
    // Points in the corners of the square or cube are thrown away, which leaves the rest evenly
    // spread. The number of draws used varies from call to call.
    Vector point;
    do {
        for (int axis = 0; axis < Vector::length(); ++axis) {
            point[axis] = random.Range(-1.0f, 1.0f);
        }
    } while (SquaredLength(point) > 1.0f);
    return point;
}

} // namespace

std::uint64_t RandomGenerator::Next() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

float RandomGenerator::Value() {
    // 24 bits fit a float exactly, and dividing by 16777215 lets the largest draw reach 1.
    return static_cast<float>(Next() >> 40) / static_cast<float>((1 << 24) - 1);
}

double RandomGenerator::NextDouble() {
    return static_cast<double>(Next() >> 11) * 0x1p-53;
}

int RandomGenerator::Range(int min, int max) {
    // With 64 bits drawn for a range of at most 32 bits, the remainder's bias is below one part in four billion.
    const std::uint64_t bits = Next();
    // The span needs 64 bits: from the lowest int to the highest it is 4294967295.
    const std::int64_t span = std::int64_t{max} - min;
    return span <= 0 ? min : static_cast<int>(min + static_cast<std::int64_t>(bits % static_cast<std::uint64_t>(span)));
}

float RandomGenerator::Range(float min, float max) {
    return std::clamp(Lerp(min, max, Value()), std::min(min, max), std::max(min, max));
}

Vec2 RandomGenerator::InsideUnitCircle() {
    return DrawInsideUnitBall<Vec2>(*this);
}

Vec3 RandomGenerator::InsideUnitSphere() {
    return DrawInsideUnitBall<Vec3>(*this);
}

} // namespace engine
