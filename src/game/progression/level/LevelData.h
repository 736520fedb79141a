#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/Template.h"

namespace game {

class ActorData;
class HeroData;
class LevelContainer;

/// One batch of creeps.
struct WaveEnemyData {
    static void Describe(engine::Fields<WaveEnemyData>& fields);

    float StartDelay = 0.0f;
    float SpawnInterval = 2.0f;
    int EnemyCount = 1;
    std::string SpawnPattern = "0,1,2"; ///< The holes that they come out of.
    const ActorData* EnemyData = nullptr;
};

struct WaveData {
    static void Describe(engine::Fields<WaveData>& fields);

    int WaveIndex = 0; ///< Its place in its level, from 1.
    bool IsBoss = false;
    float StatsMultiplier = 1.0f;
    std::vector<WaveEnemyData> Enemies;
};

class LevelData final : public engine::Asset {
public:
    static void Describe(engine::Fields<LevelData>& fields);

    engine::Template<LevelContainer> levelContainerPrefab;

    // The opponent's team. A place may be empty.
    const HeroData* RightHero = nullptr;
    const HeroData* MidHero = nullptr;
    const HeroData* LeftHero = nullptr;

    int PlayerCastleHp = 3750;
    int EnemyCastleHp = 3750;

    /// Whether the opponent follows the player's recent results, and may be a pro.
    bool UseDCPenalty = false;
    float EnemyHeroAttackSpeedPenalty = 0.0f;
    std::vector<WaveData> Waves;
};

} // namespace game
