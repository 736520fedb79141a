#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/frame/fsm/State.h"

namespace game::fsm {

/// Switches, every frame, to the most important of its states that is willing to be entered. Its states are those on
/// and below its object when it is created, and it needs at least one.
class StateMachine final : public engine::Component {
public:
    /// It starts switched off. Switching enters and exits nothing.
    bool Enabled = false;

    /// Back to the least important state, without exiting or entering; then resets every state.
    void Reset();

    /// Does nothing while it is switched off.
    void SetState(engine::Ref<State> newState);

    engine::Ref<State> CurrentState() const { return _currentState; }

private:
    void OnCreate() override { InitializeStates(); }
    void OnFrame(float deltaTime) override;
    void OnFixedStep(float fixedDeltaTime) override;

    void InitializeStates();
    void CheckForNewState();

    std::vector<engine::Ref<State>> _states; ///< By rising priority.
    engine::Ref<State> _currentState;
};

} // namespace game::fsm
