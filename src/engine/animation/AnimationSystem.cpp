/*
 * Goes through the enabled animators and runs each in a guard of its own, so that a failure is
 * contained to one animator.
 */
#include "engine/animation/AnimationSystem.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"

namespace engine {

void AnimationSystem::Advance() {
    animators.ForEach([](Animator& animator) { RunGuarded("An animator", [&] { animator.Advance(); }); });
}

void AnimationSystem::ShowPoses() {
    animators.ForEach([](Animator& animator) {
        if (animator.posesOnDemand) {
            RunGuarded("An animator", [&] { animator.ShowPose(); });
        }
    });
}

} // namespace engine
