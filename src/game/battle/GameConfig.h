#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/Template.h"
#include "engine/tween/Wobbles.h"

namespace game {

class CastleActor;
class CastleData;

/// The rules that hold for every battle.
class GameConfig final : public engine::Asset {
public:
    static void Describe(engine::Fields<GameConfig>& fields);

    /// The experience that the next skill choice costs after `level` choices. The first entry serves the first two,
    /// and the last all that lie beyond the list.
    int GetSkillSelectionXP(int level) const;

    /// The factor on creeps and castles when the player's heroes average that level.
    float GrowthAt(float averageHeroLevel) const { return (averageHeroLevel - 1.0f) * CreepStatMultiplier + 1.0f; }

    const game::CastleData* CastleData = nullptr;
    engine::Template<CastleActor> PlayerCastlePrefab;
    engine::Template<CastleActor> EnemyCastlePrefab;

    /// The skill level at which a hero's rarest skills open.
    int MinLevelForEpicSkills = 5;
    float CriticalDamageMultiplier = 3.0f;

    // How the losing castle shakes before it falls.
    float CastleShakeDuration = 1.0f;
    float ShakeIntensity = 0.3f;
    int ShakeVibrato = 10;
    int ShakeRandomness = 0;
    engine::ShakeRandomnessMode RandomnessMode = engine::ShakeRandomnessMode::Full;

    /// Seconds from the end of a level to its result.
    float WinLoseWindowDelay = 2.0f;

    std::vector<int> SkillSelectionTimer;

    /// Coins for each wave of a won level.
    std::vector<int> WaveRewards;
    std::vector<int> SkillSelectionXPs;

    /// So many trophies double a level's coins.
    int TrophyDivider = 250;

    /// Results up to this level do not move the difficulty counter.
    int DifficultyStartAfterLevel = 3;

    /// The counter's step, both up and down.
    int IncreaseDCByAmount = 1;
    int DecreaseDCByAmount = 1;

    /// In percent.
    float EnemyAttackSpeedBoostPerDC = 10.0f;

    /// How much creeps and castles grow with each level that the player's heroes average above the first.
    float CreepStatMultiplier = 0.2f;
};

} // namespace game
