/*
 * Tells the asset reader which fields levels, waves and enemy batches have, and which limits their
 * values must meet. A level holds waves and a wave holds batches, so the three descriptions nest.
 * The number of a wave is not among the fields, as it follows from the wave's place in the list.
 */
#include "game/progression/level/LevelData.h"

#include "engine/assets/Fields.h"
#include "game/battle/SpawnPattern.h"
#include "game/progression/level/LevelContainer.h"
#include "game/progression/upgrades/HeroData.h"

using namespace engine;

namespace game {
namespace {

// Takes the list by value, so the numbers go on its own copy, which it hands back. Three waves get
// 1, 2 and 3, and an empty list stays empty.
std::vector<WaveData> Numbered(std::vector<WaveData> waves) {
    int number = 0;
    for (WaveData& wave : waves) {
        wave.WaveIndex = ++number;
    }
    return waves;
}

} // namespace

void WaveEnemyData::Describe(Fields<WaveEnemyData>& fields) {
    fields.Add("StartDelay", &WaveEnemyData::StartDelay).AtLeast(0.0f);
    fields.Add("SpawnInterval", &WaveEnemyData::SpawnInterval).AtLeast(0.0f);
    fields.Add("EnemyCount", &WaveEnemyData::EnemyCount).AtLeast(1);
    // The text is parsed here just to see whether it can be; the field itself stays a string.
    fields.Add("SpawnPattern", &WaveEnemyData::SpawnPattern)
        .Check([](const std::string& text) { return ParseSpawnPattern(text).has_value(); },
               "must be whole numbers with commas between them");
    fields.Add("EnemyData", &WaveEnemyData::EnemyData);
}

void WaveData::Describe(Fields<WaveData>& fields) {
    fields.Add("IsBoss", &WaveData::IsBoss);
    fields.Add("StatsMultiplier", &WaveData::StatsMultiplier).Above(0.0f);
    fields.Add("Enemies", &WaveData::Enemies).NotEmpty();
}

void LevelData::Describe(Fields<LevelData>& fields) {
    fields.Add("levelContainerPrefab", &LevelData::levelContainerPrefab);
    fields.Add("RightHero", &LevelData::RightHero).Optional();
    fields.Add("MidHero", &LevelData::MidHero).Optional();
    fields.Add("LeftHero", &LevelData::LeftHero).Optional();
    fields.Add("PlayerCastleHp", &LevelData::PlayerCastleHp).AtLeast(1);
    fields.Add("EnemyCastleHp", &LevelData::EnemyCastleHp).AtLeast(1);
    fields.Add("UseDCPenalty", &LevelData::UseDCPenalty);
    fields.Add("EnemyHeroAttackSpeedPenalty", &LevelData::EnemyHeroAttackSpeedPenalty).Between(-100.0f, 99.0f);
    // `Numbered` is what fills in `WaveIndex`, which `WaveData` does not describe.
    fields.Add("Waves", &LevelData::Waves).WrittenAs(&Numbered).NotEmpty();
}

} // namespace game
