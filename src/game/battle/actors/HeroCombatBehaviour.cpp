/*
 * Turns one attack of a hero into projectiles. The attack picks its targets once, then a coroutine
 * walks through them with waits between shots and between targets, and each shot readies its
 * damage and aim before it spreads into a fan. The hero and the target list live in the component,
 * so overlapping volleys share them, while each volley has its own aim. The bounce lookup also
 * relies on the hero stored by the latest attack.
 */
#include "game/battle/actors/HeroCombatBehaviour.h"

#include "engine/async/Waits.h"
#include "engine/core/Random.h"
#include "game/battle/BattleService.h"
#include "game/battle/CastleActor.h"
#include "game/battle/EnemyManager.h"
#include "game/battle/actors/EnemyActor.h"
#include "game/battle/actors/HeroActor.h"
#include "game/battle/weapon/HeroProjectileBase.h"
#include "game/frame/pool/PoolsService.h"
#include "game/progression/upgrades/HeroData.h"

using namespace engine;

namespace game {
namespace {

// Passed as the range when the hero turns on its own creeps, in place of its attack range.
constexpr float kWholeField = 1000.0f;

bool IsBattleCleared() {
    return !Service::Battle().GetEnemyManager();
}

} // namespace

void HeroCombatBehaviour::PerformNormalAttack(HeroActor& heroActor, Template<ProjectileBase> projectilePrefab) {
    _heroActor = heroActor;
    if (!heroActor.IsFighting()) {
        return;
    }
    _currentTargets = GetAvailableTargets();
    if (projectilePrefab) {
        FireVolley(projectilePrefab).Forget();
        return;
    }
    for (const Ref<IDamageReceiver>& target : _currentTargets) {
        target->ApplyDamage(heroActor.CreateDamage());
    }
}

Ref<IDamageReceiver> HeroCombatBehaviour::GetNextBouncedProjectileTarget(HeroProjectileBase& projectile,
                                                                         Ref<IDamageReceiver> lastHitTarget) {
    const bool turnsToAlly =
        Random().Range(0.0f, 100.0f) < _heroActor->GetActorStats().TargetAlliedCreepAfterBounceChanceValue;
    if (turnsToAlly) {
        projectile.BreakBouncingCycle();
        projectile.SetInfiniteLifeSpan();
    }
    return Service::Battle().GetEnemyManager()->GetClosestTargetExcluding(
        projectile.GetTransform(), turnsToAlly ? OtherTeamId() : _heroActor->TeamId(), lastHitTarget);
}

HeroCombatBehaviour::Targets HeroCombatBehaviour::GetAvailableTargets() {
    const EnemyManager& spawner = *Service::Battle().GetEnemyManager();
    const ActorStats& stats = _heroActor->GetActorStats();
    // One draw settles the side for the whole list of targets.
    const EnemyManager::Creeps creeps =
        Random().Range(0.0f, 100.0f) <= stats.AttackAlliedCreepsChanceValue
            ? spawner.GetEnemyTarget(_heroActor->GetTransform(), OtherTeamId(), stats.TargetCount, kWholeField)
            : spawner.GetEnemyTarget(*_heroActor, stats.TargetCount, stats.AttackRange);
    return {creeps.begin(), creeps.end()};
}

DamageData HeroCombatBehaviour::PrepareShot(Aim& aim) {
    TryAimAtCastle(aim);
    return _heroActor->CreateDamage();
}

bool HeroCombatBehaviour::RollShotChance(int percent) {
    return Random().Range(1, 100) < percent;
}

bool HeroCombatBehaviour::TryAimAtCastle(Aim& aim) const {
    // A failed roll leaves the aim untouched, so once a shot has turned on the castle, the rest of
    // its row stays there.
    if (!RollShotChance(_heroActor->AttackCastleChance)) {
        return false;
    }
    aim.target = Service::Battle().GetOpponentCastle(_heroActor->TeamId());
    aim.point = aim.target->GetTransform().Position();
    return true;
}

Task<> HeroCombatBehaviour::FireVolley(Template<ProjectileBase> projectilePrefab) {
    const HeroData& data = *_heroActor->GetHeroData();
    const ActorStats& stats = _heroActor->GetActorStats();
    Aim aim;
    aim.projectile = projectilePrefab;

    // A later attack may replace the targets during any wait. This one then goes on through the new ones.
    for (std::size_t i = 0; i < _currentTargets.size(); ++i) {
        aim.target = _currentTargets[i];
        if (aim.target) {
            // Taken once for each row, so later shots aim where the target stood when the row
            // began, unless PrepareShot moves the point.
            aim.point = aim.target->GetTransform().Position();
        }
        for (int shot = 0; shot < stats.ProjectileCount && aim.target; ++shot) {
            // The battle may have ended during a wait, and a missing enemy manager is the sign of
            // it.
            if (IsBattleCleared()) {
                co_return;
            }
            FireShot(aim);
            // Three shots take two of these waits, then the one wait that follows each target.
            if (shot + 1 < stats.ProjectileCount) {
                co_await Delay(data.DelayBetweenProjectiles);
            }
        }
        co_await Delay(data.DelayBetweenProjectileTargets);
    }
}

void HeroCombatBehaviour::FireShot(Aim& aim) {
    // Comes before the point is read, since PrepareShot may turn the aim. The one hit is shared by
    // every projectile of the fan.
    const auto damage = std::make_shared<DamageData>(PrepareShot(aim));
    const auto stats = _heroActor->ShareActorStats();
    const Vec3 start = _heroActor->ProjectileSpawnPos().Position();
    // Levels the aim with the spawn point, so that the direction has no vertical part.
    aim.point.y = start.y;
    for (const Vec3& direction : CalculateBulletDirections(Normalized(aim.point - start))) {
        Service::Pools()
            .Spawn(aim.projectile, start, kNoRotation)
            ->Initialize(stats, damage, aim.target, aim.point, stats->Penetration, direction);
    }
}

std::vector<Vec3> HeroCombatBehaviour::CalculateBulletDirections(Vec3 direction) const {
    const ActorStats& stats = _heroActor->GetActorStats();
    // A single projectile goes straight ahead, and the division below is spared a divisor of zero.
    if (stats.BulkShotProjectilesCount < 2) {
        return {direction};
    }
    // Three projectiles over 30 degrees get a step of 15 and fly at -15, 0 and 15. Four get a step
    // of 10 and fly at -15, -5, 5 and 15, with none straight ahead.
    const float step = stats.BulkShotAngle / static_cast<float>(stats.BulkShotProjectilesCount - 1);
    std::vector<Vec3> directions;
    for (int k = 0; k < stats.BulkShotProjectilesCount; ++k) {
        const float angle = step * static_cast<float>(k) - stats.BulkShotAngle / 2.0f;
        directions.push_back(Normalized(FromEuler(kUp * angle) * direction));
    }
    return directions;
}

int HeroCombatBehaviour::OtherTeamId() const {
    return Service::Battle().GetOpponentCastle(_heroActor->TeamId())->TeamId();
}

} // namespace game
