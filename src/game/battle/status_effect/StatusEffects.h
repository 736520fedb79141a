#pragma once

#include "game/battle/actors/ActorStats.h"
#include "game/battle/actors/TroopFx.h"
#include "game/battle/status_effect/StatusEffect.h"

namespace game {

class IDamageReceiver;
class OnHitEffect;

/// A stat buff with an end. It takes in any other, whatever that one's stat: the longer time and the higher multiplier
/// hold.
class BuffEffect final : public StatusEffect {
public:
    BuffEffect(const OnHitEffect& onHitEffect, BuffableStatType statType, float duration, float statMultiplier,
               const ActorData* source, bool isStackable);

    bool CanImprove(const StatusEffect& effect) const override;
    void Improve(const StatusEffect& effect) override;

private:
    void OnStart() override;
    void Undo() override;

    TroopFxType _shownFx;
    BuffableStatType _statType;
    float _statMultiplier;
    bool _isStackable;
};

/// Hurts about three times a second. Armour is taken off each second's damage, not off each tick's. Another of the
/// same strength adds its time to this one.
class DamageOverTimeEffect final : public StatusEffect {
public:
    DamageOverTimeEffect(const OnHitEffect& onHitEffect, float duration, int damagePerSecond, TroopFxType troopFxType,
                         const ActorData* source);

    TroopFxType GetTroopFxType() const { return _troopFxType; }
    int DamagePerSecond() const { return _damagePerSecond; }

    void Reset(float duration, int damagePerSecond);
    void ExtendDuration(float extra) { _duration += extra; }

    void OnUpdate(float deltaTime) override;
    bool CanImprove(const StatusEffect& effect) const override;
    void Improve(const StatusEffect& effect) override { ExtendDuration(effect.Duration()); }

private:
    void OnStart() override;
    void Undo() override;

    void Tick(float seconds);

    TroopFxType _shownFx;
    TroopFxType _troopFxType;
    int _damagePerSecond;
    float _currentInterval = 0.0f;
};

/// Takes a fraction off the speed of walking and attacking. Of two, the longer time and the stronger slow-downs hold.
class FreezeEffect final : public StatusEffect {
public:
    FreezeEffect(const OnHitEffect& onHitEffect, float duration, float creepSlowDownPercent, float heroSlowDownPercent,
                 const ActorData* source);

    bool CanImprove(const StatusEffect& effect) const override;
    void Improve(const StatusEffect& effect) override;

private:
    void OnStart() override;
    void Undo() override;

    TroopFxType _shownFx;
    float _creepSlowDownPercent;
    float _heroSlowDownPercent;
};

/// Holds a creep still, and does nothing to a hero. Another adds its time to this one.
class StunEffect final : public StatusEffect {
public:
    StunEffect(TroopFxType troopFxType, float duration, const ActorData* source);

    void Reset(float duration);
    void ExtendDuration(float extra) { _duration += extra; }

    bool CanImprove(const StatusEffect& effect) const override;
    void Improve(const StatusEffect& effect) override { ExtendDuration(effect.Duration()); }

private:
    void OnStart() override;
    void Undo() override;

    TroopFxType _troopFxType;
};

/// Makes a creep explode when it dies. It has no time limit, and each one is a blast of its own.
class CombustionEffect final : public StatusEffect {
public:
    CombustionEffect(float damageAmount, float areaRadius, const ActorData* source);

    void OnUpdate(float /*deltaTime*/) override {}

private:
    void OnStart() override;
    void Undo() override;

    void OnTargetDied(IDamageReceiver& receiver);

    float _damageAmount;
    float _areaRadius;
};

} // namespace game
