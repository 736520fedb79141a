#pragma once

#include "game/battle/states/StateBase.h"

// A creep's way from its hole to the castle: `GetOutOfHoleState`, then these.

namespace game {

/// Walks to the creep's `MoveTarget`. The castle normally comes into range on the way.
class MoveState final : public StateBase {
public:
    void Enter() override;
    void OnUpdate(float deltaTime) override;
    void Exit() override {}
};

/// Closes in on the castle until it is within attack range along z.
class ChaseState final : public StateBase {
public:
    void Enter() override;
    void OnUpdate(float deltaTime) override;
    void Exit() override {}
};

/// Stands and strikes, the first time at once. `_attackDelay` is the game time of the next blow.
class EnemyAttackState final : public AttackState {
public:
    void Init(StateManager& stateManager) override;
    void Enter() override;
    void OnUpdate(float deltaTime) override;
    void AttackListner() override;

private:
    float _lastAttackTime = 0.0f;
};

/// Stands until the creep finds a target.
class EnemyIdleState final : public IdleState {
public:
    void Enter() override;
};

} // namespace game
