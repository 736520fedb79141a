/*
 * Runs a pooled projectile from Initialize to OnDespawn: it moves each frame, passes contacts to
 * its handlers, and ends by age, by spent penetration or with the battle. _isInitialized marks a
 * shot in flight, and contacts, hits and frames are ignored without it. Subclasses change the
 * flight through Launch, Movement, ShowHit and TryBounce. Initialize must come first, as the
 * others rely on the stats and damage data it stores.
 */
#include "game/battle/weapon/ProjectileBase.h"

#include "engine/assets/Fields.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Colliders.h"
#include "game/battle/BattleService.h"
#include "game/battle/CastleActor.h"
#include "game/battle/actors/HeroActor.h"
#include "game/battle/actors/PooledFx.h"
#include "game/battle/weapon/CollisionHandlers.h"
#include "game/flow/GameFlowService.h"
#include "game/frame/pool/PoolsService.h"

using namespace engine;

namespace game {
namespace {

constexpr float kLongLifeSpan = 5.0f;

} // namespace

void ProjectileBase::Describe(Fields<ProjectileBase>& fields) {
    fields.Add("lifeSpan", &ProjectileBase::lifeSpan);
    fields.Add("speed", &ProjectileBase::speed);
    fields.Add("visual", &ProjectileBase::visual);
    fields.Add("hitFx", &ProjectileBase::hitFx).Optional();
    fields.Add("collider", &ProjectileBase::collider);
    fields.Add("collisionHandlers", &ProjectileBase::collisionHandlers);
}

void ProjectileBase::Initialize(std::shared_ptr<ActorStats> actorStats, std::shared_ptr<DamageData> damageData,
                                Ref<IDamageReceiver> target, Vec3 targetPosition, int penetrationCount,
                                Vec3 direction) {
    if (Service::GameFlow().State() != GameState::Gameplay || !damageData->Damager()) {
        // Goes straight to the pool, because OnDespawn does nothing for a shot that is not
        // initialized.
        Service::Pools().Despawn(*this);
        return;
    }
    _actorStats = std::move(actorStats);
    _damageData = std::move(damageData);
    _shooterTeamId = _damageData->Damager()->TeamId();
    // Added to what is there: OnDespawn leaves 1, so a reused shot given 2 starts with 3.
    _penetrationCount += penetrationCount;
    _moveDirection = direction;
    _currentLife = lifeSpan;
    _isInitialized = true;
    // Must come before Launch, which may read the target. The target may not be empty, as its team
    // is read at once.
    SetTarget(target);
    Face(direction);
    collider->MarkPlaced();

    if (speed > 0.0f) {
        // Launch divides by the speed in some subclasses, so a shot without speed ends here
        // instead.
        Launch(targetPosition);
    } else {
        OnDespawn();
    }
}

Ref<HeroActor> ProjectileBase::ShootingHero() const {
    return _damageData->Damager().As<HeroActor>();
}

bool ProjectileBase::CanDamage(const IDamageReceiver& target) const {
    return target.TeamId() != _shooterTeamId;
}

void ProjectileBase::HandleCollisionHit(int reducePenetrationCount) {
    if (!_isInitialized) {
        return;
    }
    // The effect is shown first, while the shot is still at the place of the hit.
    ShowHit(reducePenetrationCount);
    _penetrationCount -= reducePenetrationCount;
    // The bounce is tried first, so a shot with bounces left flies on even when its penetration is
    // used up.
    if (!TryBounce() && _penetrationCount <= 0) {
        OnDespawn();
    }
}

void ProjectileBase::HandleDealtDamage() {
    if (_isInitialized) {
        _damageData->RegisterDealtDamage();
    }
}

// Sets the time left to 5, counted from this call. Initialize overwrites it, so call this
// afterwards.
void ProjectileBase::SetInfiniteLifeSpan() {
    _currentLife = kLongLifeSpan;
}

void ProjectileBase::OnDespawn() {
    // Lets one call through for each flight. The pool may call back in here during Despawn, and
    // the heal must not be rolled twice.
    if (!std::exchange(_isInitialized, false)) {
        return;
    }
    TryApplyHeal();
    _target = {};
    _penetrationCount = 1;
    // Otherwise it is the pool that has called.
    if (Object().IsActive()) {
        Service::Pools().Despawn(*this);
    }
}

void ProjectileBase::Movement(float deltaTime) {
    GetTransform().SetPosition(GetTransform().Position() + _moveDirection * speed * deltaTime);
}

void ProjectileBase::OnContactBegin(Collider& other) {
    if (!_isInitialized) {
        return;
    }
    for (const auto& handler : collisionHandlers) {
        if (handler->HandleCollision(*this, other)) {
            return;
        }
    }
}

void ProjectileBase::SpawnHitFx() {
    const Ref<ParticleSystem> fx = PlayPooledFx(hitFx, GetTransform().Position(), GetTransform().Parent());
    if (const float radius = _damageData->AffectRadius(); fx && radius != 0.0f) {
        // The hit has been counted by now, so the radius no longer includes what a first hit adds.
        const bool wasFirstHit = _damageData->DealtDamageCount() == 1;
        fx->GetTransform().SetLocalScale(wasFirstHit ? radius * _damageData->FirstHitAffectRadiusMultiplier() : radius);
    }
}

void ProjectileBase::Face(Vec3 direction) {
    visual->LookAt(visual->Position() + direction);
}

void ProjectileBase::SetTarget(Ref<IDamageReceiver> target) {
    _target = target;
    // Copied, so that the team is still known when the target itself is gone.
    _targetTeamId = target->TeamId();
}

void ProjectileBase::OnEnable() {
    // Kept so that OnDisable unsubscribes from the same object without asking for the service
    // again.
    _gameFlow = Service::GameFlow();
    _gameFlow->OnStateChanged.Add(this, &ProjectileBase::OnStateChanged);
}

void ProjectileBase::OnDisable() {
    // At exit the services may go before the shots do.
    if (_gameFlow) {
        _gameFlow->OnStateChanged.Remove(this, &ProjectileBase::OnStateChanged);
    }
}

void ProjectileBase::OnFrame(float deltaTime) {
    if (!_isInitialized) {
        return;
    }
    // Read before the subtraction, so that a lifeSpan of 0 or less means no limit, while 0.01 left
    // on a frame of 0.02 ends the shot.
    const bool canExpire = _currentLife > 0.0f;
    _currentLife -= deltaTime;
    // The shooter is gone when a battle has been swapped for another without ending.
    if ((canExpire && _currentLife <= 0.0f) || !_damageData->Damager()) {
        OnDespawn();
    } else {
        Movement(deltaTime);
    }
}

void ProjectileBase::OnStateChanged(GameState newState, GameState /*oldState*/) {
    if (newState == GameState::Won || newState == GameState::Lost) {
        OnDespawn();
    }
}

void ProjectileBase::TryApplyHeal() const {
    // A chance of 30 heals on a draw of 30 or less. Draws start at 1, so a chance of 0 never
    // heals.
    if (_actorStats->ProjectileOnDespawnHealChance < Random().Range(1, 101)) {
        return;
    }
    // Whole numbers, rounded down: 45 damage at 30 percent is 1350 / 100, which heals 13.
    const int heal = _actorStats->Damage() * _actorStats->ProjectileOnDespawnHealDmgPercentageValue / 100;
    // A missing damager means that the battle may have been swapped, and the heal would go to a
    // castle of the new one.
    if (heal > 0 && _damageData->Damager()) {
        Service::Battle().GetCastle(_shooterTeamId)->ApplyHeal(heal, /*shouldIncreaseMaxHealthWhenFull=*/false);
    }
}

} // namespace game
