#pragma once

#include "engine/scene/Component.h"

namespace engine {
class NavigationAgent;
}

namespace game {

class EnemyActor;

/// Steers a creep's navigation agent to wherever the creep's state wants it.
class AIMovement final : public engine::Component {
public:
    static void Describe(engine::Fields<AIMovement>& fields);

    void Init(float movementSpeed);

    void StartMoving();
    void StopMoving();

    /// Switches the agent on. A chase leads straight along z to the castle, a walk to the creep's `MoveTarget`.
    void RecalculatePath();

    /// The speed last given, also while paused.
    float Speed() const { return _speed; }
    void SetMoveSpeed(float moveSpeed);

    /// Takes the speed from the creep's stats, unless it is dead.
    void ReassignMovementSpeed();

    void PauseAgent();
    void UnpauseAgent();

private:
    bool allowRotation = true;
    engine::Ref<engine::NavigationAgent> navmeshAgent;
    engine::Ref<EnemyActor> _actor;

    float _speed = 0.0f;
};

} // namespace game
