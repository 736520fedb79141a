#include "game/battle/ai/DecisionsChain.h"

using namespace engine;

namespace game {
namespace {

/// A routine of its own, so that the decision lives as long as it runs even if the chain does not.
Task<> Act(std::shared_ptr<Decision> decision, BotBrain* botBrain, CancellationToken token) {
    const Task<> action = decision->Execute(*botBrain, token);
    co_await action;
}

} // namespace

Task<> DecisionsChain::Execute(CancellationToken cancellationToken) {
    cancellationToken.ThrowIfCancellationRequested();
    try {
        while (!_decisions.empty() && !cancellationToken.IsCancellationRequested()) {
            std::shared_ptr<Decision> decision = std::move(_decisions.front());
            _decisions.pop_front();
            const Task<> action = Act(std::move(decision), &_botBrain, cancellationToken);
            co_await action;
        }
    } catch (const OperationCanceled&) {
        // Being called off is one of the ways in which a chain ends well.
    }
}

} // namespace game
