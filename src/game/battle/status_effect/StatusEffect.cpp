/*
 * Runs the life of an effect on one troop: Apply sets the target and starts the clock, updates
 * count it, and OnEnd undoes the effect and detaches it.
 */
#include "game/battle/status_effect/StatusEffect.h"

#include "game/battle/actors/EnemyActor.h"

using namespace engine;

namespace game {

void StatusEffect::Apply(TroopActor& enemy) {
    _target = enemy;
    _elapsed = 0.0f;
    OnStart();
}

void StatusEffect::OnEnd() {
    if (_target) {
        Undo();
        // The troop's list may be the last to hold this effect.
        std::exchange(_target, {})->RemoveEffect(*this);
    }
}

void StatusEffect::OnUpdate(float deltaTime) {
    _elapsed += deltaTime;
    if (_duration <= _elapsed) {
        // Must stay the last step, as the effect may be destroyed by it.
        OnEnd();
    }
}

void StatusEffect::Renew(float duration) {
    // With 3 of 5 seconds left, renewing for 4 gives 4, and renewing for 2 keeps 3.
    _duration = std::max(_duration - _elapsed, duration);
    _elapsed = 0.0f;
    if (_target) {
        OnStart();
    }
}

bool StatusEffect::TargetIsCreep() const {
    return bool(_target.As<EnemyActor>());
}

void StatusEffect::MultiplySpeeds(float multiplier) {
    for (const BuffableStatType speed : {BuffableStatType::MoveSpeed, BuffableStatType::AttackSpeed}) {
        _target->AddStatBuff(speed, _sourceActorData, multiplier, /*isStackable=*/false);
    }
}

void StatusEffect::RestoreSpeeds() {
    for (const BuffableStatType speed : {BuffableStatType::MoveSpeed, BuffableStatType::AttackSpeed}) {
        _target->RemoveStatBuff(speed, _sourceActorData);
    }
}

} // namespace game
