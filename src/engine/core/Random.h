#pragma once

#include <cstdint>

#include "engine/core/Ambient.h"
#include "engine/core/Math.h"

namespace engine {

/// A seeded generator (SplitMix64) whose draws are the same on every machine and standard library.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed) : _state(seed) {}

    /// In [0, 1].
    float Value();

    /// In [0, 1).
    double NextDouble();

    /// In [min, max); `min` when the range is empty. It draws either way.
    int Range(int min, int max);

    /// In [min, max].
    float Range(float min, float max);

    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

    /// A new generator with a stream of its own, seeded by one draw from this one.
    RandomGenerator Fork() { return RandomGenerator(Next()); }

private:
    std::uint64_t Next();

    std::uint64_t _state;
};

/// The generator that the rules of the game draw from. What only decorates (particles, shakes) has a fork of its
/// own, so that a change of art never changes the outcome of a seed.
inline RandomGenerator& Random() {
    return Ambient<RandomGenerator>::Current();
}

} // namespace engine
