/*
 * Puts temporary changes on a battle unit: stat buffs, damage over time, slow-downs, stuns and a
 * blast on death. OnStart applies the change to _target and Undo takes it back, so the two must
 * stay mirror images, down to the conditions they test. A second effect is merged in two steps:
 * CanImprove tells whether the running effect can take it in, then Improve does so. Reset restarts
 * the clock of a running effect instead.
 */
#include "game/battle/status_effect/StatusEffects.h"

#include "game/battle/actors/EnemyActor.h"
#include "game/battle/skill/OnHitEffect.h"

using namespace engine;

namespace game {
namespace {

/// The least time between two ticks of damage.
constexpr float kTickInterval = 0.33f;

/// Not 0, since the time between attacks is one over the attack speed.
constexpr float kStunnedSpeed = 0.0001f;

} // namespace

BuffEffect::BuffEffect(const OnHitEffect& onHitEffect, BuffableStatType statType, float duration, float statMultiplier,
                       const ActorData* source, bool isStackable)
    : StatusEffect(duration, source),
      _shownFx(onHitEffect.TroopFxType),
      _statType(statType),
      _statMultiplier(statMultiplier),
      _isStackable(isStackable) {}

bool BuffEffect::CanImprove(const StatusEffect& effect) const {
    return dynamic_cast<const BuffEffect*>(&effect) != nullptr;
}

void BuffEffect::Improve(const StatusEffect& effect) {
    _statMultiplier = std::max(_statMultiplier, dynamic_cast<const BuffEffect&>(effect)._statMultiplier);
    Renew(effect.Duration());
}

void BuffEffect::OnStart() {
    _target->AddStatBuff(_statType, _sourceActorData, _statMultiplier, _isStackable);
    _target->ActivateFx(_shownFx, true);
}

// The buff is found again by stat and source alone, so neither may change between OnStart and
// here.
void BuffEffect::Undo() {
    _target->ActivateFx(_shownFx, false);
    _target->RemoveStatBuff(_statType, _sourceActorData);
}

DamageOverTimeEffect::DamageOverTimeEffect(const OnHitEffect& onHitEffect, float duration, int damagePerSecond,
                                           TroopFxType troopFxType, const ActorData* source)
    : StatusEffect(duration, source),
      _shownFx(onHitEffect.TroopFxType),
      _troopFxType(troopFxType),
      _damagePerSecond(damagePerSecond) {}

// Leaves _currentInterval as it is, so the time already gathered towards the next tick is not
// lost.
void DamageOverTimeEffect::Reset(float duration, int damagePerSecond) {
    _duration = duration;
    _damagePerSecond = damagePerSecond;
    _elapsed = 0.0f;
}

void DamageOverTimeEffect::OnUpdate(float deltaTime) {
    _currentInterval += deltaTime;
    // One update deals one tick at most, however long the frame.
    if (_target && _currentInterval >= kTickInterval) {
        Tick(_currentInterval);
        _currentInterval -= kTickInterval;
    }
    StatusEffect::OnUpdate(deltaTime);
}

bool DamageOverTimeEffect::CanImprove(const StatusEffect& effect) const {
    const auto* other = dynamic_cast<const DamageOverTimeEffect*>(&effect);
    // The strengths must be equal because Improve only adds time: 10 a second does not take in 12
    // a second, which would lose its extra damage.
    return other != nullptr && other->_damagePerSecond == _damagePerSecond;
}

// Only the effect's look is kept for creeps. The ticks hurt a hero as well.
void DamageOverTimeEffect::OnStart() {
    if (TargetIsCreep()) {
        _target->ActivateFx(_shownFx, true);
    }
}

void DamageOverTimeEffect::Undo() {
    if (TargetIsCreep()) {
        _target->ActivateFx(_shownFx, false);
    }
}

void DamageOverTimeEffect::Tick(float seconds) {
    // The armour is added back because the target takes it off every hit.
    const int armor = _target->GetActorStats().Armor();
    // With 30 damage a second, 6 armour and 0.4 seconds: 0.4 * 24 is 9.6, rounded down to 9, and 6
    // is added to make 15. The target takes its 6 off again and loses 9.
    const int damage = FloorToInt(seconds * static_cast<float>(_damagePerSecond - armor)) + armor;
    _target->ApplyDamage(DamageData(damage, 0.0f, _target->GetTransform().Position(), _target));
}

FreezeEffect::FreezeEffect(const OnHitEffect& onHitEffect, float duration, float creepSlowDownPercent,
                           float heroSlowDownPercent, const ActorData* source)
    : StatusEffect(duration, source),
      _shownFx(onHitEffect.TroopFxType),
      _creepSlowDownPercent(creepSlowDownPercent),
      _heroSlowDownPercent(heroSlowDownPercent) {}

bool FreezeEffect::CanImprove(const StatusEffect& effect) const {
    return dynamic_cast<const FreezeEffect*>(&effect) != nullptr;
}

void FreezeEffect::Improve(const StatusEffect& effect) {
    const auto& other = dynamic_cast<const FreezeEffect&>(effect);
    _creepSlowDownPercent = std::max(_creepSlowDownPercent, other._creepSlowDownPercent);
    _heroSlowDownPercent = std::max(_heroSlowDownPercent, other._heroSlowDownPercent);
    Renew(other.Duration());
}

void FreezeEffect::OnStart() {
    // The slow-downs are fractions of 1, not of 100: 0.3 leaves 0.7 of the speed.
    MultiplySpeeds(1.0f - (TargetIsCreep() ? _creepSlowDownPercent : _heroSlowDownPercent));
    _target->ActivateFx(_shownFx, true);
}

void FreezeEffect::Undo() {
    _target->ActivateFx(_shownFx, false);
    RestoreSpeeds();
}

StunEffect::StunEffect(TroopFxType troopFxType, float duration, const ActorData* source)
    : StatusEffect(duration, source), _troopFxType(troopFxType) {}

void StunEffect::Reset(float duration) {
    _duration = duration;
    _elapsed = 0.0f;
}

bool StunEffect::CanImprove(const StatusEffect& effect) const {
    return dynamic_cast<const StunEffect*>(&effect) != nullptr;
}

void StunEffect::OnStart() {
    if (TargetIsCreep()) {
        _target->ActivateFx(_troopFxType, true);
        MultiplySpeeds(kStunnedSpeed);
    }
}

// Has the same test as OnStart. Without it, a hero would have speeds restored that this stun never
// changed.
void StunEffect::Undo() {
    if (TargetIsCreep()) {
        _target->ActivateFx(_troopFxType, false);
        RestoreSpeeds();
    }
}

// The duration of 0 does not end the effect, since its OnUpdate is empty and runs no clock.
CombustionEffect::CombustionEffect(float damageAmount, float areaRadius, const ActorData* source)
    : StatusEffect(0.0f, source), _damageAmount(damageAmount), _areaRadius(areaRadius) {}

void CombustionEffect::OnStart() {
    _target->OnDeath.Add(this, &CombustionEffect::OnTargetDied);
}

void CombustionEffect::Undo() {
    _target->OnDeath.Remove(this, &CombustionEffect::OnTargetDied);
}

void CombustionEffect::OnTargetDied(IDamageReceiver& receiver) {
    // Unsubscribes before the blast, so that nothing the explosion sets off can come back here
    // through the same subscription.
    Undo();
    if (auto* creep = dynamic_cast<EnemyActor*>(&receiver)) {
        // The radius goes first here, while the constructor takes the damage first.
        creep->Explode(_areaRadius, _damageAmount);
    }
}

} // namespace game
