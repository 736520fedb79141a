/*
 * Gives three heroes their own way of shooting by overriding steps of the common volley.
 * PrepareShot may redirect a shot through the Aim it is handed and returns the damage the shot
 * carries. The witch changes the choice of targets instead, and adds her poison to the hero's hit
 * effects before the common attack runs.
 */
#include "game/battle/actors/CombatBehaviours.h"

#include "engine/assets/Fields.h"
#include "game/battle/BattleService.h"
#include "game/battle/CastleActor.h"
#include "game/battle/EnemyManager.h"
#include "game/battle/actors/EnemyActor.h"
#include "game/battle/actors/HeroActor.h"
#include "game/battle/skill/OnHitEffect.h"
#include "game/battle/weapon/ProjectileBase.h"

using namespace engine;

namespace game {
namespace {

constexpr int kWitchCandidates = 50;

} // namespace

void FireHeroCombatBehaviour::Describe(Fields<FireHeroCombatBehaviour>& fields) {
    fields.Add("hotZoneProjectile", &FireHeroCombatBehaviour::hotZoneProjectile);
}

DamageData FireHeroCombatBehaviour::PrepareShot(Aim& aim) {
    // The chance is rolled only if the shot isn't for the castle.
    if (!TryAimAtCastle(aim) && RollShotChance(_heroActor->HotZoneChance)) {
        aim.projectile = hotZoneProjectile;
        aim.target = Service::Battle().GetOpponentCastle(_heroActor->TeamId());
        aim.point = Service::Battle().GetOpponentSideMidPoint(_heroActor->TeamId());
    }
    return _heroActor->CreateDamage();
}

DamageData SnowWidowCombatBehaviour::PrepareShot(Aim& aim) {
    if (!TryAimAtCastle(aim)) {
        return _heroActor->CreateDamage();
    }
    const ActorStats& stats = _heroActor->GetActorStats();
    // Both the damage and its first-hit multiplier are zero, but the radius and its multiplier
    // stay, since the area is what matters here.
    return {0,
            stats.ProjectileAffectRadius,
            _heroActor->GetTransform().Position(),
            _heroActor,
            /*criticalChance=*/0,
            /*firstHitDamageMultiplier=*/0.0f,
            stats.FirstHitAffectRadiusMultiplier};
}

void WitchHeroCombatBehaviour::Describe(Fields<WitchHeroCombatBehaviour>& fields) {
    fields.Add("poisonEffect", &WitchHeroCombatBehaviour::poisonEffect);
}

void WitchHeroCombatBehaviour::PerformNormalAttack(HeroActor& heroActor, Template<ProjectileBase> projectilePrefab) {
    // The flag is set only once the hero is fighting, so an earlier attack doesn't use up the one
    // time the effect is added.
    if (heroActor.IsFighting() && !std::exchange(_effectAdded, true)) {
        heroActor.AddHitEffect(poisonEffect);
    }
    HeroCombatBehaviour::PerformNormalAttack(heroActor, projectilePrefab);
}

HeroCombatBehaviour::Targets WitchHeroCombatBehaviour::GetAvailableTargets() {
    const ActorStats& stats = _heroActor->GetActorStats();
    // Asks for many more creeps than she shoots at, so that unpoisoned ones further down the list
    // get their chance.
    EnemyManager::Creeps creeps =
        Service::Battle().GetEnemyManager()->GetEnemyTarget(*_heroActor, kWitchCandidates, stats.AttackRange);
    // Stable, so both groups keep the order they came in. If A and C of A, B, C, D are poisoned,
    // the list becomes B, D, A, C, and a TargetCount of 3 takes B, D and A.
    std::ranges::stable_partition(creeps, [](const Ref<EnemyActor>& creep) { return !creep->HasPoisonEffect(); });
    return {creeps.begin(), creeps.begin() + std::clamp(stats.TargetCount, 0, static_cast<int>(creeps.size()))};
}

} // namespace game
