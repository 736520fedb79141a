/*
 * Spreads one hit over the creeps in a sphere, entirely within the constructor, so the object has
 * no use afterwards. The damager must still exist, since its team decides who is spared.
 */
#include "game/battle/weapon/DamageDealers.h"

#include "engine/physics/PhysicsSystem.h"
#include "game/battle/actors/EnemyActor.h"
#include "game/battle/actors/HeroActor.h"

using namespace engine;

namespace game {

ExplosionDamageDealer::ExplosionDamageDealer(const DamageData& data) : BaseDamageDealer(data) {
    const int damagerTeam = data.Damager()->TeamId();
    // Empty when the damager is no hero, and then the blast deals damage without on-hit effects.
    const Ref<HeroActor> hero = data.Damager().As<HeroActor>();
    for (const Ref<Collider>& collider : Physics().FindInSphere(data.TargetPoint(), data.AffectRadius())) {
        const Ref<EnemyActor> creep = collider->Object().GetComponent<EnemyActor>();
        // An earlier victim may have exploded and taken this one with it.
        if (!creep || creep->IsDead() || creep->TeamId() == damagerTeam) {
            continue;
        }
        creep->ApplyDamage(data);
        if (hero) {
            creep->ApplyOnHitEffects(hero->OnHitEffects(), *hero);
        }
    }
}

} // namespace game
