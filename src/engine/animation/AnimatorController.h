#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/assets/Asset.h"
#include "engine/assets/ReadContext.h"

namespace engine {

class Sprite;

/// The states of an `Animator`, the clip of each, and when one gives way to another. It knows parts by their names
/// and moves them relative to their places in the template, so one controller fits many rigs.
class AnimatorController final : public Asset {
public:
    struct Parameter {
        enum class Kind { Trigger, Flag, Float, Integer };

        std::string name;
        Kind kind = Kind::Trigger;
        float initial = 0.0f;
    };

    struct Condition {
        enum class Test { Equal, Unequal, Less, Greater };

        bool HoldsFor(float value) const;

        std::size_t parameter = 0;
        Test test = Test::Equal;
        float operand = 0.0f;
    };

    struct Transition {
        std::vector<std::size_t> from; ///< Empty for every state.
        std::size_t to = 0;
        std::vector<Condition> conditions;
        bool usesTrigger = false;
    };

    struct State {
        std::string name;
        AnimationClip clip;

        /// The seconds over which the pose before it fades out.
        float blend = 0.1f;
        float speed = 1.0f;
        std::optional<std::size_t> speedParameter;

        /// Whether it begins at a random point of its loop.
        bool staggers = false;

        /// What follows when the clip ends.
        std::optional<std::size_t> next;
    };

    /// Everything refers to everything else by its index here.
    struct Graph {
        std::vector<Parameter> parameters;
        std::vector<State> states; ///< An animator begins in the first.
        std::vector<Transition> transitions;
        std::vector<AnimationChannel> channels;
        std::vector<const Sprite*> sprites;
        std::vector<std::string> optionalParts;
    };

    static void Describe(Fields<AnimatorController>& fields);

    const Graph& GetGraph() const { return _graph; }
    std::optional<std::size_t> FindParameter(std::string_view name) const;
    bool HasEvent(std::string_view name) const;

private:
    void ReadBase(const DataNode& node, const ReadContext& context);
    void ReadOptionalParts(const DataNode& node, const ReadContext& context);
    template <Parameter::Kind kKind>
    void ReadParameters(const DataNode& node, const ReadContext& context);
    void ReadStates(const DataNode& node, const ReadContext& context);
    void ReadTransitions(const DataNode& node, const ReadContext& context);

    State ReadState(const DataNode& node, const ReadContext& context);
    std::size_t ReadStateName(const DataNode& node, const ReadContext& context) const;
    Condition ParseCondition(std::span<const std::string> words, const DataNode& node,
                             const ReadContext& context) const;

    Graph _graph;
};

} // namespace engine
