/*
 * Fills a unit's numbers from the tables of its asset and works out their buffed values on demand.
 * UpdateStats writes the base fields, which other code may then overwrite. Buffs are kept apart
 * from them, as one multiplier for each stat and source, and are applied at every read, so
 * removing a buff needs no recalculation of the base.
 */
#include "game/battle/actors/ActorStats.h"

#include "game/battle/actors/BaseActor.h"
#include "game/progression/upgrades/Stats.h"

using namespace engine;

namespace game {
namespace {

/// Does nothing unless `group` is a `Group` with an entry for the level.
template <class Group, class Field>
void Read(const IStatGroup& group, Field& field, int level = 1) {
    // The group's class decides which field it fills. UpdateStats offers each group to every
    // field, and the cast fails for those it isn't meant for, so a field without a table keeps its
    // value.
    const auto* table = dynamic_cast<const Group*>(&group);
    if (const auto* stat = table != nullptr ? table->GetByLevel(level) : nullptr) {
        field = static_cast<Field>(stat->Value);
    }
}

} // namespace

// The asset is held by pointer and read again later, so it must outlive the stats.
ActorStats::ActorStats(BaseActor& actor, const ActorData& data) : _actor(actor), _data(&data) {}

void ActorStats::UpdateStats() {
    for (const auto& entry : _data->Stats) {
        const IStatGroup& group = *entry;
        Read<MaxHpValueStatGroup>(group, BaseHealth);
        // Keeps the level within the table: with five levels, a unit of level 7 reads level 5 and
        // one of level 0 reads level 1.
        Read<DamageValueStatGroup>(group, BaseDamage, std::max(std::min(Level(), group.MaxLevel()), 1));
        Read<ArmorStatGroup>(group, BaseArmor);
        Read<RangeValueStatGroup>(group, Range);
        Read<AttackSpeedStatGroup>(group, BaseAttackSpeed);
        Read<MoveSpeedStatGroup>(group, BaseMoveSpeed);
        Read<AttackRangeValueStatGroup>(group, AttackRange);
        Read<CriticalValueStatGroup>(group, CritalDamage);
        Read<TargetValueStatGroup>(group, TargetCount);
        Read<PenetrationValueStatGroup>(group, Penetration);
        Read<ProjectileValueStatGroup>(group, ProjectileCount);
        Read<ProjectileAffectRadiusValueStatGroup>(group, ProjectileAffectRadius);
        Read<ProjectileOnDespawnHealChanceValueStatGroup>(group, ProjectileOnDespawnHealChance);
        Read<ProjectileOnDespawnHealDmgPercentageValueStatGroup>(group, ProjectileOnDespawnHealDmgPercentageValue);
        Read<BulkShotProjectilesCountValueStatGroup>(group, BulkShotProjectilesCount);
        Read<BulkShotAngleValueStatGroup>(group, BulkShotAngle);
        Read<TargetAlliedCreepAfterBounceChanceValueStatGroup>(group, TargetAlliedCreepAfterBounceChanceValue);
        Read<UnholyRangsChanceValueStatGroup>(group, UnholyRangsChanceValue);
        Read<AttackAlliedCreepsStatGroup>(group, AttackAlliedCreepsChanceValue);
    }
}

int ActorStats::Level() const {
    return _actor->Level();
}

float ActorStats::GetBuffedStatValue(float baseValue, BuffableStatType statType) const {
    float value = baseValue;
    if (const auto buffs = _statsBuffs.find(statType); buffs != _statsBuffs.end()) {
        for (const auto& [source, multiplier] : buffs->second) {
            // Sources multiply each other: 1.5 and 0.5 on a base of 10 give 7.5.
            value *= multiplier;
        }
    }
    return value;
}

int ActorStats::GetBuffedStatValue(int baseValue, BuffableStatType statType) const {
    // Halves go to the even neighbour: 5 * 0.5 = 2.5 becomes 2, but 7 * 0.5 = 3.5 becomes 4.
    return RoundHalfToEven(GetBuffedStatValue(static_cast<float>(baseValue), statType));
}

void ActorStats::AddStatBuff(BuffableStatType statType, const ActorData* sourceActorData, float statMultiplier,
                             bool isStackable) {
    auto& buffs = _statsBuffs[statType];
    // A second buff of 1.5 from the same source gives 2.25 if stackable and stays at 1.5 if not.
    // Other sources aren't affected either way.
    if (float* earlier = buffs.Find(sourceActorData); earlier != nullptr && isStackable) {
        *earlier *= statMultiplier;
    } else {
        buffs[sourceActorData] = statMultiplier;
    }
}

void ActorStats::RemoveStatBuff(BuffableStatType statType, const ActorData* sourceActorData) {
    // Takes away the whole product of a stacked buff, not just its last step.
    _statsBuffs[statType].Remove(sourceActorData);
}

} // namespace game
