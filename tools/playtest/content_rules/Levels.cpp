#include "engine/assets/AssetStore.h"
#include "game/battle/GameConfig.h"
#include "game/battle/actors/BaseActor.h"
#include "game/battle/states/GetOutOfHoleState.h"
#include "game/frame/configs/ConfigPath.h"
#include "game/progression/level/LevelData.h"
#include "game/progression/upgrades/Stats.h"
#include "game/progression/upgrades/UpgradesConfig.h"
#include "playtest/content_rules/Rules.h"

using namespace engine;
using namespace game;

namespace playtest {
namespace {

/// From here on not even `Kill` gets through.
constexpr float kImpenetrableArmour = 100.0f;

/// 0 without such a table, as in a battle.
template <class Table>
float BaseStat(const ActorData& creep) {
    const Table* table = creep.GetCurrentStat<Table>();
    return table != nullptr && table->MaxLevel() > 0 ? static_cast<float>(table->GetByLevel(1)->Value) : 0.0f;
}

/// Against a team whose heroes are all at their last level.
float GreatestGrowth() {
    int lastLevel = 1;
    for (const HeroData* hero : Assets().Load<UpgradesConfig>(ConfigPath::Upgrades).HeroDatas()) {
        lastLevel = std::max(lastLevel, hero->LevelCount());
    }
    return Assets().Load<GameConfig>(ConfigPath::Game).GrowthAt(static_cast<float>(lastLevel));
}

void CheckReach(const ActorData& creep, Problems& problems) {
    const auto climb = creep.ActorPrefab ? creep.ActorPrefab.As<GetOutOfHoleState>() : Template<GetOutOfHoleState>();
    if (!climb) {
        problems.Add(creep, "ActorPrefab", "a wave releases it, but its template is no creep's");
    } else if (BaseStat<RangeValueStatGroup>(creep) <= climb->TargetDistance()) {
        problems.Add(creep, "Stats", "its walk ends {} short of the castle, out of its Range", climb->TargetDistance());
    }
}

void CheckWaves(const LevelData& level, Problems& problems) {
    if (level.Waves.size() < 2) {
        problems.Add(level, "Waves", "the last wave pays no coins, so a level needs two");
    }
    if (level.Waves.back().IsBoss && level.Waves.back().Enemies.size() < 2) {
        problems.Add(level, fmt::format("Waves/{}", level.Waves.size() - 1),
                     "the level is won when its last batch is out, so a batch must follow the boss");
    }
}

void CheckCreeps(const LevelData& level, Problems& problems) {
    const float growth = GreatestGrowth();
    for (const WaveData& wave : level.Waves) {
        for (const WaveEnemyData& batch : wave.Enemies) {
            const ActorData& creep = *batch.EnemyData;
            const float armour = BaseStat<ArmorStatGroup>(creep) * wave.StatsMultiplier * growth;
            if (armour >= kImpenetrableArmour) {
                problems.Add(level, fmt::format("Waves/{}", wave.WaveIndex - 1),
                             "the armour of {} can grow to {:.0f}, and must stay under {}", creep.Name(), armour,
                             kImpenetrableArmour);
            }
            CheckReach(creep, problems);
        }
    }
}

} // namespace

void CheckLevels(Problems& problems) {
    for (const LevelData* level : Assets().LoadAll<LevelData>("Configs")) {
        CheckWaves(*level, problems);
        CheckCreeps(*level, problems);
    }
}

} // namespace playtest
