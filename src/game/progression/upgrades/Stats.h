/*
 * Defines each stat family as a pair of classes, one for a level's value and one for the table of
 * levels. The aliases fix the number type, how the value combines with a base and how it is shown;
 * the families only pick one of them. The classes stay empty because their type is what matters:
 * values are compared only within one class, and a table's row for display is found by its class.
 * Changing a family's alias therefore changes both its arithmetic and its text.
 */
#pragma once

#include "game/progression/upgrades/StatGroup.h"

// The families of stats: for each, the class of one level's value and the class of its table.

namespace engine {
class TypeRegistry;
}

namespace game {

using CountStat = Stat<int, StatApplyType::Add, StatDisplay::Plain>;
using ChanceStat = Stat<int, StatApplyType::Add, StatDisplay::Percent>;
using ScaledStat = Stat<int, StatApplyType::Multiply, StatDisplay::Plain>;
using ScaledChanceStat = Stat<int, StatApplyType::Multiply, StatDisplay::Percent>;
using MeasureStat = Stat<float, StatApplyType::Add, StatDisplay::Plain>;
using PercentStat = Stat<float, StatApplyType::Add, StatDisplay::Percent>;
using FractionStat = Stat<float, StatApplyType::Add, StatDisplay::Fraction>;

// A class of its own rather than another alias: ArmorStat and DamageValueStat share ScaledStat,
// and as aliases they would be one type, so CompareTo would rank armor against damage.
struct ArmorStat final : ScaledStat {};
struct AttackAlliedCreepsStat final : ChanceStat {};
// Shown with a percent sign like AttackAlliedCreepsStat, but reported as Multiply where that one
// is Add. The text on screen does not reveal the difference.
struct AttackCastleStat final : ScaledChanceStat {};
struct AttackRangeValueStat final : MeasureStat {};
struct AttackSpeedStat final : MeasureStat {};
struct BulkShotAngleValueStat final : MeasureStat {};
struct BulkShotProjectilesCountValueStat final : CountStat {};
// The value is a percentage already: 15 reads 15%, while 0.15 would read 0%.
struct CriticalValueStat final : PercentStat {};
struct DamageValueStat final : ScaledStat {};
// The value is a share, unlike that of CriticalValueStat: 0.15 reads 15%, and 15 would read 1500%.
struct DodgeValueStat final : FractionStat {};
// Despite its name it reports Add, as does the damage multiplier below. A value of 0.5 reads 50%.
struct FirstHitAffectRadiusMultiplierValueStat final : FractionStat {};
struct FirstHitDamageMultiplierValueStat final : FractionStat {};
struct HotZoneChanceStat final : ScaledChanceStat {};
struct MaxHpValueStat final : CountStat {};
struct MoveSpeedStat final : MeasureStat {};
struct PenetrationValueStat final : CountStat {};
// A measure keeps up to two decimals, so a step from 1.25 to 1.5 shows as 0.25.
struct ProjectileAffectRadiusValueStat final : MeasureStat {};
struct ProjectileBounceStat final : CountStat {};
struct ProjectileOnDespawnHealChanceValueStat final : ChanceStat {};
// Whole percentages only, as the value is an int; a finer step would need PercentStat.
struct ProjectileOnDespawnHealDmgPercentageValueStat final : ChanceStat {};
struct ProjectileValueStat final : CountStat {};
struct RangeValueStat final : MeasureStat {};
struct TargetAlliedCreepAfterBounceChanceValueStat final : ChanceStat {};
struct TargetValueStat final : CountStat {};
struct UnholyRangsChanceValueStat final : ChanceStat {};

// The tables are classes too, not aliases of StatGroup, because StatsConfig is asked for a row by
// the table's own type. A family without a matching row still shows its value, but with no icon or
// name.
struct ArmorStatGroup final : StatGroup<ArmorStat> {};
struct AttackAlliedCreepsStatGroup final : StatGroup<AttackAlliedCreepsStat> {};
struct AttackCastleStatGroup final : StatGroup<AttackCastleStat> {};
struct AttackRangeValueStatGroup final : StatGroup<AttackRangeValueStat> {};
struct AttackSpeedStatGroup final : StatGroup<AttackSpeedStat> {};
struct BulkShotAngleValueStatGroup final : StatGroup<BulkShotAngleValueStat> {};
struct BulkShotProjectilesCountValueStatGroup final : StatGroup<BulkShotProjectilesCountValueStat> {};
struct CriticalValueStatGroup final : StatGroup<CriticalValueStat> {};
struct DamageValueStatGroup final : StatGroup<DamageValueStat> {};
struct DodgeValueStatGroup final : StatGroup<DodgeValueStat> {};
struct FirstHitAffectRadiusMultiplierValueStatGroup final : StatGroup<FirstHitAffectRadiusMultiplierValueStat> {};
struct FirstHitDamageMultiplierValueStatGroup final : StatGroup<FirstHitDamageMultiplierValueStat> {};
struct HotZoneChanceStatGroup final : StatGroup<HotZoneChanceStat> {};
struct MaxHpValueStatGroup final : StatGroup<MaxHpValueStat> {};
struct MoveSpeedStatGroup final : StatGroup<MoveSpeedStat> {};
struct PenetrationValueStatGroup final : StatGroup<PenetrationValueStat> {};
struct ProjectileAffectRadiusValueStatGroup final : StatGroup<ProjectileAffectRadiusValueStat> {};
struct ProjectileBounceStatGroup final : StatGroup<ProjectileBounceStat> {};
struct ProjectileOnDespawnHealChanceValueStatGroup final : StatGroup<ProjectileOnDespawnHealChanceValueStat> {};
struct ProjectileOnDespawnHealDmgPercentageValueStatGroup final
    : StatGroup<ProjectileOnDespawnHealDmgPercentageValueStat> {};
struct ProjectileValueStatGroup final : StatGroup<ProjectileValueStat> {};
struct RangeValueStatGroup final : StatGroup<RangeValueStat> {};
struct TargetAlliedCreepAfterBounceChanceValueStatGroup final : StatGroup<TargetAlliedCreepAfterBounceChanceValueStat> {
};
struct TargetValueStatGroup final : StatGroup<TargetValueStat> {};
// A new family needs its value class, its table class here and an entry in RegisterStatFamilies.
struct UnholyRangsChanceValueStatGroup final : StatGroup<UnholyRangsChanceValueStat> {};

void RegisterStatFamilies(engine::TypeRegistry& types);

} // namespace game
