#include "engine/animation/AnimationSystem.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"

namespace engine {

void AnimationSystem::Advance() {
    animators.ForEach([](Animator& animator) { RunGuarded("An animator", [&] { animator.Advance(); }); });
}

} // namespace engine
