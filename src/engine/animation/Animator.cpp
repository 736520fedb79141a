/*
 * Plays a controller's graph of states on an object: parameters open transitions, the current
 * state's clip is sampled into a pose, and a rig shows the pose on the object's parts. In each
 * frame Advance takes at most one open transition and then plays on, raising the clip's events and
 * following states that lead on by themselves. Events run operations that may disable the
 * animator, so the methods that raise them return false in that case and their callers stop at
 * once. Disabling puts state, parameters and pose back to their starting values.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/assets/Fields.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace engine {

void Animator::Describe(Fields<Animator>& fields) {
    fields.Add("controller", &Animator::controller);
    fields.Add("events", &Animator::events);
    fields.Add("speed", &Animator::speed).AtLeast(0.0f);
    fields.Add("unscaled", &Animator::unscaled);
    fields.Add("posesOnDemand", &Animator::posesOnDemand);
    fields.Shorthand("controller");
    fields.Check(&Animator::FindFault);
}

void Animator::SetTrigger(std::string_view name) {
    // A trigger is stored as a number like the other kinds; Take sets it back to 0 when it is
    // used.
    SetParameter(name, ParameterKind::Trigger, 1.0f);
}

void Animator::SetBool(std::string_view name, bool value) {
    SetParameter(name, ParameterKind::Flag, value ? 1.0f : 0.0f);
}

void Animator::SetFloat(std::string_view name, float value) {
    SetParameter(name, ParameterKind::Float, value);
}

void Animator::SetInteger(std::string_view name, int value) {
    // A float holds whole numbers exactly up to 16,777,216.
    SetParameter(name, ParameterKind::Integer, static_cast<float>(value));
}

void Animator::OnCreate() {
    // One value for each channel. Sampling writes by channel index, so the size must be set before
    // OnEnable shows the first pose.
    _pose.resize(GetGraph().channels.size());
    _rig = Rig(*controller, Object());
}

void Animator::OnEnable() {
    Animations().animators.Add(*this);
    Enter(0);
    // Enter starts a fade if the first state has a blend, but here there is no earlier state to
    // fade from.
    _blendLeft = 0.0f;
    ShowPose();
}

void Animator::OnDisable() {
    Animations().animators.Remove(*this);
    // Tells a RaiseEventsUpTo that is still running that it was interrupted. A count shows this
    // even if the animator has been enabled again in the meantime, which a flag would not.
    ++_timesDisabled;
    _state = 0;
    // An empty list stands for the controller's initial values.
    _parameters.clear();
    PutAtRest();
    _rig.Show(_pose);
}

std::string Animator::FindFault() const {
    for (const auto& event : events) {
        if (!controller->HasEvent(event.name)) {
            return fmt::format("{} has no event '{}'", controller->Path(), event.name);
        }
    }
    try {
        // Built only to find out whether the controller fits this object; the rig's constructor
        // throws if it does not.
        const Rig trial(*controller, Object());
    } catch (const std::invalid_argument& misfit) {
        return misfit.what();
    }
    return {};
}

std::vector<float>& Animator::Parameters() {
    if (_parameters.empty()) {
        for (const auto& parameter : GetGraph().parameters) {
            _parameters.push_back(parameter.initial);
        }
    }
    return _parameters;
}

void Animator::SetParameter(std::string_view name, ParameterKind kind, float value) {
    const std::optional<std::size_t> index = controller->FindParameter(name);
    // The kind has to match as well, so setting a flag by the name of a trigger throws.
    if (!index || GetGraph().parameters[*index].kind != kind) {
        throw std::invalid_argument(fmt::format("{} has no {} '{}'", controller->Path(), EnumName(kind), name));
    }
    Parameters()[*index] = value;
}

void Animator::Advance() {
    const Transition* transition = FindOpenTransition();
    if (transition != nullptr && !Take(*transition)) {
        return;
    }
    // A negative speed counts as 0, so that a clip does not run backwards.
    const float seconds = Time().DeltaTime(unscaled ? TimeBase::Unscaled : TimeBase::Scaled) * std::max(speed, 0.0f);
    // Animators that pose on demand play on all the same, so their events and transitions keep
    // their times; only the showing is put off.
    if (Play(seconds) && !posesOnDemand) {
        ShowPose();
    }
}

bool Animator::IsSettled() const {
    const State& state = CurrentState();
    // A looping clip counts as settled although it still moves. Any other must have reached its
    // end and have no next state.
    const bool stays = state.clip.loops || (!state.next && _time >= state.clip.length);
    return stays && !IsFading() && FindOpenTransition() == nullptr;
}

float Animator::ParameterValue(std::size_t index) const {
    return _parameters.empty() ? GetGraph().parameters[index].initial : _parameters[index];
}

const Animator::Transition* Animator::FindOpenTransition() const {
    const auto holds = [this](const auto& condition) {
        return condition.HoldsFor(ParameterValue(condition.parameter));
    };
    // The first open transition in the graph's order wins. An empty `from` leaves any state. One
    // that leads back to the current state needs a trigger, since a flag that stays set would
    // restart the clip in every frame.
    for (const Transition& transition : GetGraph().transitions) {
        const bool leavesHere = transition.from.empty() || std::ranges::count(transition.from, _state) > 0;
        if (leavesHere && (transition.to != _state || transition.usesTrigger) &&
            std::ranges::all_of(transition.conditions, holds)) {
            return &transition;
        }
    }
    return nullptr;
}

bool Animator::Take(const Transition& transition) {
    for (const auto& condition : transition.conditions) {
        if (GetGraph().parameters[condition.parameter].kind == ParameterKind::Trigger) {
            Parameters()[condition.parameter] = 0.0f;
        }
    }
    // However fast the triggers come, each is owed its events: a hero who attacks faster than he winds up still shoots.
    const AnimationClip& clip = CurrentState().clip;
    // Only a state that restarts itself pays out its remaining events early. Leaving for another
    // state drops them.
    if (transition.to == _state && !clip.loops && !RaiseEventsUpTo(clip.length)) {
        return false;
    }
    Enter(transition.to);
    return true;
}

void Animator::Enter(std::size_t state) {
    // These animators do not sample in every step, so the pose is brought up to date before the
    // fade starts from it.
    if (posesOnDemand) {
        SamplePose();
    }
    _state = state;
    const State& entered = CurrentState();
    _fadingPose = _pose;
    _blendLeft = entered.blend;
    // A random start keeps objects that enter the state together from moving in unison.
    _time = entered.staggers ? Animations().random.Range(0.0f, entered.clip.length) : 0.0f;
    const auto& clipEvents = entered.clip.events;
    // Skips the events before the starting time but not one exactly at it: with events at 0.2 and
    // 0.4 and a start at 0.4, the index is 1.
    _nextEvent = std::ranges::lower_bound(clipEvents, _time, {}, &AnimationEvent::time) - clipEvents.begin();
}

bool Animator::Play(float seconds) {
    while (seconds > 0.0f) {
        const State& state = CurrentState();
        const float rate = state.speedParameter ? Parameters()[*state.speedParameter] : state.speed;
        const float reached = _time + seconds * std::max(rate, 0.0f);
        const float time = std::min(reached, state.clip.length);
        _blendLeft -= seconds;
        if (!RaiseEventsUpTo(time)) {
            return false;
        }
        // Set after the events, because each one that has an operation moves `_time` to its own
        // moment.
        _time = time;
        if (reached <= state.clip.length || (!state.clip.loops && !state.next)) {
            break;
        }

        // Turns what is left beyond the end back into seconds. At 0.8 in a clip of length 1, with
        // rate 2 and 0.5 seconds to play, `reached` is 1.8 and 0.4 seconds remain. The rate is
        // above 0 here, or the end could not have been passed.
        seconds = (reached - state.clip.length) / rate;
        // The whole of `seconds` was taken off the fade above, so the unused part is given back
        // before the next round takes it again.
        _blendLeft += seconds;
        if (state.clip.loops) {
            _time = 0.0f;
            _nextEvent = 0;
        } else {
            Enter(*state.next);
        }
    }
    return true;
}

bool Animator::RaiseEventsUpTo(float time) {
    const int timesDisabled = _timesDisabled;
    const auto& clipEvents = CurrentState().clip.events;
    while (_nextEvent < clipEvents.size() && clipEvents[_nextEvent].time <= time) {
        // Moved on before the operation runs, since that may restart the animator and reset the
        // index; adding one afterwards could skip an event.
        const AnimationEvent& event = clipEvents[_nextEvent++];
        const auto bound = std::ranges::find(events, event.name, &Named<Operation>::name);
        if (bound != events.end()) {
            // A shot must leave from where the muzzle is at that moment, whatever the frame rate.
            _time = event.time;
            ShowPose();
            RunGuarded("An animation event", bound->value);
        }
        if (_timesDisabled != timesDisabled) {
            return false;
        }
    }
    return true;
}

void Animator::PutAtRest() {
    std::ranges::transform(GetGraph().channels, _pose.begin(), &AnimationChannel::rest);
}

void Animator::SamplePose() {
    const State& state = CurrentState();
    // The clip writes only the channels that it has tracks for. Without this, the others would
    // keep values from an earlier state.
    PutAtRest();
    state.clip.Sample(_time, _pose);
    if (IsFading()) {
        // The weight of the old pose, from 1 down to 0. With a blend of 0.2 and 0.05 left, the
        // ratio is 0.25 and the eased weight 0.125.
        const float fading = Evaluate(Ease::InOutQuad, _blendLeft / state.blend);
        for (std::size_t i = 0; i < _pose.size(); ++i) {
            if (!GetGraph().channels[i].IsStepped()) {
                _pose[i] = Lerp(_pose[i], _fadingPose[i], fading);
            }
        }
    }
}

void Animator::ShowPose() {
    SamplePose();
    _rig.Show(_pose);
}

} // namespace engine
