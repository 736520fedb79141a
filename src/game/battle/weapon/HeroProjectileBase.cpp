/*
 * Adds castle shots, bounces and the middle line to the plain straight shot. Launch fixes for the
 * whole flight whether the target is a castle, and CanDamage, Movement and the collision handler
 * go by that. After each hit the base class calls TryBounce, which turns the shot to a new target
 * while bounces are left.
 */
#include "game/battle/weapon/HeroProjectileBase.h"

#include "engine/assets/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "game/battle/BattleService.h"
#include "game/battle/CastleActor.h"
#include "game/battle/EnemyManager.h"
#include "game/battle/actors/HeroActor.h"
#include "game/battle/actors/HeroCombatBehaviour.h"
#include "game/battle/actors/PooledFx.h"
#include "game/frame/tools/VectorExtensions.h"

using namespace engine;

namespace game {
namespace {

/// Only a castle takes more than this off the penetration.
constexpr int kHeaviestCreepHit = 20;

} // namespace

void HeroProjectileBase::Describe(Fields<HeroProjectileBase>& fields) {
    fields.Inherit<ProjectileBase>();
    fields.Add("castleHitFx", &HeroProjectileBase::castleHitFx).Optional();
}

bool HeroProjectileBase::CanDamage(const IDamageReceiver& target) const {
    const bool isCastle = dynamic_cast<const CastleActor*>(&target) != nullptr;
    // A shot at a castle cannot hurt creeps, nor a shot at creeps a castle, and the base class
    // still rules out the shooter's own team.
    return isCastle == _targetIsCastle && ProjectileBase::CanDamage(target);
}

void HeroProjectileBase::Launch(Vec3 /*targetPosition*/) {
    // Initialize has set _target by now. Each field is set anew, as a pooled shot still holds
    // those of its last flight.
    _targetIsCastle = bool(_target.As<CastleActor>());
    _isPlayerProjectile = _shooterTeamId == Service::Battle().PlayerCastle()->TeamId();
    _bouncesAtLaunch = _actorStats->ProjectileBounceCount;
    // Equal counts are what HasAlreadyBounced reads as not yet bounced.
    _bouncesLeft = _bouncesAtLaunch;
}

void HeroProjectileBase::Movement(float deltaTime) {
    ProjectileBase::Movement(deltaTime);
    const float z = GetTransform().Position().z;
    // The middle line is z = 0 and the player's half lies below it: a player's shot at a creep
    // goes on at -0.1 and ends at 0.2.
    const bool hasLeftOwnHalf = _isPlayerProjectile ? z > 0.0f : z < 0.0f;
    if (hasLeftOwnHalf && !_targetIsCastle && TargetTeamId() != _shooterTeamId) {
        OnDespawn();
    }
}

void HeroProjectileBase::ShowHit(int reducePenetrationCount) {
    reducePenetrationCount > kHeaviestCreepHit ? SpawnCastleHitFx() : SpawnHitFx();
}

bool HeroProjectileBase::TryBounce() {
    if (_bouncesLeft <= 0) {
        return false;
    }
    // True is returned even when no target is found, as the shot has then been despawned here.
    // While bounces last, penetration does not end the shot: with 2 bounces and a penetration of 1
    // it can hit three times.
    --_bouncesLeft;
    if (const Ref<IDamageReceiver> next = FindBounceTarget()) {
        SetTarget(next);
        // Without the height the shot stays level, whatever the height of the next target.
        _moveDirection = Normalized(WithZeroHeight(next->GetTransform().Position() - GetTransform().Position()));
        Face(_moveDirection);
    } else {
        OnDespawn();
    }
    return true;
}

void HeroProjectileBase::SpawnCastleHitFx() {
    PlayPooledFx(castleHitFx, GetTransform().Position(), GetTransform().Parent());
}

Ref<IDamageReceiver> HeroProjectileBase::FindBounceTarget() {
    if (const Ref<HeroActor> hero = ShootingHero()) {
        return hero->CombatBehaviour()->GetNextBouncedProjectileTarget(*this, _target);
    }
    return Service::Battle().GetEnemyManager()->GetClosestTargetExcluding(GetTransform(), _shooterTeamId, _target);
}

} // namespace game
