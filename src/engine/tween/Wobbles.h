#pragma once

#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

// Tweens that swing a transform about its local placement and end where they began. `vibrato` is the number of swings
// a second, though there are always at least two. The ease shapes each swing.

namespace engine {

struct Punch {
    int vibrato = 10;

    /// From 0, which never swings back past the start, to 1, which swings as far back as forth.
    float elasticity = 1.0f;
};

/// Whether a shake's swings stray to either side, or always to the same side so that it circles.
enum class ShakeRandomnessMode { Full, Harmonic };

struct Shake {
    int vibrato = 10;

    /// By how many degrees a swing may stray from going straight back.
    float randomness = 90.0f;
    ShakeRandomnessMode mode = ShakeRandomnessMode::Full;
};

// A punch strikes out by `amount` and swings to rest.
Tween PunchPosition(Ref<Transform> transform, Vec3 amount, float duration, Punch punch = {});
Tween PunchRotation(Ref<Transform> transform, Vec3 degrees, float duration, Punch punch = {});
Tween PunchScale(Ref<Transform> transform, Vec3 amount, float duration, Punch punch = {});

// A shake swings in random directions, by at most `strength` on each axis, and fades out.
Tween ShakePosition(Ref<Transform> transform, Vec3 strength, float duration, Shake shake = {});
Tween ShakeScale(Ref<Transform> transform, Vec3 strength, float duration, Shake shake = {});

} // namespace engine
