/*
 * Registers the animator's controller as an asset and the animator as a component.
 */
#include "engine/animation/AnimationTypes.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"

namespace engine {

void RegisterAnimationTypes(TypeRegistry& types) {
    types.AddAssets<AnimatorController>();
    types.AddComponents<Animator>();
}

} // namespace engine
