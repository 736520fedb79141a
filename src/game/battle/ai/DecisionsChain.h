#pragma once

#include <deque>
#include <memory>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "game/frame/tools/EnumerableRandomExtensions.h"

namespace game {

class BotBrain;

/// One thing that a bot has made up its mind to do.
class Decision {
public:
    virtual ~Decision() = default;

    virtual engine::Task<> Execute(BotBrain& botBrain, engine::CancellationToken cancellationToken) = 0;
};

/// A decision, and how likely it is to be picked from a list.
template <class T>
class DecisionData final : public IWeightedElement {
public:
    DecisionData(float weight, T decision) : Decision(std::move(decision)), _weight(weight) {}

    float Weight() const override { return _weight; }

    T Decision;

private:
    float _weight;
};

/// The decisions that a brain has yet to act on, oldest first.
class DecisionsChain final : public engine::Tracked {
public:
    explicit DecisionsChain(BotBrain& botBrain) : _botBrain(botBrain) {}

    void AppendDecision(std::shared_ptr<Decision> decision) { _decisions.push_back(std::move(decision)); }
    void Clear() { _decisions.clear(); }

    /// Acts on them until none is left. A decision that is cancelled ends it early, and the rest stay.
    engine::Task<> Execute(engine::CancellationToken cancellationToken);

private:
    BotBrain& _botBrain;
    std::deque<std::shared_ptr<Decision>> _decisions;
};

} // namespace game
