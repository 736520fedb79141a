/*
 * Drives a bot from a loop that makes one pass over its decisions while the game is in play, then
 * waits for the next frame. Stop lowers a flag and cancels the current pass, and the loop ends
 * when it next checks the flag.
 */
#include "game/battle/ai/BotBrain.h"

#include <utility>

#include "engine/async/Waits.h"
#include "engine/core/Ref.h"
#include "game/flow/GameFlowService.h"

using namespace engine;

namespace game {

BotBrain::BotBrain(const BotAIConfig* config) : _config(config) {
    Run().Forget();
}

void BotBrain::Stop() {
    _isRunning = false;
    ResetDecisionChain();
}

void BotBrain::ResetDecisionChain() {
    _decisionChainTokenSource.Cancel();
    _decisionsChain.Clear();
}

Task<> BotBrain::Run() {
    // Set before the test below, so that a Resume soon after a Stop revives the loop that is still
    // alive.
    _isRunning = true;
    // A loop that has not noticed the stop simply goes on. Two would act on the chain's decisions side by side.
    if (std::exchange(_isLoopAlive, true)) {
        co_return;
    }
    // Goes through a Ref because the brain may be gone by the time the coroutine ends.
    const ScopeExit ended([brain = Ref(this)] {
        if (BotBrain* alive = brain.Get()) {
            alive->_isLoopAlive = false;
        }
    });
    while (_isRunning) {
        // A cancelled source stays cancelled, so each round needs a fresh one.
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
    _decisionChainTokenSource.Token().ThrowIfCancellationRequested();
    if (!cancellationToken.IsCancellationRequested()) {
        const Task<> chain = _decisionsChain.Execute(cancellationToken);
        co_await chain;
    }
}

} // namespace game
