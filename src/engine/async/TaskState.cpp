/*
 * Ends a task once and tells those who wait for it.
 */
#include "engine/async/TaskState.h"

#include <utility>

#include "engine/async/Cancellation.h"

namespace engine {

void TaskState::WhenFinished(std::function<void(const TaskState&)> continuation) {
    if (_isFinished) {
        continuation(*this);
    } else {
        _continuations.push_back(std::move(continuation));
    }
}

bool TaskState::Finish(std::exception_ptr error) {
    // The flag is set before the continuations run, so one that registers another has it called at
    // once, not added to the list being walked.
    if (std::exchange(_isFinished, true)) {
        return false;
    }
    _error = std::move(error);
    _inputs.clear();
    for (const auto& continuation : std::exchange(_continuations, {})) {
        continuation(*this);
    }
    return true;
}

bool TaskState::Cancel() {
    return Finish(std::make_exception_ptr(OperationCanceled()));
}

} // namespace engine
