/*
 * Turns a controller's data into one graph of parameters, states and transitions that refer to
 * each other by index. `Describe` ties each field to a reader, and the readers build on each
 * other: states look up parameters, and transitions look up both. Names are resolved while
 * reading, so what plays the graph compares numbers and not text. Tracks and events are left to a
 * `TrackReader`, which adds to channel and sprite lists shared by all the states. Existing entries
 * keep their index, because the readers append or replace in place and do not remove.
 */
#include "engine/animation/AnimatorController.h"

#include <iterator>
#include <sstream>

#include "engine/animation/TrackReader.h"
#include "engine/assets/Fields.h"

namespace engine {
namespace {

using ParameterKind = AnimatorController::Parameter::Kind;
using Test = AnimatorController::Condition::Test;

/// A state as a file has it. What refers to other things is read once they are known.
struct WrittenState {
    static void Describe(Fields<WrittenState>& fields) {
        fields.Add("length", &WrittenState::length).AtLeast(0.01f);
        fields.Add("loop", &WrittenState::loop);
        fields.Add("stagger", &WrittenState::stagger);
        fields.Add("blend", &WrittenState::blend).AtLeast(0.0f);
        fields.Add("ease", &WrittenState::ease);
        fields.Add("speed", &WrittenState::speed);
        fields.Add("next", &WrittenState::next);
        fields.Add("tracks", &WrittenState::tracks);
        fields.Add("events", &WrittenState::events);
        // A loop has no end after which a next state could follow, and a random starting point
        // makes sense only in a clip that goes round.
        fields.Check([](const WrittenState& state) {
            if (state.loop && !state.next.IsNull()) {
                return "a loop has no 'next'";
            }
            return state.stagger && !state.loop ? "only a loop can stagger" : "";
        });
    }

    float length = 1.0f;
    bool loop = false;
    bool stagger = false;
    // Taken from `State`, so that the two defaults cannot drift apart.
    float blend = AnimatorController::State().blend;
    Ease ease = Ease::InOutSine;
    // Either the name of a parameter or a number, so it stays raw until the parameters can be
    // searched.
    DataNode speed;
    DataNode next;
    // These stay raw because reading a key or an event needs the clip's length, and a key also
    // whether it loops.
    std::vector<Named<DataNode>> tracks;
    std::vector<Named<DataNode>> events;
};

struct WrittenTransition {
    static void Describe(Fields<WrittenTransition>& fields) {
        fields.Add("from", &WrittenTransition::from);
        fields.Add("to", &WrittenTransition::to).Required();
        fields.Add("when", &WrittenTransition::when).NotEmpty();
    }

    DataNode from;
    DataNode to;
    std::string when;
};

// Gives the place of the first item of that name, or nothing if there is none.
template <class Item>
std::optional<std::size_t> IndexOf(const std::vector<Item>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &Item::name);
    return found != items.end() ? std::optional<std::size_t>(found - items.begin()) : std::nullopt;
}

/// "Roll and Slot = 1" gives {{"Roll"}, {"Slot", "=", "1"}}.
std::vector<std::vector<std::string>> SplitClauses(const std::string& text) {
    // There is one clause from the start, so a text without words gives an empty clause, and so
    // does an "and" with nothing after it. `ParseCondition` accepts neither.
    std::vector<std::vector<std::string>> clauses(1);
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        if (word == "and") {
            clauses.emplace_back();
        } else {
            clauses.back().push_back(word);
        }
    }
    return clauses;
}

} // namespace

bool AnimatorController::Condition::HoldsFor(float value) const {
    // The comparisons are exact. That suits flags and integers, which are small whole numbers held
    // as floats; a parameter that varies smoothly is better tested with Less or Greater.
    switch (test) {
        case Test::Equal: return value == operand;
        case Test::Unequal: return value != operand;
        case Test::Less: return value < operand;
        case Test::Greater: return value > operand;
    }
    return false;
}

// The kind is a template argument so that each kind gives a reader of the same signature, which
// `Describe` can register by its address.
template <AnimatorController::Parameter::Kind kKind>
void AnimatorController::ReadParameters(const DataNode& node, const ReadContext& context) {
    const auto add = [&](const std::string& name, float initial) {
        // This also finds the parameters copied from a base, so an extending controller cannot
        // declare one of them again, not even to change its initial value.
        if (FindParameter(name)) {
            context.Fail(node, fmt::format("there is already a parameter '{}'", name));
        }
        _graph.parameters.push_back({name, kKind, initial});
    };
    if constexpr (kKind == ParameterKind::Trigger || kKind == ParameterKind::Flag) {
        // Triggers and flags are a plain list of names and begin at 0, which counts as off.
        // Numbers come with an initial value each.
        for (const std::string& name : ReadValue<std::vector<std::string>>(node, context)) {
            add(name, 0.0f);
        }
    } else {
        using Number = std::conditional_t<kKind == ParameterKind::Float, float, int>;
        for (const auto& [name, initial] : ReadValue<std::vector<Named<Number>>>(node, context)) {
            add(name, static_cast<float>(initial));
        }
    }
}

// 'extends' replaces the whole graph, so it has to be read before anything else is added;
// parameters must precede states, and states must precede transitions.
void AnimatorController::Describe(Fields<AnimatorController>& fields) {
    fields.AddReader("extends", &AnimatorController::ReadBase);
    fields.AddReader("optional", &AnimatorController::ReadOptionalParts);
    fields.AddReader("triggers", &AnimatorController::ReadParameters<ParameterKind::Trigger>);
    fields.AddReader("flags", &AnimatorController::ReadParameters<ParameterKind::Flag>);
    fields.AddReader("floats", &AnimatorController::ReadParameters<ParameterKind::Float>);
    fields.AddReader("integers", &AnimatorController::ReadParameters<ParameterKind::Integer>);
    fields.AddReader("states", &AnimatorController::ReadStates);
    fields.AddReader("transitions", &AnimatorController::ReadTransitions);
    // States copied from a base count too, so a controller that only extends another needs none of
    // its own.
    fields.Check([](const AnimatorController& self) { return self._graph.states.empty() ? "has no states" : ""; });
}

std::optional<std::size_t> AnimatorController::FindParameter(std::string_view name) const {
    return IndexOf(_graph.parameters, name);
}

bool AnimatorController::HasEvent(std::string_view name) const {
    return std::ranges::any_of(_graph.states,
                               [&](const State& state) { return IndexOf(state.clip.events, name).has_value(); });
}

void AnimatorController::ReadBase(const DataNode& node, const ReadContext& context) {
    // A full copy, so later additions leave the base as it is, and the indices inside the copied
    // states and transitions still fit.
    _graph = ReadValue<const AnimatorController*>(node, context)->_graph;
    // The check in `Describe` demands a state of each controller, so an empty graph here means one
    // that is still being read, as when it names itself.
    if (_graph.states.empty()) {
        context.Fail(node, "a controller cannot extend itself");
    }
}

void AnimatorController::ReadOptionalParts(const DataNode& node, const ReadContext& context) {
    std::ranges::move(ReadValue<std::vector<std::string>>(node, context), std::back_inserter(_graph.optionalParts));
}

void AnimatorController::ReadStates(const DataNode& node, const ReadContext& context) {
    if (!node.IsMap()) {
        context.Expected(node, "a map of states");
    }
    // A state may name one further down as its next.
    for (const DataNode& entry : node.items) {
        // A name that the base has already keeps its index, so the base's transitions lead to the
        // new version. If the base has Idle and Walk, and this map has Walk and Jump, Walk stays
        // at 1 and Jump becomes 2. Idle stays first, where an animator begins.
        if (!IndexOf(_graph.states, entry.key)) {
            _graph.states.push_back({.name = entry.key});
        }
    }
    for (const DataNode& entry : node.items) {
        // The state is replaced as a whole: nothing of the base's version, such as its tracks or
        // its next state, is carried over.
        _graph.states[*IndexOf(_graph.states, entry.key)] = ReadState(entry, context);
    }
}

AnimatorController::State AnimatorController::ReadState(const DataNode& node, const ReadContext& context) {
    // A name with nothing after it is a valid state: one second long, without tracks or events.
    const auto written = node.IsNull() ? WrittenState() : ReadValue<WrittenState>(node, context);
    State state{
        .name = node.key,
        .clip = {.length = written.length, .loops = written.loop},
        .blend = written.blend,
        .speedParameter = FindParameter(written.speed.text),
        .staggers = written.stagger,
    };
    // A parameter's name is tried first, and only other text has to be a number. With a parameter,
    // `speed` keeps its default of 1.
    if (!written.speed.IsNull() && !state.speedParameter) {
        state.speed = ReadValue<float>(written.speed, context);
    }
    if (!written.next.IsNull()) {
        state.next = ReadStateName(written.next, context);
    }

    // The reader refers to `state.clip`, whose length and looping must be set by now, since the
    // times of keys are checked against them.
    const TrackReader reader{state.clip, written.ease, _graph.channels, _graph.sprites, context};
    for (const auto& track : written.tracks) {
        state.clip.tracks.push_back(reader.ReadTrack(track.value));
    }
    for (const auto& entry : written.events) {
        const AnimationEvent event = reader.ReadEvent(entry.value);
        auto& events = state.clip.events;
        // Keeps the events in order of time, with those of equal time as written: A at 0.5, B at
        // 0.2 and C at 0.5 end up as B, A, C.
        events.insert(std::ranges::upper_bound(events, event.time, {}, &AnimationEvent::time), event);
    }
    return state;
}

std::size_t AnimatorController::ReadStateName(const DataNode& node, const ReadContext& context) const {
    const std::optional<std::size_t> state = IndexOf(_graph.states, node.text);
    if (!state) {
        context.Expected(node, "the name of a state");
    }
    // This counts on `Expected` to leave the function when there is no such state.
    return *state;
}

void AnimatorController::ReadTransitions(const DataNode& node, const ReadContext& context) {
    if (!node.IsList()) {
        context.Expected(node, "a list");
    }
    for (const DataNode& item : node.items) {
        const auto written = ReadValue<WrittenTransition>(item, context);
        Transition transition{.to = ReadStateName(written.to, context)};
        // Without 'from' the list stays empty, which stands for every state; an empty list written
        // out means the same.
        if (!written.from.IsNull()) {
            // A single name is walked as a list of one. Both arms give a vector by value, which
            // lives until the loop ends.
            for (const DataNode& name : written.from.IsList() ? written.from.items : std::vector{written.from}) {
                transition.from.push_back(ReadStateName(name, context));
            }
        }
        for (const auto& words : SplitClauses(written.when)) {
            const Condition& condition = transition.conditions.emplace_back(ParseCondition(words, item, context));
            // One condition on a trigger is enough, even a negated one. The reference is used at
            // once, as the next `emplace_back` may move the conditions.
            transition.usesTrigger |= _graph.parameters[condition.parameter].kind == ParameterKind::Trigger;
        }
        _graph.transitions.push_back(std::move(transition));
    }
}

AnimatorController::Condition AnimatorController::ParseCondition(std::span<const std::string> words,
                                                                 const DataNode& node,
                                                                 const ReadContext& context) const {
    const auto parameter = [&](const std::string& name) {
        const std::optional<std::size_t> index = FindParameter(name);
        if (!index) {
            context.Fail(node, fmt::format("there is no parameter '{}'", name));
        }
        return *index;
    };
    // The operand stays 0, so a name alone holds for any value but 0. It works for numbers too:
    // 'Slot' holds at 2 and fails at 0.
    if (words.size() == 1) {
        return {parameter(words[0]), Test::Unequal};
    }
    if (words.size() == 2 && words[0] == "not") {
        return {parameter(words[1]), Test::Equal};
    }
    // The sign must stand between spaces: 'Slot = 1' is three words, while 'Slot=1' is one and
    // would be looked up as a parameter of that name.
    for (const auto& [sign, test] :
         {std::pair{"=", Test::Equal}, {"!=", Test::Unequal}, {"<", Test::Less}, {">", Test::Greater}}) {
        if (words.size() == 3 && words[1] == sign) {
            return {parameter(words[0]), test, ReadValue<float>(node.Word(words[2]), context)};
        }
    }
    context.Fail(node, "expected a condition such as 'Walk', 'not Walk' or 'Slot = 1'");
}

} // namespace engine
