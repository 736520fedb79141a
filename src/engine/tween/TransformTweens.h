#pragma once

#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace engine {

/// Whether each angle takes the short way round, or runs from its start to the very number given, such as 720.
enum class Turn { Shortest, AsGiven };

TweenOf<Vec3> TweenMove(Ref<Transform> transform, Vec3 to, float duration);
TweenOf<Vec3> TweenLocalMove(Ref<Transform> transform, Vec3 to, float duration);

TweenOf<Vec3> TweenScale(Ref<Transform> transform, Vec3 to, float duration);
TweenOf<Vec3> TweenScale(Ref<Transform> transform, float to, float duration);

/// To Euler angles. Unless `From` gives them, the start angles are in [0, 360).
TweenOf<Vec3> TweenRotate(Ref<Transform> transform, Vec3 to, float duration, Turn turn = Turn::Shortest);
TweenOf<Vec3> TweenLocalRotate(Ref<Transform> transform, Vec3 to, float duration, Turn turn = Turn::Shortest);

/// To a world position in `jumps` arcs that rise `height` above the straight line. Its ease is `Linear`.
TweenOf<Vec3> TweenJump(Ref<Transform> transform, Vec3 to, float height, int jumps, float duration);

} // namespace engine
