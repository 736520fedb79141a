/*
 * Checks status effects and on-hit effects on creeps: how they stack, run out and end with their
 * victim, which side they touch, and whether heroes on opposite teams share any state. Most tests
 * place unmoving targets near one spot, apply effects directly or through a hero's list, run the
 * game for a set time and read the health lost or a stat factor.
 */
#include "engine/core/Random.h"
#include "game/battle/skill/CreepHitEffects.h"
#include "game/battle/skill/SkillData.h"
#include "game/battle/skill/StatHitEffects.h"
#include "game/battle/status_effect/StatusEffects.h"
#include "support/WeaponTest.h"

using namespace engine;

namespace game {
namespace {

class EffectTest : public WeaponTest {
protected:
    // Asks for the buffed value of 1, so the result is the factor itself: 0.8 for a creep slowed
    // by a fifth.
    static float Factor(const TroopActor& troop, BuffableStatType stat) {
        return troop.GetActorStats().GetBuffedStatValue(1.0f, stat);
    }

    void Poison(TroopActor& troop, float duration, int damagePerSecond) const {
        troop.ApplyStatusEffect(
            std::make_shared<DamageOverTimeEffect>(cause, duration, damagePerSecond, TroopFxType::Poison, nullptr));
    }

    static constexpr Vec3 kSpot{0.0f, 0.0f, -2.0f};

    // Serves as the common cause of the poisons and freezes.
    OnHitEffect cause;
};

TEST_F(EffectTest, ArmourComesOffEachSecondOfAPoison) {
    struct Case {
        int armour, lost;
    };
    // Armour lowers the damage per second before it is dealt, so 15 against a poison of 10 leaves
    // no loss, and no healing either.
    for (const Case c : {Case{0, 3}, Case{1, 3}, Case{4, 2}, Case{15, 0}}) {
        const auto creep = Dummy(kSpot);
        creep->GetActorStats().BaseArmor = c.armour;
        Poison(*creep, 0.5f, 10);
        EXPECT_TRUE(creep->HasPoisonEffect());
        // Six frames of 0.085 s make 0.51 s, just enough to see the half second of poison out.
        RunFor(0.6f, 0.085f);
        EXPECT_EQ(Lost(*creep), c.lost) << "against armour " << c.armour;
        EXPECT_FALSE(creep->HasPoisonEffect());
    }
}

TEST_F(EffectTest, EqualPoisonsAddTheirTimeOthersRunBesideThemAndAllEndWithTheirVictim) {
    const auto creep = Dummy(kSpot);
    Poison(*creep, 2.0f, 10);
    // Same damage and same cause, so the time is added to the poison already there: 2 + 3 = 5 s in
    // one effect.
    Poison(*creep, 3.0f, 10);
    ASSERT_EQ(creep->ActiveEffects().size(), 1U);
    EXPECT_FLOAT_EQ(creep->ActiveEffects()[0]->Duration(), 5.0f);

    // Different damage makes an effect of its own. This one kills the creep within the 0.4 s
    // below, and its death must clear the other two as well.
    Poison(*creep, 1.0f, 10'000);
    Poison(*creep, 1.0f, 20);
    EXPECT_EQ(creep->ActiveEffects().size(), 3U);
    RunFor(0.4f);
    EXPECT_TRUE(creep->IsDead());
    EXPECT_TRUE(creep->ActiveEffects().empty());
}

TEST_F(EffectTest, FreezesKeepTheLongerAndStrongerWhileStunsAddUp) {
    const auto frozen = Dummy(kSpot);
    const auto stunned = Dummy(kSpot + kRight);
    frozen->ApplyStatusEffect(std::make_shared<FreezeEffect>(cause, 3.0f, 0.2f, 0.0f, nullptr));
    stunned->ApplyStatusEffect(std::make_shared<StunEffect>(TroopFxType::Stun, 2.0f, nullptr));
    RunFor(1.5f);
    // The running freeze has 1.5 s left, which is longer than 0.5, and 0.6 is stronger than 0.2.
    // So it goes on to 3.0 s with the new strength, while the stuns add up to 4.0 s.
    frozen->ApplyStatusEffect(std::make_shared<FreezeEffect>(cause, 0.5f, 0.6f, 0.0f, nullptr));
    stunned->ApplyStatusEffect(std::make_shared<StunEffect>(TroopFxType::Stun, 2.0f, nullptr));

    RunFor(1.4f);
    // Read at 2.9 s, when a freeze that had taken the shorter time would be over. The factor is 1
    // - 0.6.
    EXPECT_FLOAT_EQ(Factor(*frozen, BuffableStatType::AttackSpeed), 0.4f);
    RunFor(1.0f);
    EXPECT_FLOAT_EQ(Factor(*frozen, BuffableStatType::MoveSpeed), 1.0f);
    // At 3.9 s the freeze is over and the stun has 0.1 s to go. A stun leaves a tiny factor, so
    // the check is not for exactly zero.
    EXPECT_LT(Factor(*stunned, BuffableStatType::MoveSpeed), 0.001f);
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(Factor(*stunned, BuffableStatType::MoveSpeed), 1.0f);
}

TEST_F(EffectTest, AnEffectThatEndsDoesNotCostTheNextItsFrame) {
    const auto creep = Dummy(kSpot);
    Poison(*creep, 0.1f, 10);
    creep->ApplyStatusEffect(std::make_shared<FreezeEffect>(cause, 0.22f, 0.2f, 0.0f, nullptr));
    // The poison ends in the second frame, and the freeze, listed after it, in the fifth all the same.
    Step(4, 0.05f);
    EXPECT_FLOAT_EQ(Factor(*creep, BuffableStatType::MoveSpeed), 0.8f);
    // If the removal of the poison made the loop skip the freeze once, the freeze would have
    // counted only 0.20 of its 0.22 s by now and would still slow the creep.
    Step(1, 0.05f);
    EXPECT_FLOAT_EQ(Factor(*creep, BuffableStatType::MoveSpeed), 1.0f);
    EXPECT_TRUE(creep->ActiveEffects().empty());
}

TEST_F(EffectTest, BuffsAndDebuffsGrowWithTheLevelAndATimedOneEndsAlone) {
    const auto hero = Shooter();
    const auto creep = Dummy(kSpot);
    DebuffStat debuff;
    debuff.StatType = BuffableStatType::Armor;
    debuff.CreepPercentChange = 0.2f;
    // Level 3 applies the fifth three times: 0.8 * 0.8 * 0.8 = 0.512, the armour factor read at
    // the end.
    debuff.Perform(*creep, *hero, 3);
    BuffStat buff;
    buff.StatType = BuffableStatType::Damage;
    buff.CreepPercentChange = 0.1f;
    buff.UseDuration = true;

    buff.Perform(*creep, *hero, 1);
    EXPECT_FLOAT_EQ(Factor(*creep, BuffableStatType::Damage), 2.1f);
    buff.Perform(*creep, *hero, 2);
    EXPECT_FLOAT_EQ(Factor(*creep, BuffableStatType::Damage), 3.4f);
    // Both gains of the timed buff are over by now, and the armour debuff must not have ended with
    // them.
    RunFor(buff.Duration + 0.1f);
    EXPECT_FLOAT_EQ(Factor(*creep, BuffableStatType::Damage), 1.0f);
    EXPECT_FLOAT_EQ(Factor(*creep, BuffableStatType::Armor), 0.512f);
}

TEST_F(EffectTest, EachCombustionBlastsTheDeadCreepsOwnSideUnlessItHasEnded) {
    const auto friendOfTheDead = Dummy(kSpot + kRight);
    const auto foeOfTheDead = Dummy(kSpot - kRight, kPlayer);
    const auto creep = Dummy(kSpot);
    for (const float damage : {10.9f, 20.0f, 400.0f}) {
        creep->ApplyStatusEffect(std::make_shared<CombustionEffect>(damage, 3.0f, nullptr));
    }
    const auto ended = creep->ActiveEffects().back();
    // Ended by hand before the creep dies, so its 400 must not be part of the blast.
    ended->OnEnd();

    creep->Kill();
    // The two that are left deal 10.9 and 20, of which whole points count: 30. The neighbour on
    // the other team stands just as near and loses nothing.
    EXPECT_EQ(Lost(*friendOfTheDead), 30);
    EXPECT_EQ(Lost(*foeOfTheDead), 0);
}

TEST_F(EffectTest, ATurnedCreepShedsItsEffectsAndHurriesButABossStaysAsItIs) {
    const auto hero = Shooter();
    const auto turn = std::make_shared<ChangeTarget>();
    hero->AddHitEffect(turn);
    // Added twice to show that a second turn in the same hit does not send the creep back to its
    // old side.
    hero->AddHitEffect(turn);
    // Comes after the turns in the list, so the creep has already changed sides when the whip is
    // applied.
    hero->AddHitEffect(std::make_shared<IcyWhip>());
    const auto creep = Dummy(kSpot);
    const auto boss = SpawnCreep({.asset = "Golem"});
    Poison(*creep, 5.0f, 10);

    creep->ApplyOnHitEffects(hero->OnHitEffects(), *hero);
    boss->ApplyOnHitEffects(hero->OnHitEffects(), *hero);
    EXPECT_EQ(creep->TeamId(), kPlayer);
    EXPECT_FALSE(creep->HasPoisonEffect());
    EXPECT_FLOAT_EQ(Factor(*creep, BuffableStatType::MoveSpeed), 2.0f);
    EXPECT_FALSE(creep->IsIceCreep()) << "the whip is for foes, and it is one no longer";
    EXPECT_EQ(boss->TeamId(), kEnemy);
    EXPECT_FALSE(boss->IsIceCreep());
}

TEST_F(EffectTest, OnlyTheDeadAreRaisedWhereTheyFellAndNeverTheRaisedAgain) {
    const auto hero = Shooter();
    ChanceToSpawnEnemyOnDeathHitEffect raise;
    raise.Probability = 100.0f;
    raise.Count = 2;
    raise.ActorToSpawn = &Assets().Load<ActorData>("Configs/Creeps/Bonelet");
    const auto creep = Dummy(kSpot + kRight);
    const auto bonelet = SpawnCreep({.asset = "Bonelet"});
    // The creep is still alive, so nothing may rise, although the chance is 100 percent.
    raise.Perform(*creep, *hero, 1);
    bonelet->Kill();
    // The bonelet is dead, but it is of the kind that gets raised, so it raises no others. Only
    // the living creep remains on the field.
    raise.Perform(*bonelet, *hero, 1);
    EXPECT_EQ(Spawner().ActiveEnemies().size(), 1U);

    // Read before the kill, so the check does not depend on what happens to the dead creep's
    // transform.
    const Vec3 grave = creep->GetTransform().Position();
    creep->Kill();
    raise.Perform(*creep, *hero, 1);
    ASSERT_EQ(Spawner().ActiveEnemies().size(), 2U);
    for (const auto& raised : Spawner().ActiveEnemies()) {
        EXPECT_EQ(raised->TeamId(), kPlayer);
        EXPECT_TRUE(ShowsSide(*raised, kPlayer));
        EXPECT_LT(glm::distance(raised->GetTransform().Position(), grave), 0.3f);
    }
    // The raised creeps must also fight for their new side, so the enemy castle has to take
    // damage.
    EXPECT_TRUE(RunUntil([&] { return Lost(Castle(kEnemy)) > 0; }, 30.0f));
}

TEST_F(EffectTest, WhatImprovesOneHerosEffectLeavesTheOtherSidesAsItWas) {
    const auto foes = [](const HeroActor& hero) { return hero.TeamId() == kPlayer ? kEnemy : kPlayer; };
    // The most damage a second that the ice of the hero's hit deals, to the victim or to a creep that walks into its
    // pool just after.
    const auto iceDamage = [&](HeroActor& hero) {
        const Creep creep{.team = foes(hero), .position = kSpot, .health = kDummyHealth, .armour = 0};
        SpawnCreep(creep)->ApplyOnHitEffects(hero.OnHitEffects(), hero);
        // This creep is not hit itself, so ice damage on it can only come from the pool on the
        // spot.
        SpawnCreep(creep);
        RunFor(0.05f);
        int damage = 0;
        for (const auto& creep : Spawner().ActiveEnemies()) {
            for (const auto& effect : creep->ActiveEffects()) {
                // Other effects, such as a freeze, have no damage per second and are passed over.
                if (const auto* hurt = dynamic_cast<const DamageOverTimeEffect*>(effect.get())) {
                    damage = std::max(damage, hurt->DamagePerSecond());
                }
            }
        }
        // Creeps left on the field would be counted in the next reading.
        ClearField();
        return static_cast<float>(damage);
    };
    // How many of a hundred hits turn a creep. Every reading has the same rolls, so the same chance turns as many.
    const auto turned = [&](HeroActor& hero) {
        const int team = foes(hero);
        const auto creep = SpawnCreep({.team = team, .position = kSpot, .health = kDummyHealth, .armour = 0});
        Random() = RandomGenerator(1);
        int times = 0;
        for (int i = 0; i < 100; ++i) {
            creep->ApplyOnHitEffects(hero.OnHitEffects(), hero);
            if (creep->TeamId() != team) {
                ++times;
                // Puts the creep back on its old side so that the next hit meets a foe again.
                // Otherwise at most one turn could be counted.
                creep->SwitchTarget(team);
            }
        }
        ClearField();
        return static_cast<float>(times);
    };
    struct Case {
        std::string hero, effect, improvement;
        std::function<float(HeroActor&)> read;
    };
    const Case cases[] = {
        {"HeroSnowWidowData", "IsoldeIcePool", "IsoldeBlackIce", iceDamage},
        {"HeroWitchData", "MorwenBeguile", "MorwenEnthrall", turned},
    };
    const auto gain = [](HeroActor& hero, const std::string& skill) {
        // Both heroes load their skills by the same path, so an improvement written into shared
        // data would reach the other one as well.
        hero.SkillUpgrade(Assets().Load<SkillData>("Configs/Skills/" + skill));
    };

    for (const Case& c : cases) {
        // Each side takes a turn as the improver, so a leak shows whichever way it goes.
        for (const int improver : {kPlayer, kEnemy}) {
            SCOPED_TRACE(fmt::format("{} improved on team {}", c.effect, improver));
            const auto mine = Shooter({c.hero}, improver);
            const auto theirs = Shooter({c.hero}, foes(*mine));
            gain(*mine, c.effect);
            gain(*mine, c.improvement);
            const float improved = c.read(*mine);

            gain(*theirs, c.effect);
            // The other hero gains the effect after the first has improved it, and must still get
            // the unimproved strength.
            const float plain = c.read(*theirs);
            EXPECT_LT(plain, improved);
            EXPECT_EQ(c.read(*mine), improved) << "the other side's first gain of the effect";

            // Two improvements against one, so this side must now read higher while the first
            // hero's reading stays exactly the same.
            gain(*theirs, c.improvement);
            gain(*theirs, c.improvement);
            EXPECT_GT(c.read(*theirs), improved);
            EXPECT_EQ(c.read(*mine), improved) << "the other side's improvements";
            for (const auto& hero : {mine, theirs}) {
                // Removes both heroes so that the next pass starts with two that have gained
                // nothing.
                hero->Object().DestroyImmediately();
            }
        }
    }
}

} // namespace
} // namespace game
