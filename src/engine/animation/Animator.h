#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Rig.h"
#include "engine/assets/Named.h"
#include "engine/assets/Operation.h"

namespace engine {

/// Plays a controller on the parts below its object. Disabling it puts the parts at rest and makes it forget its
/// state and parameters, so a pooled object comes back as new.
class Animator final : public Component {
public:
    static void Describe(Fields<Animator>& fields);

    // These throw `std::invalid_argument` unless the controller has such a parameter of that kind.

    /// It stays set until a transition uses it.
    void SetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);

    /// Multiplies the speed of every state; 0 freezes the pose.
    float Speed() const { return speed; }
    void SetSpeed(float newSpeed) { speed = newSpeed; }

    const std::string& StateName() const { return CurrentState().name; }

    /// Whether it has come to rest, where it stays until a parameter changes: in a state that loops, or that has played
    /// to its end and has no next one, with the pose of the state before it faded out and no transition waiting to be
    /// taken. A loop counts as rest, as an idle does, however it moves.
    bool IsSettled() const;

    /// Whether it plays on while the game's time stands still.
    bool IsUnscaled() const { return unscaled; }

private:
    friend class AnimationSystem;

    using Graph = AnimatorController::Graph;
    using ParameterKind = AnimatorController::Parameter::Kind;
    using State = AnimatorController::State;
    using Transition = AnimatorController::Transition;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    std::string FindFault() const;
    const Graph& GetGraph() const { return controller->GetGraph(); }
    const State& CurrentState() const { return GetGraph().states[_state]; }
    std::vector<float>& Parameters();
    float ParameterValue(std::size_t index) const;
    void SetParameter(std::string_view name, ParameterKind kind, float value);

    void Advance();
    bool IsFading() const { return _blendLeft > 0.0f && CurrentState().blend > 0.0f; }
    const Transition* FindOpenTransition() const;
    void Enter(std::size_t state);
    void PutAtRest();
    void SamplePose();
    void ShowPose();

    // These are false once an event has disabled or destroyed the animator, after which it must be left alone.
    bool Take(const Transition& transition);
    bool Play(float seconds);
    bool RaiseEventsUpTo(float time);

    const AnimatorController* controller = nullptr;
    std::vector<Named<Operation>> events;
    float speed = 1.0f;
    bool unscaled = false;

    /// Nothing but the picture and the events depends on the pose, so the parts are moved only for those.
    bool posesOnDemand = false;

    Rig _rig;
    std::vector<float> _parameters;
    std::vector<Vec4> _pose;
    std::vector<Vec4> _fadingPose;
    std::size_t _state = 0;
    std::size_t _nextEvent = 0;
    float _time = 0.0f;
    float _blendLeft = 0.0f;
    int _timesDisabled = 0;
};

} // namespace engine
