#pragma once

#include "game/battle/ai/BotConfigs.h"
#include "game/battle/ai/DecisionsChain.h"

namespace game {

/// A computer player that acts on its chain of decisions for as long as the battle is in play, in at most one pass a
/// frame. It runs from its construction.
class BotBrain final : public engine::Tracked {
public:
    explicit BotBrain(const BotAIConfig* config);
    ~BotBrain() override { _decisionChainTokenSource.Cancel(); }

    const BotAIConfig* Config() const { return _config; }
    DecisionsChain& Decisions() { return _decisionsChain; }

    /// Ends once it has been stopped, and at once if another call is still under way.
    engine::Task<> Run();

    /// One pass. It is cancelled only if the decisions had been called off before it began.
    engine::Task<> RunDecisionChain(engine::CancellationToken cancellationToken);

    void Stop();
    void Resume() { Run().Forget(); }

    /// Calls off the decision that is running, and forgets the others.
    void ResetDecisionChain();

private:
    bool _isRunning = false;
    bool _isLoopAlive = false;
    const BotAIConfig* _config;
    DecisionsChain _decisionsChain{*this};
    engine::CancellationSource _decisionChainTokenSource;
};

} // namespace game
