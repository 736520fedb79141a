/*
 * Moves the transform first and marks the colliders after it, because marking records where they
 * are at that moment; the other way round, the jump would be swept.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

namespace engine {

void RigidBody::SetPosition(Vec3 worldPosition) {
    GetTransform().SetPosition(worldPosition);
    MarkCollidersPlaced();
}

void RigidBody::SetRotation(Quat worldRotation) {
    GetTransform().SetRotation(worldRotation);
    MarkCollidersPlaced();
}

void RigidBody::MarkCollidersPlaced() {
    for (const Ref<Collider>& collider : Object().GetComponentsInChildren<Collider>()) {
        collider->MarkPlaced();
    }
}

} // namespace engine
