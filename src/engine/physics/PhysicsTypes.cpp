/*
 * Adds the colliders and the rigid body to a type registry in one call; the abstract collider
 * bases are left out.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/assets/Fields.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/RigidBody.h"

namespace engine {

void RegisterPhysicsTypes(TypeRegistry& types) {
    types.AddComponents<SphereCollider, CapsuleCollider, BoxCollider, CircleCollider2D, BoxCollider2D, RigidBody>();
}

} // namespace engine
