/*
 * Binds the battle settings to named fields, with the bounds that some of them must meet, and
 * looks up the cost of a skill choice. The lookup leans on those bounds, since it reads its list
 * without checking that there is an entry.
 */
#include "game/battle/GameConfig.h"

#include "engine/assets/Fields.h"
#include "game/battle/CastleActor.h"
#include "game/progression/upgrades/CastleData.h"

using namespace engine;

namespace game {

void GameConfig::Describe(Fields<GameConfig>& fields) {
    const auto arePositive = [](const std::vector<int>& values) {
        return std::ranges::all_of(values, [](int value) { return value > 0; });
    };
    fields.Add("CastleData", &GameConfig::CastleData);
    fields.Add("PlayerCastlePrefab", &GameConfig::PlayerCastlePrefab);
    fields.Add("EnemyCastlePrefab", &GameConfig::EnemyCastlePrefab);
    fields.Add("MinLevelForEpicSkills", &GameConfig::MinLevelForEpicSkills).AtLeast(1);
    fields.Add("CriticalDamageMultiplier", &GameConfig::CriticalDamageMultiplier).AtLeast(0.0f);
    fields.Add("CastleShakeDuration", &GameConfig::CastleShakeDuration).AtLeast(0.0f);
    fields.Add("ShakeIntensity", &GameConfig::ShakeIntensity);
    fields.Add("ShakeVibrato", &GameConfig::ShakeVibrato);
    fields.Add("ShakeRandomness", &GameConfig::ShakeRandomness);
    fields.Add("RandomnessMode", &GameConfig::RandomnessMode);
    fields.Add("WinLoseWindowDelay", &GameConfig::WinLoseWindowDelay).AtLeast(0.0f);
    fields.Add("SkillSelectionTimer", &GameConfig::SkillSelectionTimer);
    fields.Add("WaveRewards", &GameConfig::WaveRewards);
    // `all_of` also holds for an empty list, so emptiness needs a check of its own.
    fields.Add("SkillSelectionXPs", &GameConfig::SkillSelectionXPs)
        .NotEmpty()
        .Check(arePositive, "must all be above 0");
    fields.Add("TrophyDivider", &GameConfig::TrophyDivider).Above(0);
    fields.Add("DifficultyStartAfterLevel", &GameConfig::DifficultyStartAfterLevel);
    fields.Add("IncreaseDCByAmount", &GameConfig::IncreaseDCByAmount);
    fields.Add("DecreaseDCByAmount", &GameConfig::DecreaseDCByAmount);
    fields.Add("EnemyAttackSpeedBoostPerDC", &GameConfig::EnemyAttackSpeedBoostPerDC);
    // With no value below 0, `GrowthAt` gives at least 1 for averages from level 1 up: 0.2 and an
    // average of 3 give 1.4.
    fields.Add("CreepStatMultiplier", &GameConfig::CreepStatMultiplier).AtLeast(0.0f);
}

int GameConfig::GetSkillSelectionXP(int level) const {
    const int last = static_cast<int>(SkillSelectionXPs.size()) - 1;
    // Levels 0 and 1 share index 0, and levels past the end stay on the last entry: with costs of
    // 10, 20 and 30, level 2 costs 20 and level 9 costs 30.
    return SkillSelectionXPs[static_cast<std::size_t>(std::clamp(level - 1, 0, last))];
}

} // namespace game
