/*
 * Destroys the objects of a transform's direct children, deferred or immediately, and not the
 * transform's own.
 */
#include "game/frame/tools/DestroyExtension.h"

#include "engine/scene/GameObject.h"

using namespace engine;

namespace game {

void DestroyAllChildren(Transform& transform) {
    for (const Ref<Transform>& child : transform.Children()) {
        child->Object().Destroy();
    }
}

void DestroyImmediateAllChildren(Transform& transform) {
    for (const Ref<Transform>& child : transform.Children()) {
        // Earlier destructions in this loop have already taken effect, so a later child may be
        // gone.
        if (child) {
            child->Object().DestroyImmediately();
        }
    }
}

} // namespace game
