/*
 * Builds the parts of a shooting test: a hero on a castle, a creep as the target, and a single
 * shot between them. `Fire` takes the damage and penetration from the hero's stats, so changes to
 * these must come before it. `RunUntilGone` then steps the battle until the shot is spent.
 */
#include "support/WeaponTest.h"

#include "game/frame/pool/PoolsService.h"
#include "game/progression/upgrades/HeroData.h"

using namespace engine;

namespace game {

Ref<HeroActor> WeaponTest::Shooter(const Hero& hero, int team) {
    Transform& castle = Castle(team).GetTransform();
    const auto& data = Assets().Load<HeroData>("Configs/Heroes/" + hero.asset);
    const Vec3 place = castle.Find("Visual/MiddlePlace")->Position();
    const Ref<HeroActor> actor = Instantiate(data.ActorPrefab.As<HeroActor>(), place, kNoRotation, castle);
    actor->Init(data, team, hero.level);
    actor->GetActorStats().BaseDamage = 10;
    actor->GetActorStats().CritalDamage = 0.0f;
    Step();
    return actor;
}

Ref<EnemyActor> WeaponTest::Dummy(Vec3 position, int team) {
    const Ref<EnemyActor> creep =
        SpawnCreep({.team = team, .position = position, .health = kDummyHealth, .armour = 0, .speed = 0.0f});
    // A creep starts out climbing from its hole; the test gets it once that state is over.
    RunUntil([&] { return creep->CurrectState() != ActorState::OutOfHole; });
    return creep;
}

Ref<ProjectileBase> WeaponTest::Fire(HeroActor& hero, const std::string& shot, IDamageReceiver& target) {
    const Vec3 start = hero.ProjectileSpawnPos().Position();
    Vec3 aim = target.GetTransform().Position();
    // Aiming at the height of the muzzle keeps the direction level, however low the target's
    // origin lies.
    aim.y = start.y;
    const Ref<ProjectileBase> projectile =
        Service::Pools().Spawn(Assets().LoadTemplate<ProjectileBase>("Templates/Shots/" + shot), start, kNoRotation);
    projectile->Initialize(hero.ShareActorStats(), std::make_shared<DamageData>(hero.CreateDamage()), target, aim,
                           hero.GetActorStats().Penetration, Normalized(aim - start));
    return projectile;
}

bool WeaponTest::RunUntilGone(Ref<ProjectileBase> shot, float frameSeconds) {
    // Time is counted in simulated frames: with frames of half a second, it gives up after 20
    // steps.
    for (float waited = 0.0f; shot->Object().IsActive() && waited < 10.0f; waited += frameSeconds) {
        Step(1, frameSeconds);
    }
    return !shot->Object().IsActive();
}

} // namespace game
