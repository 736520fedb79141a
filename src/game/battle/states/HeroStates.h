#pragma once

#include "game/battle/states/StateBase.h"

namespace game {

/// Waits for the first creep to come into range.
class HeroIdleState final : public IdleState {
public:
    void OnUpdate(float deltaTime) override;
};

/// Where a hero spends the rest of the battle. `_attackDelay` counts down to the next attack, and waits at its end
/// while nobody is in range.
class HeroAttackState final : public AttackState {
public:
    void Enter() override;
    void OnUpdate(float deltaTime) override;

    /// Fires the volley.
    void AttackListner() override;

private:
    void StartCountdown();
};

} // namespace game
