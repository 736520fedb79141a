#pragma once

#include "engine/core/Ambient.h"
#include "engine/core/Random.h"
#include "engine/core/Roster.h"

namespace engine {

class Animator;

/// Moves the enabled animators on, in the order they were enabled.
class AnimationSystem {
public:
    explicit AnimationSystem(RandomGenerator ownRandom) : random(ownRandom) {}

    void Advance();

    /// Moves the parts of the animators that pose on demand. Drawing needs it.
    void ShowPoses();

    Roster<Animator> animators;
    RandomGenerator random;
};

inline AnimationSystem& Animations() {
    return Ambient<AnimationSystem>::Current();
}

} // namespace engine
