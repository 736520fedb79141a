/*
 * Registers the types of this folder: the projectiles, the explosion and trail components, and the
 * collision handlers.
 */
#include "game/battle/weapon/WeaponTypes.h"

#include "engine/assets/Fields.h"
#include "game/battle/weapon/BoomerangProjectile.h"
#include "game/battle/weapon/CollisionHandlers.h"
#include "game/battle/weapon/Explosion.h"
#include "game/battle/weapon/HeroProjectileBase.h"
#include "game/battle/weapon/ParabolicProjectile.h"
#include "game/battle/weapon/TrailControl.h"

using namespace engine;

namespace game {

void RegisterWeaponTypes(TypeRegistry& types) {
    types.AddComponents<ProjectileBase, HeroProjectileBase, BoomerangProjectile, ParabolicProjectile,
                        HotZoneProjectile>();
    types.AddComponents<Explosion, TrailControl>();
    // The base comes first and its concrete handlers after it. ProjectileBase holds its handlers
    // through pointers to that base.
    types.AddKinds<ProjectileCollisionHandler, DirectHitCollisionHandler, ExplodeOnHitCollisionHandler>();
}

} // namespace game
