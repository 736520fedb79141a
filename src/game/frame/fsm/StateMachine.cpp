/*
 * Keeps one current state and drives it from the frame and fixed-step callbacks. An enabled frame
 * first picks the state and then updates it, so a state entered in a frame is also updated in that
 * frame. Choice and fallback both rely on the order sorted at creation.
 */
#include "game/frame/fsm/StateMachine.h"

#include "engine/assets/Fields.h"

using namespace engine;

namespace game::fsm {

void State::Describe(Fields<State>& fields) {
    fields.Add("priority", &State::_priority);
}

void StateMachine::Reset() {
    _currentState = _states.at(0);
    for (const Ref<State>& state : _states) {
        if (state) {
            state->Reset();
        }
    }
}

void StateMachine::SetState(Ref<State> newState) {
    if (!newState || newState == _currentState || !Enabled) {
        return;
    }
    if (_currentState) {
        _currentState->Exit();
    }
    _currentState = newState;
    newState->Enter();
}

void StateMachine::OnFrame(float /*deltaTime*/) {
    if (Enabled) {
        CheckForNewState();
        if (_currentState) {
            _currentState->OnUpdate();
        }
    }
}

void StateMachine::OnFixedStep(float /*fixedDeltaTime*/) {
    if (Enabled && _currentState) {
        _currentState->OnFixedUpdate();
    }
}

void StateMachine::InitializeStates() {
    _states = Object().GetComponentsInChildren<State>();
    // Equal priorities keep the order in which the components were found. Without any state,
    // `at(0)` throws.
    std::ranges::stable_sort(_states, {}, &State::Priority);
    _currentState = _states.at(0);
}

void StateMachine::CheckForNewState() {
    if (!_currentState || _currentState->CanExit()) {
        SetState(_states.at(0));
    }
    // Because of `>=` and the rising order, the last willing state wins, even among equals. From
    // priority 1, willing states of 2 and 3 are entered in turn within one call.
    for (const Ref<State>& state : _states) {
        if (state && (!_currentState || state->Priority() >= _currentState->Priority()) && state->CanEnter()) {
            SetState(state);
        }
    }
}

} // namespace game::fsm
