#pragma once

#include "engine/scene/Component.h"

namespace game::fsm {

/// One of the things that a `StateMachine` on or above its object may be doing.
class State : public engine::Component {
public:
    static void Describe(engine::Fields<State>& fields);

    /// Higher wins.
    int Priority() const { return _priority; }

    virtual bool CanEnter() { return true; }
    virtual bool CanExit() { return true; }
    virtual void Enter() {}
    virtual void OnUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void Exit() {}
    virtual void Reset() {}

private:
    int _priority = 1;
};

class ChaseTargetState final : public State {};
class DefaultAttackState final : public State {};
class IdleState final : public State {};
class PathFollowingState final : public State {};

} // namespace game::fsm
