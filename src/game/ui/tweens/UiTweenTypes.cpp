/*
 * Adds this folder's three tween components to the type registry that the caller passes in, in one
 * call.
 */
#include "game/ui/tweens/UiTweenTypes.h"

#include "engine/assets/Fields.h"
#include "game/ui/tweens/ImageOffsetAnimator.h"
#include "game/ui/tweens/UIAnimation.h"
#include "game/ui/tweens/UIBounce.h"

using namespace engine;

namespace game {

void RegisterUiTweenTypes(TypeRegistry& types) {
    types.AddComponents<ImageOffsetAnimator, UIAnimation, UIBounce>();
}

} // namespace game
