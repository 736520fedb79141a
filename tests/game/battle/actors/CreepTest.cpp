/*
 * Drives creeps through simulated battles and checks how they leave a hole, walk, strike, change
 * sides, explode, drop orbs and come back from the pool. The tests spawn creeps through the battle
 * fixture, adjust their live stats to get exact numbers, then let time pass and read state, health
 * or scene contents. Blows are counted on the player's castle, so the timing tests first bring a
 * creep to its wall and then open their counting windows.
 */
#include "engine/render/SpriteRenderer.h"
#include "game/battle/GameConfig.h"
#include "game/battle/status_effect/StatusEffects.h"
#include "game/frame/configs/ConfigsData.h"
#include "support/BattleTest.h"

using namespace engine;

namespace game {
namespace {

class CreepTest : public BattleTest {
protected:
    /// One that stands at the player's wall and has just begun its first blow.
    Ref<EnemyActor> SpawnAttacker() {
        const auto creep = SpawnCreep({.position = {0.0f, 0.0f, -5.0f}});
        // An attack speed of 0.5 means one blow every 2 seconds, the rhythm the counting windows
        // are built on. Counting must begin right after this method returns, or the first blow is
        // missed.
        creep->GetActorStats().BaseAttackSpeed = 0.5f;
        EXPECT_TRUE(RunUntil([&] { return creep->CurrectState() == ActorState::ATTACK; }));
        Step();
        return creep;
    }

    // Moves time on by the given seconds, so consecutive calls cover adjoining windows. The
    // listener refers to a local counter and therefore has to be removed before returning.
    int CountBlowsWithin(float seconds) {
        int blows = 0;
        const Callback<IDamageReceiver&, float> count = [&](IDamageReceiver&, float) { ++blows; };
        Castle(kPlayer).OnDamageTaken.Add(count);
        RunFor(seconds);
        Castle(kPlayer).OnDamageTaken.Remove(count);
        return blows;
    }

    int CountOrbs() {
        const auto parts = Castle(kPlayer).GetTransform().Parent()->Children();
        return static_cast<int>(std::ranges::count_if(
            parts, [](const Ref<Transform>& part) { return part->Object().Name().starts_with("ExperienceOrb"); }));
    }
};

TEST_F(CreepTest, EveryKindGetsFromEveryHoleToTheCastleAndHurtsItAtAnyFrameRate) {
    StartBattle();
    for (const int framesPerSecond : {10, 15, 60, 144}) {
        for (const char* kind : {"Grub", "Skitter", "Shellback", "Spitter", "Brute", "Bonelet", "MoleKing", "Golem"}) {
            SCOPED_TRACE(fmt::format("{} at {} frames a second", kind, framesPerSecond));
            for (const int team : {kPlayer, kEnemy}) {
                // Refilled for each kind, so that a share below 1 at the end comes from this kind
                // and not from the one before it.
                Castle(team).GetHealth() = Health(1'000'000);
                for (const Vec3& bottom : Spawner().BottomSpawnPoints()) {
                    const Vec3 hole = team == kEnemy ? bottom : -bottom;
                    const auto creep = SpawnCreep({.asset = kind, .team = team, .position = hole});
                    // Twice the hole's position lies further out, so the creep starts with its
                    // back to the centre and has to turn round by itself.
                    creep->GetTransform().LookAt(hole * 2.0f);
                    EXPECT_TRUE(ShowsSide(*creep, team));
                }
            }
            const auto isAttacking = [](const auto& creep) { return creep->CurrectState() == ActorState::ATTACK; };
            const float frame = 1.0f / static_cast<float>(framesPerSecond);
            for (int i = 0; i < 30 && !std::ranges::all_of(Spawner().ActiveEnemies(), isAttacking); ++i) {
                RunFor(1.0f, frame);
            }
            RunFor(2.0f, frame);

            EXPECT_TRUE(std::ranges::all_of(Spawner().ActiveEnemies(), isAttacking));
            EXPECT_LT(Castle(kPlayer).HealthProgress(), 1.0f);
            EXPECT_LT(Castle(kEnemy).HealthProgress(), 1.0f);

            // Out of `Gameplay` their deaths earn nobody a skill.
            Service::GameFlow().SetState(GameState::WaveComplete);
            Spawner().ClearAllEnemies();
            Service::GameFlow().SetState(GameState::Gameplay);
        }
    }
}

TEST_F(CreepTest, ALongStrideOutOfTheHoleEndsAtItsWaypoint) {
    // At speed 30 a step of 0.1 seconds could carry the creep 3 units, yet it must stay within 1
    // unit while it is in OutOfHole. A Range of 0 leaves it without a target, which would
    // otherwise give CHASE instead of MOVE.
    const auto creep = SpawnCreep({.position = Vec3(0.0f), .speed = 30.0f});
    creep->GetActorStats().Range = 0.0f;
    for (int i = 0; i < 20 && creep->CurrectState() == ActorState::OutOfHole; ++i) {
        EXPECT_LT(glm::length(creep->GetTransform().Position()), 1.0f);
        Step(1, 0.1f);
    }
    EXPECT_EQ(creep->CurrectState(), ActorState::MOVE);
}

TEST_F(CreepTest, RangesAndTheWalkGoAlongZ) {
    // Speed 0 keeps the gap constant, so only the ranges can change the state. The wall is 4 away
    // along z: 3.9 finds no target and 4.1 does, and the AttackRange still at 3.9 gives CHASE
    // until it is raised as well.
    const auto creep = SpawnCreep({.position = {3.0f, 0.0f, -1.2f}, .speed = 0.0f});
    creep->SetMoveTarget(1.0f);
    EXPECT_NEAR(glm::distance(creep->MoveTarget(), Vec3(3.0f, 0.0f, -5.2f)), 0.0f, 1e-4f);

    ActorStats& stats = creep->GetActorStats();
    stats.Range = stats.AttackRange = 3.9f;
    Step(2);
    EXPECT_FALSE(creep->CurrentTarget());
    stats.Range = 4.1f;
    Step(2);
    EXPECT_EQ(creep->CurrectState(), ActorState::CHASE);
    stats.AttackRange = 4.1f;
    Step();
    EXPECT_EQ(creep->CurrectState(), ActorState::ATTACK);
}

// If the first blow lands at 0.3 seconds, the next ones follow at 2.3 and 4.3. The windows close
// at 0.5, 1.9 and 5.9, hence 1, 0 and 2.
TEST_F(CreepTest, StrikesAtOnceAndThenInItsRhythm) {
    SpawnAttacker();
    EXPECT_EQ(CountBlowsWithin(0.5f), 1);
    EXPECT_EQ(CountBlowsWithin(1.4f), 0);
    EXPECT_EQ(CountBlowsWithin(4.0f), 2);
}

// The counted windows run from 3.0 to 5.9 and from 5.9 to 8.9 seconds, and the stun ends at 6.0.
// Two blows 2 seconds apart fit into the second window only if the creep strikes soon after the
// stun.
TEST_F(CreepTest, StrikesAgainOnceAStunIsOver) {
    const auto creep = SpawnAttacker();
    creep->ApplyStatusEffect(std::make_shared<StunEffect>(TroopFxType::Stun, 6.0f, creep->Data()));
    RunFor(3.0f);
    EXPECT_EQ(CountBlowsWithin(2.9f), 0);
    EXPECT_EQ(CountBlowsWithin(3.0f), 2);
}

TEST_F(CreepTest, MultipliersRoundEachStatDown) {
    StartBattle({.heroes = {{.level = 3}}});
    const auto creep = SpawnCreep({.health = 10, .armour = 1});
    creep->GetActorStats().BaseDamage = 3;
    // Health becomes 10 * 1.5 = 15, damage 4.5 is cut to 4 and armour 1.5 to 1. The level
    // multiplier further down then works on the 15, not on the original 10.
    creep->ApplyStatsMultiplier(1.5f);
    EXPECT_EQ(creep->GetHealth().CurrentHealth(), 15);
    EXPECT_EQ(creep->GetActorStats().Damage(), 4);
    EXPECT_EQ(creep->GetActorStats().Armor(), 1);

    creep->ApplyAHLMultiplier();
    const float factor = 1.0f + 2.0f * ConfigsData::GameConfig()->CreepStatMultiplier;
    EXPECT_EQ(creep->GetHealth().MaxHealth(), FloorToInt(15.0f * factor));
}

TEST_F(CreepTest, ATurncoatShedsItsEffectsAndMarchesOnItsOwnCastleButABossIsLoyal) {
    const auto creep = SpawnAttacker();
    // This stun lasts as long as the wait for the enemy castle to be hurt, so the march succeeds
    // only if the change of side removed it.
    creep->ApplyStatusEffect(std::make_shared<StunEffect>(TroopFxType::Stun, 60.0f, creep->Data()));
    creep->SwitchTarget(kPlayer);
    EXPECT_TRUE(creep->ActiveEffects().empty());
    EXPECT_FALSE(creep->EyeObject().IsActive());
    EXPECT_TRUE(ShowsSide(*creep, kPlayer));
    EXPECT_TRUE(RunUntil([&] { return Castle(kEnemy).HealthProgress() < 1.0f; }, 60.0f));
    EXPECT_LE(creep->DistanceAlongZ(Castle(kEnemy)), creep->GetActorStats().AttackRange);

    const auto boss = SpawnCreep({.asset = "Golem"});
    boss->SwitchTarget(kPlayer);
    EXPECT_EQ(boss->TeamId(), kEnemy);
    EXPECT_TRUE(ShowsSide(*boss, kEnemy));
}

TEST_F(CreepTest, EveryBlastHurtsItsOwnSideWhichItNeverLeaves) {
    const auto bomb = SpawnCreep();
    const auto ally = SpawnCreep({.health = 100, .armour = 0});
    const auto foe = SpawnCreep({.team = kPlayer, .health = 100});
    Step(2);
    for (int i = 0; i < 2; ++i) {
        // Each blast is cut to whole damage separately: 10.9 becomes 10, twice, and 100 falls to
        // 80. Cutting the sum of 21.8 would leave 79.
        bomb->ApplyStatusEffect(std::make_shared<CombustionEffect>(10.9f, 2.0f, bomb->Data()));
    }
    bomb->Kill();

    EXPECT_EQ(ally->GetHealth().CurrentHealth(), 80);
    EXPECT_EQ(foe->GetHealth().CurrentHealth(), 100);
    EXPECT_EQ(CountOrbs(), bomb->Data()->Experience);
}

TEST_F(CreepTest, OnlyTheOpponentsCreepsLeaveOrbsAndTheyAreCollected) {
    SpawnCreep({.asset = "Brute", .team = kPlayer})->Kill();
    EXPECT_EQ(CountOrbs(), 0);

    const auto brute = SpawnCreep({.asset = "Brute"});
    brute->Kill();
    EXPECT_EQ(CountOrbs(), brute->Data()->Experience);
    EXPECT_TRUE(RunUntil([&] { return CountOrbs() == 0 || State() == GameState::SkillSelection; }));
}

TEST_F(CreepTest, APooledCopyStartsEachLifeAsTheTemplate) {
    const auto creep = SpawnAttacker();
    const auto sprite = creep->EyeObject().GetComponentInChildren<SpriteRenderer>();
    const float speed = creep->GetActorStats().MoveSpeed();
    creep->SetAsIceCreep(kRed, 2.0f);
    creep->AddStatBuff(BuffableStatType::MoveSpeed, creep->Data(), 3.0f, false);
    creep->Kill();
    // The effect reaches a creep that is already dead, and it must not show up in the next life
    // either.
    creep->ApplyStatusEffect(std::make_shared<StunEffect>(TroopFxType::Stun, 60.0f, creep->Data()));

    // The checks below mean something only if the pool hands back the very same object, so a
    // different one ends the test here.
    ASSERT_EQ(SpawnAttacker(), creep);
    EXPECT_FALSE(creep->IsIceCreep());
    EXPECT_TRUE(creep->ActiveEffects().empty());
    EXPECT_EQ(creep->Visual().GetTransform().LocalScale(), Vec3(1.0f));
    EXPECT_EQ(creep->GetAIMovement().Speed(), speed);
    EXPECT_EQ(sprite->GetMaterial().GetFloat(Material::kFlashAmount), 0.0f);
    EXPECT_EQ(CountBlowsWithin(1.6f), 1);
    EXPECT_EQ(sprite->GetColor(), kWhite);

    creep->SetVisualsTintColor(kRed);
    creep->ResetVisualsTintColor();
    EXPECT_EQ(sprite->GetColor(), kWhite);
}

} // namespace
} // namespace game
