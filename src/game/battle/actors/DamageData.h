#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/battle/actors/IDamageReceiver.h"

namespace game {

/// One hit on its way from the attacker to the receiver. The projectiles of one shot share it, and only the first hit
/// dealt with it is scaled by the first-hit multipliers.
class DamageData {
public:
    DamageData(int weaponStatsDamage, float affectRadius, engine::Vec3 targetPosition,
               engine::Ref<IDamageReceiver> damagerVal, int criticalChance = 0, float firstHitDamageMultiplier = 1.0f,
               float firstHitAffectRadiusMultiplier = 1.0f);

    int DamageValue() const;
    float AffectRadius() const;
    float FirstHitAffectRadiusMultiplier() const { return _firstHitAffectRadiusMultiplier; }
    engine::Ref<IDamageReceiver> Damager() const { return _damager; }

    /// Where an area hit bursts. It starts out as the attacker's position.
    engine::Vec3 TargetPoint() const { return _targetPoint; }
    void SetTargetPoint(engine::Vec3 point) { _targetPoint = point; }

    /// Rolls anew at every call. A chance of 1 never succeeds, and one of 100 fails once in a hundred.
    bool IsCritical() const;

    bool IsFirstHit() const { return _dealtDamageCount == 0; }
    int DealtDamageCount() const { return _dealtDamageCount; }
    void RegisterDealtDamage() { ++_dealtDamageCount; }

private:
    int _dealtDamageCount = 0;
    int _damageValue;
    float _firstHitDamageMultiplier;
    float _affectRadius;
    float _firstHitAffectRadiusMultiplier;
    engine::Vec3 _targetPoint;
    engine::Ref<IDamageReceiver> _damager;
    int _criticalChance;
};

} // namespace game
