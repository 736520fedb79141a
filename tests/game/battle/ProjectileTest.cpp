/*
 * Fires named projectiles from a placed hero at standing dummies and reads the outcome from the
 * health they have lost. A test sets the hero's stats, calls Fire and runs the battle until the
 * shot is gone, so it judges whole flights. A plain hit costs 10, so a loss of 20 is two hits or
 * one doubled hit. Where a test fires the same projectile again, the losses must grow by the same
 * amount, which shows that nothing is carried over from the flight before.
 */
#include "engine/scene/World.h"
#include "game/battle/actors/HeroCombatBehaviour.h"
#include "game/battle/skill/AreaHitEffects.h"
#include "game/battle/skill/EffectAreas.h"
#include "game/battle/skill/StatusHitEffects.h"
#include "support/WeaponTest.h"

using namespace engine;

namespace game {
namespace {

class ProjectileTest : public WeaponTest {
protected:
    static void GiveFrost(HeroActor& hero) {
        const auto freeze = std::make_shared<Freeze>();
        freeze->CreepSlowDownPercent = 0.5f;
        freeze->HeroSlowDownPercent = 0.5f;
        // Long enough to outlast any flight here, so that IsFrozen can still see the effect after
        // the shot is gone.
        freeze->Duration = 100.0f;
        hero.AddHitEffect(freeze);
    }

    // Takes any active effect for the frost, so it only means something while the hero has no
    // other hit effect.
    static bool IsFrozen(const TroopActor& troop) { return !troop.ActiveEffects().empty(); }
};

TEST_F(ProjectileTest, EveryHerosShotHurtsItsTargetAndLeavesAtAnyFrameRate) {
    const auto hero = Shooter();
    hero->GetActorStats().ProjectileAffectRadius = 1.0f;
    const auto creep = Dummy({1.0f, 0.0f, -2.0f});
    for (const char* name : {"Arrow", "ArrowAscended", "Fireball", "FireballAscended", "IceShard", "IceShardAscended",
                             "Hex", "HexAscended", "Boomerang", "BoomerangAscended", "Bomb", "BombAscended"}) {
        // A step is about 67 ms at 15 frames and 7 ms at 144, so a shot covers very different
        // distances between two checks for a hit.
        for (const float fps : {15.0f, 144.0f}) {
            SCOPED_TRACE(fmt::format("{} at {} frames a second", name, fps));
            // Each shot is judged alone: without the reset the losses would add up over the 24
            // flights.
            creep->GetHealth().Reset();
            EXPECT_TRUE(RunUntilGone(Fire(*hero, name, *creep), 1.0f / fps));
            EXPECT_EQ(Lost(*creep), 10);
        }
    }
}

TEST_F(ProjectileTest, PenetrationPassesThroughFoesAndOnlyTheFirstHitIsHeavier) {
    const auto hero = Shooter();
    hero->GetActorStats().Penetration = 1;
    hero->GetActorStats().FirstHitDamageMultiplier = 2.0f;
    // The dummies share the x of the point where shots start, so one straight flight meets all of
    // them in turn.
    const float x = hero->ProjectileSpawnPos().Position().x;
    const auto ally = Dummy({x, 0.0f, -5.0f}, kPlayer);
    const std::array foes{Dummy({x, 0.0f, -2.4f}), Dummy({x, 0.0f, -1.2f}), Dummy({x, 0.0f, 0.0f})};

    // The second flight is the same copy's, and must not add up what the first has left.
    for (const int flights : {1, 2}) {
        ASSERT_TRUE(RunUntilGone(Fire(*hero, "Arrow", *foes[0])));
        // Penetration 1 lets the shot pass one foe and end at the second. The first hit is doubled
        // to 20, the second is a plain 10, and the third foe is never reached; after two flights
        // that makes 40, 20 and 0.
        EXPECT_EQ(Lost(*foes[0]), 20 * flights);
        EXPECT_EQ(Lost(*foes[1]), 10 * flights);
        EXPECT_EQ(Lost(*foes[2]), 0);
    }
    EXPECT_EQ(Lost(*ally), 0);
}

TEST_F(ProjectileTest, ABouncedShotHurtsTheNextCreepButCarriesNoEffects) {
    const auto hero = Shooter();
    hero->GetActorStats().ProjectileBounceCount = 2;
    GiveFrost(*hero);
    // The behaviour that picks the next creep learns whose it is from an attack.
    hero->CombatBehaviour()->PerformNormalAttack(*hero, {});
    const auto first = Dummy({-1.5f, 0.0f, -2.0f});
    const auto second = Dummy({1.5f, 0.0f, -2.0f});

    ASSERT_TRUE(RunUntilGone(Fire(*hero, "Arrow", *first)));
    // Two bounces make three hits: first, second, then first again, hence 20 and 10. The frost on
    // the first comes with the direct hit.
    EXPECT_EQ(Lost(*first), 20);
    EXPECT_EQ(Lost(*second), 10);
    EXPECT_TRUE(IsFrozen(*first));
    EXPECT_FALSE(IsFrozen(*second));
}

TEST_F(ProjectileTest, OnlyShotsAtAlliesAndAtTheCastleCrossTheMiddle) {
    const auto hero = Shooter();
    const auto rival = PlaceHero({}, kEnemy);
    // With no damage of his own the rival cannot blur the losses read below.
    rival->GetActorStats().BaseDamage = 0;
    GiveFrost(*hero);
    const auto farFoe = Dummy({0.0f, 0.0f, 2.5f});
    ASSERT_TRUE(RunUntilGone(Fire(*hero, "Arrow", *farFoe)));
    EXPECT_EQ(Lost(*farFoe), 0);

    // The same foe stands beyond the middle, but a shot aimed at the castle goes by without
    // hurting it. The hit on the castle also freezes the hero who belongs to it.
    ASSERT_TRUE(RunUntilGone(Fire(*hero, "Arrow", Castle(kEnemy))));
    EXPECT_EQ(Lost(*farFoe), 0);
    EXPECT_EQ(Lost(Castle(kEnemy)), 10);
    EXPECT_EQ(Lost(Castle(kPlayer)), 0);
    EXPECT_TRUE(IsFrozen(*rival));

    const auto ally = Dummy({2.0f, 0.0f, 3.0f}, kPlayer);
    const auto shot = Fire(*hero, "Arrow", *ally);
    // Seen past z = 1 while still in flight, the shot has crossed the middle; an ally then takes
    // no damage from it.
    EXPECT_TRUE(RunUntil([&] { return shot->GetTransform().Position().z > 1.0f; }));
    ASSERT_TRUE(RunUntilGone(shot));
    EXPECT_EQ(Lost(*ally), 0);
}

TEST_F(ProjectileTest, ShotsLeaveWithTheBattleAndNoneStartsOutsideIt) {
    const auto hero = Shooter();
    const auto creep = Dummy({0.0f, 0.0f, -1.0f});
    const auto flying = Fire(*hero, "Arrow", *creep);
    Service::GameFlow().SetState(GameState::Won);
    // No step is run in between, so the change of state itself must take the shot away.
    EXPECT_FALSE(flying->Object().IsActive());

    for (const char* name : {"Arrow", "Boomerang", "Bomb", "FireballHot", "Spit"}) {
        const auto refused = Fire(*hero, name, *creep);
        EXPECT_FALSE(refused->Object().IsActive()) << name;
        // The second refusal hands back the same copy, so refused shots are returned for reuse and
        // do not pile up.
        EXPECT_EQ(Fire(*hero, name, *creep), refused) << name;
    }
}

TEST_F(ProjectileTest, ALeavingShotMayHealItsCastleByWholePoints) {
    struct Case {
        int chance, percent, healed;
    };
    const auto hero = Shooter();
    const auto creep = Dummy({0.0f, 0.0f, -2.0f});
    // The castle needs a wound larger than any heal below, or a heal would not show.
    Castle(kPlayer).ApplyDamage(Hit(500));
    // The heal is a share of the damage of 10, rounded down: 9 percent is 0.9 and gives 0, 25
    // percent is 2.5 and gives 2. A chance of 0 gives nothing even at 100 percent.
    for (const Case c : {Case{0, 100, 0}, Case{100, 9, 0}, Case{100, 25, 2}}) {
        hero->GetActorStats().ProjectileOnDespawnHealChance = c.chance;
        hero->GetActorStats().ProjectileOnDespawnHealDmgPercentageValue = c.percent;
        const int before = Lost(Castle(kPlayer));
        ASSERT_TRUE(RunUntilGone(Fire(*hero, "Arrow", *creep)));
        EXPECT_EQ(before - Lost(Castle(kPlayer)), c.healed) << c.chance << " for " << c.percent;
    }
}

TEST_F(ProjectileTest, AnUnholyRangHitsBothWaysHealsTheMostWoundedAllyAndFliesAgain) {
    const auto hero = Shooter({"HeroBoomerangData"});
    hero->GetActorStats().AttackRange = 6.0f;
    // Above 100, so that luck does not decide whether the boomerang goes on.
    hero->GetActorStats().UnholyRangsChanceValue = 101.0f;
    const auto foe = Dummy({0.0f, 0.0f, -2.0f});
    const auto scratched = Dummy({-1.0f, 0.0f, 1.0f}, kPlayer);
    const auto wounded = Dummy({1.0f, 0.0f, 2.0f}, kPlayer);
    scratched->ApplyDamage(Hit(5));
    wounded->ApplyDamage(Hit(100));

    for (const int flights : {1, 2}) {
        ASSERT_TRUE(RunUntilGone(Fire(*hero, "Boomerang", *foe)));
        // One flight hits the foe on the way out and on the way back, and gives the wounded ally
        // 20: it goes from 100 to 80, then to 60. It stays far worse off than the scratched one,
        // which therefore gets nothing.
        EXPECT_EQ(Lost(*foe), 20 * flights);
        EXPECT_EQ(Lost(*wounded), 100 - 20 * flights);
    }
    EXPECT_EQ(Lost(*scratched), 5);
}

TEST_F(ProjectileTest, ABombHurtsTheFoesAroundEachLandingEvenIfItsLastLifeEndedInTheAir) {
    const auto hero = Shooter({"HeroBomberData"});
    hero->GetActorStats().ProjectileAffectRadius = 1.2f;
    const auto target = Dummy({0.0f, 0.0f, -2.0f});
    const auto beside = Dummy({0.8f, 0.0f, -2.0f});
    const auto ally = Dummy({-0.5f, 0.0f, -3.2f}, kPlayer);
    const auto behind = Dummy({0.0f, 0.0f, 0.4f});

    const auto dud = Fire(*hero, "Bomb", *target);
    Step(3);
    // Ends the first bomb's life by hand before it lands. The exact 10s below would not hold if
    // this flight did damage or left something behind for the next.
    dud->OnDespawn();

    // One bounce gives two landings. The foe behind stands 2.4 from the target, twice the radius,
    // so its loss must come from the second one.
    hero->GetActorStats().ProjectileBounceCount = 1;
    ASSERT_TRUE(RunUntilGone(Fire(*hero, "Bomb", *target)));
    EXPECT_EQ(Lost(*target), 10);
    EXPECT_EQ(Lost(*beside), 10);
    EXPECT_EQ(Lost(*behind), 10);
    EXPECT_EQ(Lost(*ally), 0);
}

TEST_F(ProjectileTest, AHotZoneShotPassesOverCreepsAndSpeedsThoseInItsZoneUntilThatEnds) {
    const auto hero = Shooter({"HeroFireData"});
    const auto zone = std::make_shared<HotZone>();
    zone->CreepSpeedBoostPercent = 0.5f;
    zone->Duration = 1.0f;
    zone->HotZonePrefab = Assets().LoadTemplate<HotZoneArea>("Templates/Effects/HotZone");
    hero->AddHitEffect(zone);
    const auto foe = Dummy({0.0f, 0.0f, -3.0f});
    const auto runner = Dummy({0.0f, 0.0f, 2.0f}, kPlayer);
    // Buffs are applied to a base of 1, so the result is the factor itself: a boost of 0.5 reads
    // as 1.5.
    const auto boost = [&] { return runner->GetActorStats().GetBuffedStatValue(1.0f, BuffableStatType::MoveSpeed); };

    ASSERT_TRUE(RunUntilGone(Fire(*hero, "FireballHot", Castle(kEnemy))));
    RunFor(0.1f);
    EXPECT_EQ(Lost(*foe), 0);
    EXPECT_FLOAT_EQ(boost(), 1.5f);
    // Together with the 0.1 before, this passes the zone's duration of 1. The area object may
    // linger a little longer and is looked for only after two more seconds.
    RunFor(1.0f);
    EXPECT_FLOAT_EQ(boost(), 1.0f);
    RunFor(2.0f);
    EXPECT_TRUE(TheWorld().FindAll<HotZoneArea>().empty());
}

} // namespace
} // namespace game
