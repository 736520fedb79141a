/*
 * Connects sequence elements to the engine's waits: the delays pass their token straight on, while
 * a nested sequence is turned into a task through its Finished event.
 */
#include "game/frame/sequence/Elements.h"

#include "engine/async/Waits.h"
#include "game/frame/sequence/SequenceService.h"

using namespace engine;

namespace game {

Task<> UnlessCanceled(Task<> task, CancellationToken token) {
    const Task<int> first = WhenAny(task, WaitUntilCanceled(token));
    co_await first;
    // The wait above ends for either reason; this check makes a cancelled token a failure instead
    // of a normal end.
    token.ThrowIfCancellationRequested();
}

Task<> RunNestedSequence(std::shared_ptr<GameSequence> sequence, CancellationToken token) {
    const CompletionSource<> finished;
    // Subscribed before the start, because a sequence whose steps complete at once raises Finished
    // inside StartSequence.
    sequence->Finished.Add([finished] { finished.TrySetResult(); });
    Service::Sequence().StartSequence(sequence);
    return UnlessCanceled(finished.GetTask(), token);
}

Task<> FramesDelayElement::Execute(CancellationToken token) {
    return DelayFrames(_framesAmount, token);
}

Task<> SecondsDelayElement::Execute(CancellationToken token) {
    return Delay(std::chrono::milliseconds(TruncateToInt(_seconds * 1000.0f)), TimeBase::Scaled, token);
}

} // namespace game
