#include "game/progression/level/LevelData.h"

#include "engine/assets/Fields.h"
#include "game/progression/upgrades/HeroData.h"

using namespace engine;

namespace game {
namespace {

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
    fields.Add("EnemyCount", &WaveEnemyData::EnemyCount);
    fields.Add("SpawnPattern", &WaveEnemyData::SpawnPattern);
    fields.Add("EnemyData", &WaveEnemyData::EnemyData);
}

void WaveData::Describe(Fields<WaveData>& fields) {
    fields.Add("IsBoss", &WaveData::IsBoss);
    fields.Add("StatsMultiplier", &WaveData::StatsMultiplier).Above(0.0f);
    fields.Add("Enemies", &WaveData::Enemies);
}

void LevelData::Describe(Fields<LevelData>& fields) {
    fields.Add("RightHero", &LevelData::RightHero).Optional();
    fields.Add("MidHero", &LevelData::MidHero).Optional();
    fields.Add("LeftHero", &LevelData::LeftHero).Optional();
    fields.Add("PlayerCastleHp", &LevelData::PlayerCastleHp);
    fields.Add("EnemyCastleHp", &LevelData::EnemyCastleHp);
    fields.Add("UseDCPenalty", &LevelData::UseDCPenalty);
    fields.Add("EnemyHeroAttackSpeedPenalty", &LevelData::EnemyHeroAttackSpeedPenalty);
    fields.Add("Waves", &LevelData::Waves).WrittenAs(&Numbered).NotEmpty();
}

} // namespace game
