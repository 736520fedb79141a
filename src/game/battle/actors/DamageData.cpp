/*
 * Works out what a hit is worth at the moment it is asked. Damage and radius depend on the count
 * of hits dealt so far, so they must be read before RegisterDealtDamage to get the first-hit
 * values.
 */
#include "game/battle/actors/DamageData.h"

#include "engine/core/Random.h"

using namespace engine;

namespace game {

DamageData::DamageData(int weaponStatsDamage, float affectRadius, Vec3 targetPosition, Ref<IDamageReceiver> damagerVal,
                       int criticalChance, float firstHitDamageMultiplier, float firstHitAffectRadiusMultiplier)
    : _damageValue(weaponStatsDamage),
      _firstHitDamageMultiplier(firstHitDamageMultiplier),
      _affectRadius(affectRadius),
      _firstHitAffectRadiusMultiplier(firstHitAffectRadiusMultiplier),
      _targetPoint(targetPosition),
      _damager(damagerVal),
      _criticalChance(criticalChance) {}

int DamageData::DamageValue() const {
    // A damage of 25 with a multiplier of 1.5 gives 37.5, rounded to 38, and plain 25 from the
    // second hit on.
    return IsFirstHit() ? RoundHalfToEven(static_cast<float>(_damageValue) * _firstHitDamageMultiplier) : _damageValue;
}

float DamageData::AffectRadius() const {
    return IsFirstHit() ? _affectRadius * _firstHitAffectRadiusMultiplier : _affectRadius;
}

bool DamageData::IsCritical() const {
    return Random().Range(1, 101) < _criticalChance;
}

} // namespace game
