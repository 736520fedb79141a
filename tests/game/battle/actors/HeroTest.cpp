/*
 * Checks whom heroes shoot at, how their volleys are spaced and spread, and how levels and skills
 * change their stats. Most attack tests quiet the hero's own attacks, start a volley by hand with
 * a recording projectile and, after letting time pass, examine the recorded shots. The skill tests
 * instead build small skill assets from text or in memory and apply them directly to a hero.
 * Targets are motionless creeps whose position along z decides which is nearest.
 */
#include "engine/assets/Fields.h"
#include "engine/core/Clock.h"
#include "engine/scene/World.h"
#include "game/battle/actors/HeroCombatBehaviour.h"
#include "game/battle/skill/OnHitEffect.h"
#include "game/battle/skill/SkillData.h"
#include "game/battle/weapon/ParabolicProjectile.h"
#include "game/progression/upgrades/HeroData.h"
#include "game/progression/upgrades/Stats.h"
#include "support/BattleTest.h"

using namespace engine;
using testing::ElementsAre;

namespace game {
namespace {

struct Firing {
    float time;
    Ref<IDamageReceiver> target;
    Vec3 direction;
    std::shared_ptr<DamageData> damage;
};

/// A harmless shot that says how it was fired.
class Tracer final : public ProjectileBase {
public:
    static void Describe(Fields<Tracer>& fields) { fields.Inherit<ProjectileBase>(); }

    // Filled on launch and emptied again by TakeFirings, so a tracer that is still in the world is
    // not reported twice.
    std::optional<Firing> firing;

private:
    void Launch(Vec3 /*targetPosition*/) override {
        firing = Firing{Time().Now(), _target, _moveDirection, _damageData};
    }
};

class HeroTest : public BattleTest {
protected:
    /// One that never attacks by itself, and has a single, plain shot.
    Ref<HeroActor> PlaceIdleHero(const std::string& asset = "HeroArcherData") {
        const auto hero = PlaceHero({.asset = asset});
        ActorStats& stats = hero->GetActorStats();
        // One attack in about 1000 seconds keeps the hero's own countdown from adding shots to
        // those a test starts.
        stats.BaseAttackSpeed = 0.001f;
        stats.AttackRange = 6.0f;
        stats.TargetCount = stats.ProjectileCount = stats.BulkShotProjectilesCount = 1;
        return hero;
    }

    Ref<EnemyActor> SpawnDummy(float z, int team = kEnemy) {
        return SpawnCreep({.team = team, .position = {0.0f, 0.0f, z}, .health = 1000, .armour = 0, .speed = 0.0f});
    }

    // Starts the attack without letting time pass, so just the shots without a delay have left
    // when it returns. The component type is registered before the template that names it is made,
    // and both happen once per test.
    void StartVolley(HeroActor& hero) {
        if (!_tracer) {
            Types().AddComponents<Tracer>();
            _tracer = MakeTemplate<ProjectileBase>(
                "components: {SphereCollider: , Tracer: {lifeSpan: 0, speed: 0.01, visual: ., collider: .}}");
        }
        hero.CombatBehaviour()->PerformNormalAttack(hero, _tracer);
    }

    /// Those since the last call, in the order they were fired.
    static std::vector<Firing> TakeFirings() {
        // The order of the result is the order in which the world lists the tracers, and the tests
        // on spacing and spread rely on it matching the order of launch.
        std::vector<Firing> firings;
        for (const Ref<Tracer>& tracer : TheWorld().FindAll<Tracer>()) {
            if (const auto firing = std::exchange(tracer->firing, std::nullopt)) {
                firings.push_back(*firing);
            }
        }
        return firings;
    }

    // The 2 seconds give the delayed shots of a volley time to leave before they are gathered.
    std::vector<Firing> Volley(HeroActor& hero) {
        StartVolley(hero);
        RunFor(2.0f);
        return TakeFirings();
    }

    const SkillData& MakeSkill(std::string_view keys) {
        // A new name for each call keeps two skills in one test apart; the same path would stand
        // for both. The given keys are placed inside a mapping that already holds the common ones.
        const std::string path = fmt::format("Skill{}", ++_skillsMade);
        WriteContent(
            path + ".yaml",
            fmt::format("{{type: SkillData, SkillName: A, Description: B, Icon: Art/Effects/Star, {}}}", keys));
        return Assets().Load<SkillData>(path);
    }

private:
    Template<ProjectileBase> _tracer;
    int _skillsMade = 0;
};

TEST_F(HeroTest, EveryHeroOnEitherCastleHurtsACreepAllByItself) {
    for (const char* asset : {"HeroArcherData", "HeroFireData", "HeroSnowWidowData", "HeroWitchData",
                              "HeroBoomerangData", "HeroBomberData"}) {
        for (const int team : {kPlayer, kEnemy}) {
            SCOPED_TRACE(fmt::format("{} of team {}", asset, team));
            // A fresh start for each pair keeps the heroes of earlier passes from hurting the
            // creep in place of the one under test.
            Relaunch();
            const auto creep = team == kPlayer ? SpawnDummy(-2.0f) : SpawnDummy(2.0f, kPlayer);
            PlaceHero({.asset = asset}, team);
            EXPECT_TRUE(RunUntil([&] { return creep->HealthProgress() < 1.0f; }));
        }
    }
}

TEST_F(HeroTest, TheCountdownWaitsAtItsEndForATarget) {
    const auto hero = PlaceIdleHero();
    // At speed 2.0 the countdown lasts 0.5 seconds. After the kill, 0.6 seconds bring it to its
    // end, and the silence that follows shows it does not start over. The next creep is then
    // targeted within 0.3 seconds, less than a whole countdown, so the attack was ready and
    // waiting.
    hero->GetActorStats().BaseAttackSpeed = 2.0f;
    std::vector<float> fills;
    hero->OnAttackFill = [&](float fill) { fills.push_back(fill); };

    const auto creep = SpawnDummy(-2.0f);
    Step(2);
    EXPECT_THAT(fills, ElementsAre(testing::FloatEq(0.5f + kFrame)));

    creep->Kill();
    RunFor(0.6f);
    fills.clear();
    RunFor(0.5f);
    EXPECT_TRUE(fills.empty());

    const auto next = SpawnDummy(-2.0f);
    RunFor(0.3f);
    EXPECT_THAT(hero->CombatBehaviour()->CurrentTargets(), ElementsAre(Ref<IDamageReceiver>(next)));
}

// Two targets with three shots each give six firings, and the creep at -3 comes first because it
// is closest to the player's castle. The gap before the fourth shot is the delay between targets,
// the others are the delay between shots; the tolerance allows for shots leaving on whole frames.
TEST_F(HeroTest, AVolleyIsARowOfShotsAtEachOfTheNearestTargets) {
    const auto hero = PlaceIdleHero();
    hero->GetActorStats().TargetCount = 2;
    hero->GetActorStats().ProjectileCount = 3;
    SpawnDummy(-1.0f);
    const Ref<IDamageReceiver> second = SpawnDummy(-2.0f);
    const Ref<IDamageReceiver> first = SpawnDummy(-3.0f);

    const auto firings = Volley(*hero);
    ASSERT_EQ(firings.size(), 6U);
    const HeroData& data = *hero->GetHeroData();
    for (std::size_t i = 0; i < firings.size(); ++i) {
        EXPECT_EQ(firings[i].target, i < 3 ? first : second);
        if (i > 0) {
            EXPECT_NEAR(firings[i].time - firings[i - 1].time,
                        i == 3 ? data.DelayBetweenProjectileTargets : data.DelayBetweenProjectiles, 1.5f * kFrame);
        }
    }
}

TEST_F(HeroTest, AFanSpreadsEvenlyOnTheLevelAndSharesOneHit) {
    const auto hero = PlaceIdleHero();
    hero->GetActorStats().BulkShotProjectilesCount = 3;
    hero->GetActorStats().BulkShotAngle = 30.0f;
    // Lining the target up with the muzzle in x makes the middle shot go straight forward, so the
    // three directions are -15, 0 and 15 degrees about the up axis.
    SpawnDummy(-2.0f)->GetTransform().SetPosition({hero->ProjectileSpawnPos().Position().x, 0.0f, -2.0f});

    const auto firings = Volley(*hero);
    ASSERT_EQ(firings.size(), 3U);
    for (float angle = -15.0f; const Firing& firing : firings) {
        EXPECT_NEAR(glm::distance(firing.direction, FromEuler(kUp * angle) * kForward), 0.0f, 1e-4f);
        // This compares pointers: the shots of a fan hold one DamageData, so a dealt hit
        // registered through one of them counts for the others too.
        EXPECT_EQ(firing.damage, firings.front().damage);
        angle += 15.0f;
    }
}

TEST_F(HeroTest, WithoutAProjectileTheTargetsAreHitOnTheSpotAndTheyMayBeAllies) {
    const auto hero = PlaceIdleHero();
    const auto foe = SpawnDummy(-2.0f);
    const auto ally = SpawnDummy(4.0f, kPlayer);
    // An empty template makes the attack hurt its target within the call, which is why no time
    // passes before the checks.
    hero->CombatBehaviour()->PerformNormalAttack(*hero, {});
    EXPECT_LT(foe->HealthProgress(), 1.0f);
    EXPECT_EQ(ally->HealthProgress(), 1.0f);

    hero->GetActorStats().AttackAlliedCreepsChanceValue = 100.0f;
    // The foe stands nearer than the ally, so the choice comes from the chance and not from
    // distance.
    EXPECT_EQ(Volley(*hero).at(0).target, Ref<IDamageReceiver>(ally));
}

TEST_F(HeroTest, ShotsAtTheCastleAreHarmlessOnlyFromTheSnowWidow) {
    SpawnDummy(-2.0f);
    for (const auto& [asset, hurts] : {std::pair("HeroArcherData", true), std::pair("HeroSnowWidowData", false)}) {
        const auto hero = PlaceIdleHero(asset);
        hero->AttackCastleChance = 100;
        const Firing firing = Volley(*hero).at(0);
        EXPECT_EQ(firing.target, Ref<IDamageReceiver>(Castle(kEnemy)));
        EXPECT_EQ(firing.damage->DamageValue() > 0, hurts);
    }
}

TEST_F(HeroTest, TheFireMagesHotZoneShotYieldsToAShotAtTheCastle) {
    const auto hero = PlaceIdleHero("HeroFireData");
    SpawnDummy(-2.0f);
    hero->HotZoneChance = 100;
    // The hot zone shot replaces the given projectile, so no tracer appears. With the castle
    // chance raised as well, the tracer is fired again.
    StartVolley(*hero);
    EXPECT_TRUE(TakeFirings().empty());
    EXPECT_EQ(TheWorld().FindAll<HotZoneProjectile>().size(), 1U);

    hero->AttackCastleChance = 100;
    EXPECT_EQ(Volley(*hero).size(), 1U);
}

TEST_F(HeroTest, TheWitchGainsHerPoisonOnceAndPrefersTheUnpoisoned) {
    const auto witch = PlaceIdleHero("HeroWitchData");
    witch->GetActorStats().TargetCount = 2;
    const auto middle = SpawnDummy(-2.0f);
    const auto nearest = SpawnDummy(-3.0f);
    const auto farthest = SpawnDummy(-1.0f);
    // The first volley gives the witch the effect that is then put on two of the creeps, so it has
    // to come before them.
    StartVolley(*witch);
    for (const auto& creep : {middle, nearest}) {
        creep->ApplyOnHitEffects(witch->OnHitEffects(), *witch);
    }

    StartVolley(*witch);
    // The unpoisoned creep comes first although it is the farthest, and the remaining place goes
    // to the nearest of the poisoned ones. Level 1 after two volleys shows that the second did not
    // add the poison again.
    EXPECT_THAT(witch->CombatBehaviour()->CurrentTargets(),
                ElementsAre(Ref<IDamageReceiver>(farthest), Ref<IDamageReceiver>(nearest)));
    EXPECT_THAT(witch->OnHitEffects(), ElementsAre(testing::Field(&LeveledHitEffect::level, 1)));
}

TEST_F(HeroTest, AVolleyEndsQuietlyWhenTheBattleIsCleared) {
    const auto hero = PlaceIdleHero();
    hero->GetActorStats().ProjectileCount = 10;
    hero->AttackCastleChance = 100;
    SpawnDummy(-2.0f);
    StartVolley(*hero);
    // One shot leaves at once and nine are still due when the battle is won; none of them may
    // follow.
    EXPECT_EQ(TakeFirings().size(), 1U);

    Service::GameFlow().WinGame();
    RunFor(1.5f);
    EXPECT_TRUE(TakeFirings().empty());
}

TEST_F(HeroTest, OnlyDamageGrowsWithTheHerosLevel) {
    const auto novice = PlaceHero({.level = 1});
    const auto legend = PlaceHero({.level = 99});
    const auto& damage = *legend->GetActorStats().GetStat<DamageValueStatGroup>();
    EXPECT_EQ(legend->GetActorStats().Damage(), damage.GetByLevel(damage.MaxLevel())->Value);
    EXPECT_EQ(legend->GetActorStats().AttackSpeed(), novice->GetActorStats().AttackSpeed());

    // Taking off 95 percent would leave 0.05 of the speed, but the result is held at a tenth.
    legend->ChangeAttackSpeed(-0.95f);
    EXPECT_FLOAT_EQ(legend->GetActorStats().AttackSpeed(), 0.1f * novice->GetActorStats().AttackSpeed());
}

TEST_F(HeroTest, ARepeatedSkillAddsTheSameEachTime) {
    const auto hero = PlaceHero({.level = 3});
    // A copy, since the upgrades change the live stats that the expected values are derived from.
    const ActorStats before = hero->GetActorStats();
    const SkillData& skill = MakeSkill(R"(Skills: [
        {ModifierType: Percentage, Stat: {DamageValueStatGroup: [33]}},
        {ModifierType: Additive, Stat: {TargetValueStatGroup: [2]}},
        {ModifierType: Percentage, Stat: {FirstHitDamageMultiplierValueStatGroup: [50]}},
        {ModifierType: Percentage, Stat: {ProjectileOnDespawnHealChanceValueStatGroup: [15]}},
        {ModifierType: Percentage, Stat: {AttackCastleStatGroup: [10]}},
        {HitEffect: {Stun: {Chance: 10}}}])");
    hero->SkillUpgrade(skill);
    hero->SkillUpgrade(skill);

    const ActorStats& after = hero->GetActorStats();
    // Each percentage is taken of the original value and cut to a whole number. A base of 10 gains
    // 3 twice and ends at 16, whereas compounding would give 13 and then 17.
    EXPECT_EQ(after.BaseDamage, before.BaseDamage + 2 * (before.BaseDamage * 33 / 100));
    EXPECT_EQ(after.TargetCount, before.TargetCount + 4);
    EXPECT_EQ(after.FirstHitDamageMultiplier, 2.0f);
    EXPECT_EQ(after.ProjectileOnDespawnHealChance, before.ProjectileOnDespawnHealChance);
    EXPECT_EQ(hero->AttackCastleChance, 20);
    // A repeated hit effect raises the level of the one entry and does not add a second.
    EXPECT_THAT(hero->OnHitEffects(), ElementsAre(testing::Field(&LeveledHitEffect::level, 2)));
    EXPECT_TRUE(hero->GetSkillStats().IsSkillEquipped(skill));
}

TEST_F(HeroTest, AHeroBeyondItsTablesTakesItsPercentagesOfTheLastEntry) {
    const auto legend = PlaceHero({.level = 99}, kEnemy);
    const int damage = legend->GetActorStats().Damage();
    legend->SkillUpgrade(MakeSkill("Skills: [{ModifierType: Percentage, Stat: {DamageValueStatGroup: [100]}}]"));
    EXPECT_EQ(legend->GetActorStats().Damage(), 2 * damage);
}

TEST_F(HeroTest, TheFourthSkillOpensAscensionAndALaterAscensionOpensEpics) {
    const auto hero = PlaceHero({}, kEnemy);
    std::vector<std::string> opened;
    hero->AddAscensionSkills.Add([&](const HeroData&) { opened.push_back(fmt::format("A{}", hero->SkilledLevel())); });
    hero->AddEpicSkills.Add([&](const HeroData&) { opened.push_back(fmt::format("E{}", hero->SkilledLevel())); });

    // The first Ascension comes too early to open anything. The fourth skill opens the ascension
    // skills at level 5, without opening epics though it is an Ascension itself, and the sixth
    // opens epics at level 7.
    for (const char* rarity : {"Ascension", "Common", "Common", "Ascension", "Rare", "Ascension"}) {
        SkillData skill;
        skill.ItemRarity = *ParseEnum<ItemRarity>(rarity);
        hero->SkillUpgrade(skill);
    }
    EXPECT_THAT(opened, ElementsAre("A5", "E7"));
}

} // namespace
} // namespace game
