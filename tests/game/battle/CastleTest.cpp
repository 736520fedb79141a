/*
 * Checks how a castle gets its health and its heroes' levels from the player's team, the wave and
 * recent results, how it shows damage, and how the opponent picks skills. Results and level
 * settings must be in place before StartBattle, which builds both castles from them. Tests that do
 * not call it use the battle the fixture already has.
 */
#include "engine/core/Preferences.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/CastleAI.h"
#include "game/battle/GameConfig.h"
#include "game/battle/skill/SkillData.h"
#include "game/frame/configs/ConfigsData.h"
#include "game/progression/upgrades/HeroData.h"
#include "support/BattleTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace game {
namespace {

// Each line ends with a line break so that further YAML keys can follow. It is a character
// pointer, so it has to become a std::string before anything is added.
constexpr auto kThreeArchers =
    "LeftHero: Configs/Heroes/HeroArcherData\n"
    "MidHero: Configs/Heroes/HeroArcherData\n"
    "RightHero: Configs/Heroes/HeroArcherData\n";

class CastleTest : public BattleTest {
protected:
    // Both the path and the component must exist in the castle, as neither is checked.
    template <class T>
    T& Part(std::string_view path) {
        return *Castle(kPlayer).GetTransform().Find(path)->Object().GetComponent<T>();
    }

    float AttackSpeed(int team) { return Castle(team).Heroes()[0]->GetActorStats().AttackSpeed(); }
};

TEST_F(CastleTest, BothSidesKeepUpWithThePlayersHeroes) {
    StartBattle({.heroes = {{"HeroArcherData", 4}, {"HeroFireData", 6}},
                 .level = std::string(kThreeArchers) + "EnemyHeroAttackSpeedPenalty: 25",
                 .waves = "[{StatsMultiplier: 1.5, Enemies: [{EnemyData: Configs/Creeps/Grub, EnemyCount: 9}]}]"});
    // The 4 is the average hero level, (4 + 6) / 2 = 5, less one. With a multiplier of 0.5 the
    // growth would be 3 and the expected health 4500.
    const float growth = 4.0f * ConfigsData::GameConfig()->CreepStatMultiplier + 1.0f;
    const std::vector<int> levels = Castle(kEnemy).GetHeroesLevel();

    EXPECT_EQ(Castle(kPlayer).AHL(), 5.0f);
    EXPECT_EQ(Castle(kPlayer).GetHealth().CurrentHealth(), FloorToInt(growth * 1500.0f));
    EXPECT_EQ(Castle(kEnemy).GetHealth().MaxHealth(), FloorToInt(growth * 1500.0f));
    // The opponent's three archers take over the player's levels 4 and 6 in either order. The
    // third has no counterpart, so it gets level 1 and comes last.
    EXPECT_THAT(levels, UnorderedElementsAre(4, 6, 1));
    EXPECT_EQ(levels.back(), 1);
    // A penalty of 25 percent leaves three quarters of the player's speed.
    EXPECT_FLOAT_EQ(AttackSpeed(kEnemy), AttackSpeed(kPlayer) * 0.75f);
}

TEST_F(CastleTest, LossesWeakenTheOpponentButNeverBelowLevelOne) {
    Preferences().SetString("LastTwoResults", "WL");
    StartBattle({.heroes = {{"HeroArcherData", 3}}, .level = std::string(kThreeArchers) + "UseDCPenalty: true"});
    const float slowing = ConfigsData::GameConfig()->EnemyAttackSpeedBoostPerDC / 100.0f;

    // The last result is a loss, which takes one level from the 3 and slows the attack by one
    // step. The other two are at 1 already and stay there.
    EXPECT_THAT(Castle(kEnemy).GetHeroesLevel(), ElementsAre(2, 1, 1));
    EXPECT_FLOAT_EQ(AttackSpeed(kEnemy), AttackSpeed(kPlayer) * (1.0f - slowing));
}

TEST_F(CastleTest, WinsStrengthenTheOpponentButNeverBeyondItsLastLevel) {
    Preferences().SetString("LastTwoResults", "WW");
    StartBattle({.heroes = {{"HeroArcherData", 10}}, .level = std::string(kThreeArchers) + "UseDCPenalty: true"});

    // The first hero is at 10 already and gains nothing from the wins, while the other two rise
    // above 1.
    EXPECT_THAT(Castle(kEnemy).GetHeroesLevel(), ElementsAre(10, testing::Gt(1), testing::Gt(1)));
}

TEST_F(CastleTest, AWaveMultiplierOfOneLeavesItsHealthAlone) {
    CastleActor& castle = Castle(kPlayer);
    const int full = castle.GetHealth().MaxHealth();
    // ApplyDamage returns the damage done, so the health left is worked out without assuming that
    // all 100 got through.
    const int left = full - static_cast<int>(castle.ApplyDamage(Hit(100)));
    ASSERT_LT(left, full);

    castle.ApplyStatsMultiplier(1.0f);
    EXPECT_EQ(castle.GetHealth().CurrentHealth(), left);

    // Any real multiplier also refills the castle. A full health of 1001 would become 1501, as the
    // half is cut off.
    castle.ApplyStatsMultiplier(1.5f);
    EXPECT_EQ(castle.GetHealth().MaxHealth(), FloorToInt(static_cast<float>(full) * 1.5f));
    EXPECT_EQ(castle.GetHealth().CurrentHealth(), castle.GetHealth().MaxHealth());
}

TEST_F(CastleTest, ItFlashesWhenHitAndBurnsWhileItsHealthIsLow) {
    const Material& walls = Part<SpriteRenderer>("Visual/Picture/Walls").GetMaterial();
    const ParticleSystem& smoke = Part<ParticleSystem>("Visual/Smoke");
    EXPECT_EQ(Castle(kPlayer).AHL(), 1.0f);

    Castle(kPlayer).ApplyDamage(Hit(100));
    RunFor(0.1f);
    // The flash is still visible 0.1 s after the hit, and must be gone 0.3 s after the next one.
    EXPECT_GT(walls.GetFloat(Material::kFlashAmount), 0.3f);
    EXPECT_FALSE(smoke.IsEmitting());

    Castle(kPlayer).ApplyDamage(Hit(800));
    RunFor(0.3f);
    EXPECT_EQ(walls.GetFloat(Material::kFlashAmount), 0.0f);
    EXPECT_TRUE(smoke.IsEmitting());

    // The smoke has to stop with the heal itself, as no frame runs before the check.
    Castle(kPlayer).ApplyHeal(600, false);
    EXPECT_FALSE(smoke.IsEmitting());
}

TEST_F(CastleTest, TheOpponentKeepsToRequirementsTakesAscensionsAndRunsOutQuietly) {
    StartBattle({.level = "MidHero: Configs/Heroes/HeroArcherData"});
    CastleAI& opponent = *Castle(kEnemy).GetCastleAI();
    // Far more choices than there are skills, so the later calls find nothing left and must do
    // nothing.
    for (int choice = 0; choice < 200; ++choice) {
        opponent.SelectSkillAndUpgradeHero();
    }

    const CastleAI::Skills& taken = opponent.SelectedSkills();
    EXPECT_EQ(Castle(kEnemy).Heroes()[0]->SkilledLevel(), std::ssize(taken) + 1);
    EXPECT_TRUE(opponent.GetRandomSkills(3).empty());
    EXPECT_GT(std::ranges::count(taken, ItemRarity::Epic, &SkillData::ItemRarity), 0);
    for (auto skill = taken.begin(); skill != taken.end(); ++skill) {
        // Each skill was taken as often as its Amount allows, neither more nor less.
        EXPECT_EQ(std::ranges::count(taken, *skill), (*skill)->Amount);
        for (const SkillData* required : (*skill)->RequiredSkills) {
            // Searches only the skills taken before this one, and getting the end of that range
            // back means not found. For the skill at index 3, its requirement must be at 0, 1 or
            // 2.
            EXPECT_NE(std::find(taken.begin(), skill, required), skill);
        }
    }
}

} // namespace
} // namespace game
