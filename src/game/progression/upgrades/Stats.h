#pragma once

#include "game/progression/upgrades/StatGroup.h"

// The families of stats: for each, the class of one level's value and the class of its table.

namespace engine {
class TypeRegistry;
}

namespace game {

using CountStat = Stat<int, StatApplyType::Add, StatDisplay::Raw>;
using FactorStat = Stat<int, StatApplyType::Multiply, StatDisplay::Fraction>;
using FractionStat = Stat<float, StatApplyType::Add, StatDisplay::Fraction>;
using WholeFractionStat = Stat<int, StatApplyType::Add, StatDisplay::Fraction>;

struct ArmorStat final : FactorStat {};
struct AttackAlliedCreepsStat final : WholeFractionStat {};
struct AttackCastleStat final : FactorStat {};
struct AttackRangeValueStat final : FractionStat {};
struct AttackSpeedStat final : FractionStat {};
struct BulkShotAngleValueStat final : FractionStat {};
struct BulkShotProjectilesCountValueStat final : CountStat {};
struct CriticalValueStat final : FractionStat {};
struct DamageValueStat final : FactorStat {};
struct DodgeValueStat final : FractionStat {};
struct FirstHitAffectRadiusMultiplierValueStat final : FractionStat {};
struct FirstHitDamageMultiplierValueStat final : FractionStat {};
struct HotZoneChanceStat final : FactorStat {};
struct MaxHpValueStat final : CountStat {};
struct MoveSpeedStat final : FractionStat {};
struct PenetrationValueStat final : CountStat {};
struct ProjectileAffectRadiusValueStat final : FractionStat {};
struct ProjectileBounceStat final : WholeFractionStat {};
struct ProjectileOnDespawnHealChanceValueStat final : CountStat {};
struct ProjectileOnDespawnHealDmgPercentageValueStat final : CountStat {};
struct ProjectileValueStat final : CountStat {};
struct RangeValueStat final : FractionStat {};
struct TargetAlliedCreepAfterBounceChanceValueStat final : CountStat {};
struct TargetValueStat final : CountStat {};
struct UnholyRangsChanceValueStat final : CountStat {};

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
struct UnholyRangsChanceValueStatGroup final : StatGroup<UnholyRangsChanceValueStat> {};

void RegisterStatFamilies(engine::TypeRegistry& types);

} // namespace game
