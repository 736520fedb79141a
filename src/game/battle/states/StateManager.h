#pragma once

#include <vector>

#include "game/battle/states/StateBase.h"

namespace game {

/// A troop's state machine.
class StateManager final : public engine::Component {
public:
    static void Describe(engine::Fields<StateManager>& fields);

    /// Readies every state and enters the default one.
    void Initialize();

    /// The running state is not entered again. A tag that no state has leaves the exited state in place.
    void SwitchState(ActorState actorState);

    void OnUpdate(float deltaTime);

    engine::Ref<StateBase> CurrentState() const { return _currentState; }

private:
    ActorState defaultState = ActorState::IDLE;
    std::vector<engine::Ref<StateBase>> states;

    bool _isInitialized = false;
    engine::Ref<StateBase> _currentState;
};

} // namespace game
