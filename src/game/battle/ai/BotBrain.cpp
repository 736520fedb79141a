#include "game/battle/ai/BotBrain.h"

#include "engine/async/Waits.h"
#include "engine/core/Ref.h"
#include "game/flow/GameFlowService.h"

using namespace engine;

namespace game {

BotBrain::BotBrain(const BotAIConfig* config) : _config(config) {
    Resume();
}

void BotBrain::Stop() {
    _isRunning = false;
    ResetDecisionChain();
}

void BotBrain::Resume() {
    _isRunning = true;
    // A loop that has not noticed the stop simply goes on. Two would act on the chain's decisions side by side.
    if (!_isLoopAlive) {
        Run().Forget();
    }
}

void BotBrain::ResetDecisionChain() {
    _decisionChainTokenSource.Cancel();
    _decisionsChain.Clear();
}

Task<> BotBrain::Run() {
    _isLoopAlive = true;
    const ScopeExit ended([brain = Ref(this)] {
        if (brain) {
            brain->_isLoopAlive = false;
        }
    });
    while (_isRunning) {
        _decisionChainTokenSource = {};
        if (Service::GameFlow().State() == GameState::Gameplay) {
            const Task<> pass = RunDecisionChain(_decisionChainTokenSource.Token());
            co_await pass;
        }
        const Task<> nextFrame = Yield();
        co_await nextFrame;
    }
}

Task<> BotBrain::RunDecisionChain(CancellationToken cancellationToken) {
    return _decisionsChain.Execute(cancellationToken);
}

} // namespace game
