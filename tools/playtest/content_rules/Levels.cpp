/*
 * Checks every level in two passes: first how its waves are built, then whether each creep in them
 * can be fought by the heroes there are. Creeps are judged by the components of their templates
 * and the first level of their stat tables, without a battle being started. The heroes come from
 * `LoadUpgrades`, and the growth is taken at the highest level that one of them can reach.
 */
#include "engine/assets/AssetStore.h"
#include "engine/physics/Collider.h"
#include "game/battle/EnemyManager.h"
#include "game/battle/GameConfig.h"
#include "game/battle/SpawnPattern.h"
#include "game/battle/actors/EnemyActor.h"
#include "game/battle/actors/HeroActor.h"
#include "game/battle/states/GetOutOfHoleState.h"
#include "game/frame/configs/ConfigPath.h"
#include "game/progression/level/LevelContainer.h"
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
    // A table without levels counts as none, since there is no level 1 to read.
    const Table* table = creep.GetCurrentStat<Table>();
    return table != nullptr && table->MaxLevel() > 0 ? static_cast<float>(table->GetByLevel(1)->Value) : 0.0f;
}

std::vector<const HeroData*> Heroes() {
    return LoadUpgrades().HeroDatas();
}

/// Empty if the actor has no template, or one without that component.
template <class T>
Template<T> PartOf(const ActorData& actor) {
    return actor.ActorPrefab ? actor.ActorPrefab.As<T>() : Template<T>();
}

bool IsBoss(const WaveEnemyData& batch) {
    // The creep's own template decides. One without an `EnemyActor` is no boss.
    const Template<EnemyActor> creep = PartOf<EnemyActor>(*batch.EnemyData);
    return creep && creep->IsBoss();
}

/// Against a team whose heroes are all at their last level.
float GreatestGrowth() {
    // Starts at 1, so that an empty roster still gives a valid level.
    int lastLevel = 1;
    for (const HeroData* hero : Heroes()) {
        lastLevel = std::max(lastLevel, hero->LevelCount());
    }
    return Assets().Load<GameConfig>(ConfigPath::Game).GrowthAt(static_cast<float>(lastLevel));
}

void CheckReach(const ActorData& creep, Problems& problems) {
    // The template is tested first, because the range is compared with a distance that only this
    // component knows. A range equal to the distance is still too short: a walk that ends 2 short
    // needs more than 2.
    const auto climb = PartOf<GetOutOfHoleState>(creep);
    if (!climb) {
        problems.Add(creep, "ActorPrefab", "a wave releases it, but its template is no creep's");
    } else if (BaseStat<RangeValueStatGroup>(creep) <= climb->TargetDistance()) {
        problems.Add(creep, "Stats", "its walk ends {} short of the castle, out of its Range", climb->TargetDistance());
    }
}

void CheckHeight(const ActorData& creep, Problems& problems) {
    const auto collider = PartOf<Collider>(creep);
    const Bounds body = collider ? BoundsOf(collider->GetVolume()) : Bounds();
    for (const HeroData* hero : Heroes()) {
        const auto shooter = PartOf<HeroActor>(*hero);
        // `extents` is half the size. A body centred at 0.5 with a vertical extent of 0.5 is hit
        // by muzzles from 0 to 1. Each hero is compared on its own, and one without a `HeroActor`
        // is passed over.
        if (shooter && std::abs(shooter->ProjectileSpawnPos().Position().y - body.center.y) > body.extents.y) {
            problems.Add(creep, "ActorPrefab", "shots that fly level at muzzle height would miss its collider");
        }
    }
}

void CheckWave(const LevelData& level, const WaveData& wave, Problems& problems) {
    // `WaveIndex` counts from 1 and the field's path from 0, so wave 3 is reported as `Waves/2`.
    const std::string field = fmt::format("Waves/{}", wave.WaveIndex - 1);
    // Wrong both ways: a flag without a boss, and a boss without the flag.
    if (wave.IsBoss != std::ranges::any_of(wave.Enemies, IsBoss)) {
        problems.Add(level, field, "IsBoss must say whether the wave has a boss");
    }
    // Holes are counted for one side. With 5 of them a pattern may name 0 to 4, and 5 is reported.
    const int holes = level.levelContainerPrefab->GetEnemyManager()->SpawnPointsPerSide();
    for (const WaveEnemyData& batch : wave.Enemies) {
        // Relies on a pattern that parses; there is no fallback here for one that does not.
        const std::vector<int> pattern = ParseSpawnPattern(batch.SpawnPattern).value();
        if (std::ranges::any_of(pattern, [holes](int hole) { return hole < 0 || hole >= holes; })) {
            problems.Add(level, field, "the field's holes are numbered from 0 to {}", holes - 1);
        }
    }
}

void CheckWaves(const LevelData& level, Problems& problems) {
    // A single wave is reported and then still examined below. What follows needs at least one
    // wave, and a batch in the last one.
    if (level.Waves.size() < 2) {
        problems.Add(level, "Waves", "the last wave pays no coins, so a level needs two");
    }
    // Only the very last batch matters here; a boss in an earlier batch of the last wave is fine.
    if (IsBoss(level.Waves.back().Enemies.back())) {
        problems.Add(level, fmt::format("Waves/{}", level.Waves.size() - 1),
                     "the level is won when its last batch is out, so a batch must follow the boss");
    }
    for (const WaveData& wave : level.Waves) {
        CheckWave(level, wave, problems);
    }
}

void CheckCreeps(const LevelData& level, Problems& problems) {
    const float growth = GreatestGrowth();
    for (const WaveData& wave : level.Waves) {
        for (const WaveEnemyData& batch : wave.Enemies) {
            const ActorData& creep = *batch.EnemyData;
            // The worst case the wave can produce. A base of 5 with a multiplier of 4 and a growth
            // of 5 makes 100, which is already too much.
            const float armour = BaseStat<ArmorStatGroup>(creep) * wave.StatsMultiplier * growth;
            if (armour >= kImpenetrableArmour) {
                problems.Add(level, fmt::format("Waves/{}", wave.WaveIndex - 1),
                             "the armour of {} can grow to {:.0f}, and must stay under {}", creep.Name(), armour,
                             kImpenetrableArmour);
            }
            // These two depend on the creep alone, not on the wave, so a creep that is in several
            // batches is examined again for each.
            CheckReach(creep, problems);
            CheckHeight(creep, problems);
        }
    }
}

} // namespace

void CheckLevels(Problems& problems) {
    // Takes every level found under the folder, whether or not something refers to it.
    for (const LevelData* level : Assets().LoadAll<LevelData>("Configs")) {
        CheckWaves(*level, problems);
        CheckCreeps(*level, problems);
    }
}

} // namespace playtest
