/*
 * Plays a sequence one step at a time. Run starts a detached coroutine that starts the elements of
 * a step, awaits them together and then goes on to the next step.
 */
#include "game/frame/sequence/GameSequence.h"

#include "engine/async/Waits.h"
#include "engine/core/Log.h"

using namespace engine;

namespace game {

Task<> SequenceElementsContainer::Run(CancellationToken token) {
    std::vector<Task<>> tasks;
    tasks.reserve(_elements.size());
    for (const auto& element : _elements) {
        tasks.push_back(element->Execute(token));
    }
    return WhenAll(tasks);
}

void GameSequence::Run() {
    _cancellationTokenSource.emplace();
    // The object must already be owned by a shared_ptr, or shared_from_this throws
    // std::bad_weak_ptr.
    RunSteps(shared_from_this()).Forget();
}

void GameSequence::Cancel() {
    if (_cancellationTokenSource) {
        _wasCanceled = true;
        _cancellationTokenSource->Cancel();
    }
}

// Static, with the pointer as a parameter, so that the coroutine's frame shares ownership across
// its waits.
Task<> GameSequence::RunSteps(std::shared_ptr<GameSequence> sequence) {
    try {
        for (SequenceElementsContainer& container : sequence->_containers) {
            const Task<> step = container.Run(sequence->_cancellationTokenSource->Token());
            co_await step;
            if (sequence->_wasCanceled) {
                break;
            }
        }
        sequence->Finished.Raise();
    } catch (const OperationCanceled&) {
        Log().Info("GameSequence was interrupted.");
    }
}

SequenceElementsContainer& GameSequence::LastStep() {
    // A join before the first append therefore opens the first step.
    return _containers.empty() ? _containers.emplace_back() : _containers.back();
}

} // namespace game
