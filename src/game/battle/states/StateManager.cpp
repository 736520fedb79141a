/*
 * Runs one state at a time and finds the next by its tag. Initialize comes first, as updates do
 * nothing until then.
 */
#include "game/battle/states/StateManager.h"

#include "engine/assets/Fields.h"

using namespace engine;

namespace game {

void StateManager::Describe(Fields<StateManager>& fields) {
    fields.Add("defaultState", &StateManager::defaultState);
    fields.Add("states", &StateManager::states).NotEmpty();
}

void StateManager::Initialize() {
    // Every state is readied before the first is entered, since Enter may already ask for a
    // switch.
    for (const Ref<StateBase>& state : states) {
        state->Init(*this);
    }
    SwitchState(defaultState);
    _isInitialized = true;
}

void StateManager::SwitchState(ActorState actorState) {
    if (_currentState) {
        if (_currentState->GetActorState() == actorState) {
            return;
        }
        _currentState->Exit();
    }
    if (const auto next = std::ranges::find(states, actorState, &StateBase::GetActorState); next != states.end()) {
        // Set before Enter, so a switch made inside Enter exits the right state.
        _currentState = *next;
        _currentState->Enter();
    }
}

void StateManager::OnUpdate(float deltaTime) {
    if (_isInitialized && _currentState) {
        // If the state switches during this call, the rest of its update still runs.
        _currentState->OnUpdate(deltaTime);
    }
}

} // namespace game
