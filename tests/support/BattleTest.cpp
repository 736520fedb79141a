/*
 * Builds a whole battle from content files written for the test, then gives helpers that put
 * creeps and heroes into it. StartBattle writes a level funnel and a level, starts the services,
 * forms and saves the team, and steps frames until gameplay begins. The helpers reach castles and
 * creeps through Castle and Spawner, which start a quiet battle first if no game is running. A
 * test with content of its own must therefore write it before its first such call.
 */
#include "support/BattleTest.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "game/battle/skill/EffectAreas.h"
#include "game/flow/ServiceHandler.h"
#include "game/frame/pool/PoolsService.h"
#include "game/frame/saves/SaveService.h"
#include "game/progression/currencies/WalletService.h"
#include "game/progression/player/PlayerService.h"
#include "game/progression/upgrades/HeroData.h"
#include "game/progression/upgrades/UpgradesService.h"

using namespace engine;

namespace game {
namespace {

const HeroData& LoadHero(const std::string& asset) {
    return Assets().Load<HeroData>("Configs/Heroes/" + asset);
}

} // namespace

void BattleTest::StartBattle(const Battlefield& field) {
    const bool isQuiet = field.waves.empty();
    // These files must exist before StartServices, which loads the configuration. The funnel lists
    // the same level as both looped and non-looped, so either list leads to Test/Level.
    WriteContent("Configs/Levels/LevelFunnelConfig.yaml", "{type: LevelFunnelConfig, LevelFunnels: [Test/Funnel]}");
    WriteContent("Test/Funnel.yaml",
                 "{type: LevelFunnelData, NonLoopedLevels: [Test/Level], LoopedLevels: [Test/Level]}");
    // The level's extra keys are pasted in as top-level YAML lines, so they must start without
    // indentation. A quiet battle still gets one wave with a Grub in the file; it is replaced once
    // gameplay starts.
    WriteContent("Test/Level.yaml",
                 fmt::format("type: LevelData\nlevelContainerPrefab: Templates/Levels/Meadow\n"
                             "PlayerCastleHp: 1000\nEnemyCastleHp: 1000\n{}\nWaves: {}",
                             field.level, isQuiet ? "[{Enemies: [{EnemyData: Configs/Creeps/Grub}]}]" : field.waves));

    StartServices();
    FormTeam(field.heroes);
    // The team is formed before this save, so the file already holds the unlocked and equipped
    // heroes when the game preloads.
    Service::Save().SaveGame(kDefaultSave);
    Service::GameFlow().PreloadGame();
    // RunUntil gives up after its default ten simulated seconds. The exception then stops the test
    // before anything reaches for a castle or a spawner.
    if (!RunUntil([] { return State() == GameState::Gameplay; })) {
        throw std::runtime_error("The battle did not start");
    }
    // Starts a wave whose one entry asks for 0 creeps, before the battle's first tick. The wave
    // has an entry, as the level's own does, but releases nothing.
    if (isQuiet) {
        _emptyWave.Enemies.emplace_back().EnemyCount = 0;
        Spawner().StartNextWave(_emptyWave);
    }
}

void BattleTest::FormTeam(const std::vector<Hero>& heroes) {
    UpgradesService& upgrades = Service::Upgrades();
    std::vector<std::string> names;
    for (const Hero& hero : heroes) {
        const HeroData& data = LoadHero(hero.asset);
        upgrades.UnlockHero(data);
        // Unlocking is enough for level 1. A higher level has to be paid for, so its cost goes
        // into the wallet before the upgrade is tried.
        if (hero.level > 1) {
            Service::Wallet().Add(data.PriceType(), data.GetCurrentCost(hero.level));
            upgrades.TryUpgradeToLevel(&data, hero.level);
        }
        names.push_back(hero.asset);
    }
    Service::Player().SetEquippedHeroesName(names);
}

void BattleTest::StartUnlessRunning() {
    // A ServiceHandler in the world is the sign that a game is running, whether a test or an
    // earlier helper started it.
    if (TheWorld().FindAll<ServiceHandler>().empty()) {
        StartBattle();
    }
}

Ref<EnemyActor> BattleTest::SpawnCreep(const Creep& creep) {
    EnemyManager& spawner = Spawner();
    const auto& data = Assets().Load<ActorData>("Configs/Creeps/" + creep.asset);
    const Ref<EnemyActor> actor = spawner.SpawnEnemy(data, creep.position, creep.team, /*isExtra=*/true);
    // The base values can be changed only once the actor exists. Current health and movement speed
    // are then set again from the stats, or the creep would keep what it was spawned with: a test
    // that gives health 50 needs both BaseHealth and the Health object renewed.
    ActorStats& stats = actor->GetActorStats();
    stats.BaseHealth = creep.health.value_or(stats.BaseHealth);
    stats.BaseArmor = creep.armour.value_or(stats.BaseArmor);
    stats.BaseMoveSpeed = creep.speed.value_or(stats.BaseMoveSpeed);
    actor->GetHealth() = Health(stats.Health());
    actor->GetAIMovement().ReassignMovementSpeed();
    return actor;
}

Ref<HeroActor> BattleTest::PlaceHero(const Hero& hero, int team) {
    CastleActor& castle = Castle(team);
    const Ref<HeroActor> actor = castle.SpawnHero(LoadHero(hero.asset), hero.level);
    // The hero is spawned through the castle and then moved to the castle's "Visual/MiddlePlace"
    // child, so the castle's prefab must have one.
    actor->GetTransform().SetPosition(castle.GetTransform().Find("Visual/MiddlePlace")->Position());
    return actor;
}

bool BattleTest::EarnSkillChoice() {
    // Single points stop at the first choice without running past it. If a choice is already open,
    // no experience is added and the result is true.
    for (int xp = 0; xp < 1000 && State() != GameState::SkillSelection; ++xp) {
        Service::Battle().AddXP(1, kEnemy);
    }
    return State() == GameState::SkillSelection;
}

void BattleTest::ClearField() {
    // The loop walks a copy, because RemoveEnemy changes the spawner's active creeps meanwhile.
    // Each creep leaves the spawner before it goes back to the pool.
    for (const auto& creep : std::vector(Spawner().ActiveEnemies())) {
        Spawner().RemoveEnemy(creep);
        Service::Pools().Despawn(creep);
    }
    for (const auto& area : TheWorld().FindAll<EffectArea>()) {
        area->Object().DestroyImmediately();
    }
}

DamageData BattleTest::Hit(int damage, int criticalChance) {
    return {damage, /*affectRadius=*/0.0f, Vec3(0.0f), /*damagerVal=*/{}, criticalChance};
}

bool BattleTest::ShowsSide(const EnemyActor& creep, int team) {
    const char* mark = team == kPlayer ? "Art/Common/PlayerMark" : "Art/Common/OpponentMark";
    // This compares addresses, not pictures: it relies on the asset store giving the same Sprite
    // object for the same path. Any team but kPlayer is taken for the opponent.
    return creep.SideMark().GetSprite() == &Assets().Load<Sprite>(mark);
}

CastleActor& BattleTest::Castle(int team) {
    StartUnlessRunning();
    return *Service::Battle().GetCastle(team);
}

EnemyManager& BattleTest::Spawner() {
    // StartBattle itself comes through here for a quiet field. By then the game's ServiceHandler
    // exists, so the call does not start a second battle.
    StartUnlessRunning();
    return *Service::Battle().GetEnemyManager();
}

} // namespace game
