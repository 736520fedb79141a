/*
 * Works out what a projectile has touched and carries out the hit. ProjectileBase::OnContactBegin
 * asks its handlers in order until one returns true, so false means that nothing was done and the
 * next may try. A hit deals its damage, is counted by HandleDealtDamage, and is paid for by
 * HandleCollisionHit, which may bounce the shot or send it back to its pool.
 */
#include "game/battle/weapon/CollisionHandlers.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "game/battle/CastleActor.h"
#include "game/battle/actors/EnemyActor.h"
#include "game/battle/actors/HeroActor.h"
#include "game/battle/weapon/DamageDealers.h"
#include "game/battle/weapon/HeroProjectileBase.h"

using namespace engine;

namespace game {
namespace {

/// More than any shot has.
constexpr int kCastlePenetrationCost = 100;

bool IsForCastle(const ProjectileBase& projectile) {
    const auto* heroShot = dynamic_cast<const HeroProjectileBase*>(&projectile);
    return heroShot != nullptr && heroShot->TargetIsCastle();
}

// The damage comes before the count, because the first hit may have a wider radius, which is gone
// once a hit is registered.
void Hurt(IDamageReceiver& target, ProjectileBase& projectile) {
    target.ApplyDamage(*projectile.GetDamageData());
    projectile.HandleDealtDamage();
}

/// The hero whose on-hit effects the projectile carries: nobody's once it has bounced.
Ref<HeroActor> EffectsOwner(const ProjectileBase& projectile) {
    const auto* heroShot = dynamic_cast<const HeroProjectileBase*>(&projectile);
    return heroShot != nullptr && heroShot->HasAlreadyBounced() ? Ref<HeroActor>() : projectile.ShootingHero();
}

void HitCreep(EnemyActor& creep, ProjectileBase& projectile) {
    // A shot aimed at its own side fails this test but still brings its on-hit effects.
    if (projectile.CanDamage(creep)) {
        Hurt(creep, projectile);
    }
    if (const Ref<HeroActor> hero = EffectsOwner(projectile)) {
        creep.ApplyOnHitEffects(hero->OnHitEffects(), *hero, projectile.GetTransform().Position());
    }
    // Comes last, since a bounce here would make EffectsOwner return nobody for the creep just
    // hit.
    projectile.HandleCollisionHit(1);
}

void HitCastle(CastleActor& castle, ProjectileBase& projectile) {
    // Taken before HandleCollisionHit, after which the shot may be back in its pool. The damage
    // data outlives the despawn, so the hero can still be asked for below.
    const Vec3 hitPoint = projectile.GetTransform().Position();
    Hurt(castle, projectile);
    projectile.HandleCollisionHit(kCastlePenetrationCost);
    if (const Ref<HeroActor> hero = EffectsOwner(projectile)) {
        for (const Ref<HeroActor>& defender : castle.Heroes()) {
            defender->ApplyOnHitEffects(hero->OnHitEffects(), *hero, hitPoint);
        }
    }
}

} // namespace

bool DirectHitCollisionHandler::HandleCollision(ProjectileBase& projectile, Collider& other) const {
    const Ref<EnemyActor> creep = other.Object().GetComponent<EnemyActor>();
    // A hero's shot at the castle flies over the creeps in its way.
    if (creep && creep->TeamId() == projectile.TargetTeamId() && !IsForCastle(projectile)) {
        HitCreep(*creep, projectile);
        return true;
    }
    const Ref<CastleActor> castle = other.Object().GetComponent<CastleActor>();
    if (castle && projectile.CanDamage(*castle)) {
        HitCastle(*castle, projectile);
        return true;
    }
    return false;
}

void ExplodeOnHitCollisionHandler::Describe(Fields<ExplodeOnHitCollisionHandler>& fields) {
    fields.Add("groundLayer", &ExplodeOnHitCollisionHandler::groundLayer).Required();
}

bool ExplodeOnHitCollisionHandler::HandleCollision(ProjectileBase& projectile, Collider& other) const {
    if (!groundLayer.Contains(other.Object().GetLayer())) {
        return false;
    }
    const std::shared_ptr<DamageData> damage = projectile.GetDamageData();
    // The blast searches around this point, so it must be set before the dealer is made.
    damage->SetTargetPoint(projectile.GetTransform().Position());
    const ExplosionDamageDealer blast(*damage);
    // The whole blast counts as one hit, however many creeps it hurt, and only after it has used
    // the first hit's radius.
    projectile.HandleDealtDamage();
    projectile.HandleCollisionHit(1);
    return true;
}

} // namespace game
