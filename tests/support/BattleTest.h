#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/battle/BattleService.h"
#include "game/battle/CastleActor.h"
#include "game/battle/EnemyManager.h"
#include "game/battle/actors/DamageData.h"
#include "game/battle/actors/EnemyActor.h"
#include "game/battle/actors/HeroActor.h"
#include "game/flow/GameFlowService.h"
#include "game/progression/level/LevelData.h"
#include "support/GameTest.h"

namespace game {

/// A battle of the whole game on the meadow, by default a quiet one: two castles of 1000 hit points, no heroes, and no
/// creeps but the test's own. A test that wants more than that, or content of its own, writes it and calls
/// `StartBattle`; for any other, the first helper that it uses does.
class BattleTest : public GameTest {
protected:
    static constexpr int kPlayer = BattleService::kPlayerTeam;
    static constexpr int kEnemy = BattleService::kEnemyTeam;

    struct Hero {
        std::string asset = "HeroArcherData"; ///< In Configs/Heroes.
        int level = 1;
    };

    struct Battlefield {
        /// The player's team, from the left.
        std::vector<Hero> heroes;

        /// More keys of the level's file, such as "MidHero: Configs/Heroes/HeroFireData".
        std::string level;

        /// The level's `Waves`. Without them nothing is released, and the level never ends by itself.
        std::string waves;
    };

    struct Creep {
        std::string asset = "Grub"; ///< In Configs/Creeps.
        int team = kEnemy;
        engine::Vec3 position{0.0f, 0.0f, -2.0f};

        // Where they are given, these take the place of the asset's.
        std::optional<int> health;
        std::optional<int> armour;
        std::optional<float> speed;
    };

    /// Launches the game, and returns in the first frame of `Gameplay`, before the battle's first tick.
    void StartBattle(const Battlefield& field);
    void StartBattle() { StartBattle({}); }

    /// It starts to climb out of the ground, like any other.
    engine::Ref<EnemyActor> SpawnCreep(const Creep& creep);
    engine::Ref<EnemyActor> SpawnCreep() { return SpawnCreep({}); }

    /// In the middle of the team's castle. Its skills join no pool.
    engine::Ref<HeroActor> PlaceHero(const Hero& hero, int team = kPlayer);
    engine::Ref<HeroActor> PlaceHero() { return PlaceHero({}); }

    /// Gives the player experience a point at a time until a skill choice opens. False if a thousand points do not.
    bool EarnSkillChoice();

    /// Takes every creep and every effect area off the field at once, so that the next reading starts from nothing.
    void ClearField();

    /// A plain hit from nobody.
    static DamageData Hit(int damage, int criticalChance = 0);

    /// Whether the creep shows that side, by its mark on the ground.
    static bool ShowsSide(const EnemyActor& creep, int team);

    CastleActor& Castle(int team);
    EnemyManager& Spawner();
    static GameState State() { return Service::GameFlow().State(); }

private:
    static void FormTeam(const std::vector<Hero>& heroes);
    void StartUnlessRunning();

    WaveData _emptyWave;
};

} // namespace game
