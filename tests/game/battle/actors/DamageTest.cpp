/*
 * Checks the arithmetic of hits, healing and stat buffs, along with what a hit shows on screen.
 * Most cases apply one known hit or buff to a freshly spawned creep and compare whole numbers, so
 * armour is set wherever it would enter the sum. DamageData and Health are also tested by
 * themselves, without a creep, where rounding or timing is the point.
 */
#include "engine/render/SpriteRenderer.h"
#include "game/battle/GameConfig.h"
#include "game/frame/configs/ConfigsData.h"
#include "game/ui/hud/DamageView.h"
#include "support/BattleTest.h"

using namespace engine;

namespace game {
namespace {

using DamageTest = BattleTest;

TEST_F(DamageTest, ArmourIsTakenOffAHitAndNeverHeals) {
    struct Case {
        int damage, armour, health, removed;
    };
    // The three cases are a partial block, 10 - 3 = 7, a full block that stops at 0 instead of
    // healing 5, and a hit of 50 that removes just the 20 points left.
    for (const Case c : {Case{10, 3, 50, 7}, Case{10, 15, 50, 0}, Case{50, 0, 20, 20}}) {
        SCOPED_TRACE(fmt::format("{} against armour {}", c.damage, c.armour));
        const auto creep = SpawnCreep({.health = c.health, .armour = c.armour});
        std::vector<float> reported;
        creep->OnDamageTaken.Add([&](IDamageReceiver&, float amount) { reported.push_back(amount); });

        EXPECT_EQ(creep->ApplyDamage(Hit(c.damage)), c.removed);
        EXPECT_THAT(reported, testing::ElementsAre(c.removed));
        EXPECT_EQ(creep->GetHealth().CurrentHealth(), c.health - c.removed);
        EXPECT_EQ(creep->IsDead(), c.removed == c.health);
        // The listener refers to the vector of this pass and has to go before that vector does.
        creep->OnDamageTaken.Clear();
    }
}

TEST_F(DamageTest, ACriticalHitIsMultipliedBeforeArmourWhenTheRollIsBelowTheChance) {
    // The large health keeps 1200 hits from being capped by what is left. With a multiplier of
    // 1.5, for example, 7 becomes 10.5, is cut to 10 and loses 2 to armour, giving 8; armour first
    // would give 7.
    const auto creep = SpawnCreep({.health = 100'000, .armour = 2});
    const float critical = std::trunc(7.0f * ConfigsData::GameConfig()->CriticalDamageMultiplier) - 2.0f;
    const auto countCriticals = [&](int chance) {
        int criticals = 0;
        for (int i = 0; i < 600; ++i) {
            const float removed = creep->ApplyDamage(Hit(7, chance));
            EXPECT_THAT(removed, testing::AnyOf(5.0f, critical));
            criticals += removed > 5.0f ? 1 : 0;
        }
        return criticals;
    };
    EXPECT_EQ(countCriticals(1), 0);
    // A chance of 100 still misses now and then, and a chance of 1 yields nothing. That fits a
    // roll from 1 to 100 that must be strictly below the chance, with about 594 criticals expected
    // here.
    EXPECT_THAT(countCriticals(100), testing::AllOf(testing::Gt(580), testing::Lt(600)));
}

// 14 * 1.25 = 17.5 goes up to 18 while 10 * 1.25 = 12.5 goes down to 12, both to the even
// neighbour. Registering a dealt hit drops both the damage and the radius multiplier.
TEST_F(DamageTest, OnlyTheFirstHitIsScaledAndHalvesRoundToEven) {
    EXPECT_EQ(DamageData(14, 0.0f, {}, {}, 0, 1.25f).DamageValue(), 18);

    DamageData damage(10, 2.0f, {}, {}, 0, 1.25f, 1.5f);
    EXPECT_EQ(damage.DamageValue(), 12);
    EXPECT_EQ(damage.AffectRadius(), 3.0f);
    damage.RegisterDealtDamage();
    EXPECT_EQ(damage.DamageValue(), 10);
    EXPECT_EQ(damage.AffectRadius(), 2.0f);
}

// Both results agree with a hit of 140 on a creep of 40 health: armour 100 lets 40 through, which
// kills, and armour 120 lets 20 through, which leaves 20.
TEST_F(DamageTest, KillIsAHitThatHeavyArmourSurvives) {
    const auto mortal = SpawnCreep({.health = 40, .armour = 100});
    const auto survivor = SpawnCreep({.health = 40, .armour = 120});
    mortal->Kill();
    survivor->Kill();
    EXPECT_TRUE(mortal->IsDead());
    EXPECT_EQ(survivor->GetHealth().CurrentHealth(), 20);
}

TEST_F(DamageTest, TheDeadDieOnceAndAreBeyondHarmAndHealing) {
    const auto creep = SpawnCreep();
    int deaths = 0;
    creep->OnDeath.Add([&](IDamageReceiver&) { ++deaths; });
    creep->Kill();
    creep->Die();
    creep->Suicide();
    creep->ApplyHeal(10, true);

    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(creep->ApplyDamage(Hit(10)), 0.0f);
    EXPECT_EQ(creep->GetHealth().CurrentHealth(), 0);
    EXPECT_FALSE(creep->Object().IsActive());
}

TEST_F(DamageTest, AHealStopsAtTheMaximumUnlessItMayRaiseIt) {
    for (const auto& [mayGrow, expected] : {std::pair(false, 100), std::pair(true, 120)}) {
        const auto creep = SpawnCreep({.health = 100, .armour = 0});
        creep->ApplyDamage(Hit(10));
        creep->ApplyHeal(30, mayGrow);
        EXPECT_EQ(creep->GetHealth().CurrentHealth(), expected);
        EXPECT_EQ(creep->GetHealth().MaxHealth(), expected);
    }
}

TEST_F(DamageTest, SelfHealingWaitsAfterDamageAndComesInSteps) {
    Health health(50);
    // Ten percent of 50 is 5 points a step, and a rate of 2 means a step every 0.5 seconds once a
    // full second has passed since the damage. A second call at the same moment therefore returns
    // 0.
    health.SetSelfHealData(/*healHPPercent=*/10, /*healRate=*/2.0f, /*healDelay=*/1.0f);
    health.ApplyDamage(20);
    RunFor(0.9f);
    EXPECT_EQ(health.SelfHeal(), 0);
    RunFor(0.2f);
    EXPECT_EQ(health.SelfHeal(), 5);
    EXPECT_EQ(health.SelfHeal(), 0);
    RunFor(0.6f);
    EXPECT_EQ(health.SelfHeal(), 5);
}

TEST_F(DamageTest, EveryHitFlashesAndShowsTheBarButOnlyOneThatHurtsShowsANumber) {
    // Armour 15 swallows the hit of 10 completely, which still triggers the flash and the bar. The
    // hit of 100 gets through and brings up the number, looked for under the creep's parent.
    const auto creep = SpawnCreep({.health = 50, .armour = 15});
    const GameObject& level = creep->GetTransform().Parent()->Object();
    const GameObject& bar = creep->GetTransform().Find("Overhead/HealthBar")->Object();
    const Material& material = creep->EyeObject().GetComponentInChildren<SpriteRenderer>()->GetMaterial();
    EXPECT_FALSE(bar.IsActive());

    creep->ApplyDamage(Hit(10));
    EXPECT_TRUE(bar.IsActive());
    EXPECT_EQ(material.GetFloat(Material::kFlashAmount), 1.0f);
    EXPECT_FALSE(level.GetComponentInChildren<DamageView>());
    RunFor(0.5f);
    EXPECT_EQ(material.GetFloat(Material::kFlashAmount), 0.0f);

    creep->ApplyDamage(Hit(100));
    EXPECT_TRUE(level.GetComponentInChildren<DamageView>());
}

TEST_F(DamageTest, BuffsMultiplyAcrossSourcesAndStackOnlyWhenTheyMay) {
    const auto creep = SpawnCreep({.armour = 3, .speed = 2.0f});
    const ActorStats& stats = creep->GetActorStats();
    const ActorData* first = creep->Data();
    const ActorData* second = Castle(kPlayer).Data();

    // The repeated 0.5 from the same source counts once, so 2 * 0.5 * 1.5 = 1.5. The later 2.0
    // stacks by multiplying, and removing the first source leaves 2 * 1.5 * 2 = 6.
    creep->AddStatBuff(BuffableStatType::MoveSpeed, first, 0.5f, false);
    creep->AddStatBuff(BuffableStatType::MoveSpeed, first, 0.5f, false);
    creep->AddStatBuff(BuffableStatType::MoveSpeed, second, 1.5f, true);
    EXPECT_EQ(stats.MoveSpeed(), 1.5f);
    creep->AddStatBuff(BuffableStatType::MoveSpeed, second, 2.0f, true);
    creep->RemoveStatBuff(BuffableStatType::MoveSpeed, first);
    EXPECT_EQ(stats.MoveSpeed(), 6.0f);
    EXPECT_EQ(creep->GetAIMovement().Speed(), 6.0f);

    creep->AddStatBuff(BuffableStatType::Armor, first, 1.5f, false);
    EXPECT_EQ(stats.Armor(), 4);
}

TEST_F(DamageTest, AHealthBuffKeepsTheShareOfHitPointsAndOutlastsItself) {
    const auto creep = SpawnCreep({.health = 50, .armour = 0});
    creep->ApplyDamage(Hit(20));
    // Doubling turns 30 of 50 into 60 of 100, and taking the buff away again leaves both numbers
    // as they are.
    creep->AddStatBuff(BuffableStatType::Health, creep->Data(), 2.0f, false);
    creep->RemoveStatBuff(BuffableStatType::Health, creep->Data());
    EXPECT_EQ(creep->GetHealth().CurrentHealth(), 60);
    EXPECT_EQ(creep->GetHealth().MaxHealth(), 100);
}

} // namespace
} // namespace game
