/*
 * Connects tasks to the scheduler and gives forgotten ones a routine that waits for their end and
 * logs a failure.
 */
#include "engine/async/Task.h"

#include "engine/async/Scheduler.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

/// Being parked, this routine also keeps the task going, which nobody else holds.
Task<> LogFailure(std::shared_ptr<TaskState> state) {
    const CompletionSource<> finished;
    state->WhenFinished([finished](const TaskState&) { finished.TrySetResult(); });
    const Task<> wait = finished.GetTask();
    // This wait itself succeeds even if the watched task failed; the outcome is read from `state`
    // below.
    co_await wait;
    try {
        if (state->Error()) {
            // Rethrown so that the handlers can tell cancellation, which stays silent, from real
            // errors.
            std::rethrow_exception(state->Error());
        }
    } catch (const OperationCanceled&) {
        co_return;
    } catch (...) {
        Log().Exception("a routine", std::current_exception());
    }
}

} // namespace

void detail::Park(std::coroutine_handle<> routine, Handle owner, TaskState& awaited) {
    Tasks().Park(routine, owner, awaited);
}

void detail::Forget(std::shared_ptr<TaskState> state) {
    std::ignore = LogFailure(std::move(state));
}

Task<> CompletedTask() {
    // Routines start eagerly, so the task is finished when the caller gets it.
    co_return;
}

} // namespace engine
