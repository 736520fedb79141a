/*
 * Turns hits into status effects: damage over time, slowing, stunning and a blast on death. Each
 * Act first turns away targets that it must not affect, then works out strength and duration from
 * its fields, the skill level and in part the damager's current damage, and hands the target a new
 * effect object. PoisonImprove has no action of its own here and serves only to lengthen a
 * DamageOverTime. Init has to run before the first hit, because DamageOverTime and Stun act on
 * working copies of their fields.
 */
#include "game/battle/skill/StatusHitEffects.h"

#include "engine/assets/Fields.h"
#include "game/battle/actors/TroopActor.h"
#include "game/battle/status_effect/StatusEffects.h"

using namespace engine;

namespace game {

void DamageOverTime::Describe(Fields<DamageOverTime>& fields) {
    fields.Inherit<OnHitEffect>();
    fields.Add("HeroDamagePercent", &DamageOverTime::HeroDamagePercent).AtLeast(0.0f);
    fields.Add("Duration", &DamageOverTime::Duration).Required().Above(0.0f);
    fields.Add("ScaleDamageWithSkillLevel", &DamageOverTime::ScaleDamageWithSkillLevel);
    fields.Add("ScaleDurationWithSkillLevel", &DamageOverTime::ScaleDurationWithSkillLevel);
}

// Only the type of the other effect counts, so one PoisonImprove after another can be merged in.
bool DamageOverTime::CanImproveWithDifferentEffect(const OnHitEffect& other) const {
    return dynamic_cast<const PoisonImprove*>(&other) != nullptr;
}

// Call this only after CanImproveWithDifferentEffect has said yes, as the cast to a reference
// throws for any other type. The gain goes into the working copy, so Duration keeps its configured
// value and Init drops the gain.
void DamageOverTime::ImproveWithDifferentEffect(const OnHitEffect& other) {
    _currentDuration += dynamic_cast<const PoisonImprove&>(other).AddDuration;
}

bool DamageOverTime::Act(TroopActor& target, TroopActor& damager, int skillLevel) {
    if (!IsLivingFoe(target, damager)) {
        return false;
    }
    const float share = HeroDamagePercent * LevelFactor(ScaleDamageWithSkillLevel, skillLevel);
    // Rounded down to whole points: a share of 0.25 of 30 damage is 7.5 and deals 7 a second. A
    // product below 1 deals nothing.
    const int damagePerSecond = FloorToInt(share * static_cast<float>(damager.GetActorStats().Damage()));
    // The factor covers the added time as well: 3 seconds lengthened by 2 become 10 at a factor of
    // 2.
    const float duration = _currentDuration * LevelFactor(ScaleDurationWithSkillLevel, skillLevel);
    target.ApplyStatusEffect(
        std::make_shared<DamageOverTimeEffect>(*this, duration, damagePerSecond, TroopFxType, damager.Data()));
    return true;
}

void PoisonImprove::Describe(Fields<PoisonImprove>& fields) {
    fields.Inherit<OnHitEffect>();
    fields.Add("AddDuration", &PoisonImprove::AddDuration).AtLeast(0.0f);
}

void Freeze::Describe(Fields<Freeze>& fields) {
    fields.Inherit<OnHitEffect>();
    fields.Add("CreepSlowDownPercent", &Freeze::CreepSlowDownPercent).Between(0.0f, 1.0f);
    fields.Add("HeroSlowDownPercent", &Freeze::HeroSlowDownPercent).Between(0.0f, 1.0f);
    fields.Add("Duration", &Freeze::Duration).Required().Above(0.0f);
}

bool Freeze::Act(TroopActor& target, TroopActor& damager, int skillLevel) {
    // Only the percentage for this target's own kind is tested, so an effect that slows creeps
    // alone returns false on a hero.
    if (!IsLivingFoe(target, damager) || (IsHero(target) ? HeroSlowDownPercent : CreepSlowDownPercent) == 0.0f) {
        return false;
    }
    const auto level = static_cast<float>(skillLevel);
    // Both slow-downs are passed on, each multiplied by the level: 0.3 becomes 0.6 at level 2. The
    // duration does not grow.
    target.ApplyStatusEffect(std::make_shared<FreezeEffect>(*this, Duration, CreepSlowDownPercent * level,
                                                            HeroSlowDownPercent * level, damager.Data()));
    return true;
}

void Stun::Describe(Fields<Stun>& fields) {
    fields.Inherit<OnHitEffect>();
    fields.Add("Chance", &Stun::Chance).AtLeast(0);
    fields.Add("Duration", &Stun::Duration).Above(0.0f);
    fields.Add("ScaleChanceWithSkillLevel", &Stun::ScaleChanceWithSkillLevel);
    fields.Add("ScaleDurationWithSkillLevel", &Stun::ScaleDurationWithSkillLevel);
}

bool Stun::Act(TroopActor& target, TroopActor& damager, int skillLevel) {
    // The roll comes last, so it is made only for a target that can be stunned at all.
    if (!IsLivingFoe(target, damager) || IsBoss(target) ||
        !Roll(static_cast<float>(_currentChance) * LevelFactor(ScaleChanceWithSkillLevel, skillLevel))) {
        return false;
    }
    const float duration = Duration * LevelFactor(ScaleDurationWithSkillLevel, skillLevel);
    target.ApplyStatusEffect(std::make_shared<StunEffect>(TroopFxType, duration, damager.Data()));
    return true;
}

void Combustion::Describe(Fields<Combustion>& fields) {
    fields.Inherit<OnHitEffect>();
    fields.Add("HeroDamagePercent", &Combustion::HeroDamagePercent).AtLeast(0.0f);
    fields.Add("areaRadius", &Combustion::areaRadius).Above(0.0f);
}

bool Combustion::Act(TroopActor& target, TroopActor& damager, int /*skillLevel*/) {
    if (!IsLivingFoe(target, damager)) {
        return false;
    }
    // The damage is fixed at the moment of the hit, so later changes to the damager's stats do not
    // alter this blast. Unlike damage over time it stays a fraction, and the skill level plays no
    // part.
    const float damage = HeroDamagePercent * static_cast<float>(damager.GetActorStats().Damage());
    target.ApplyStatusEffect(std::make_shared<CombustionEffect>(damage, areaRadius, damager.Data()));
    return true;
}

} // namespace game
