#pragma once

#include <chrono>
#include <functional>
#include <vector>

#include "engine/async/Scheduler.h"
#include "engine/async/Task.h"
#include "engine/core/Clock.h"

// The things a routine can wait for. A cancelled token is noticed when the wait is next looked at, once a frame,
// and fails it with `OperationCanceled`. A negative length throws `std::invalid_argument`.

namespace engine {

/// Until the next frame's update; with `Timing::Late`, until the next late phase, which may be this frame's.
Task<> Yield(Timing timing = Timing::Update, CancellationToken token = {});

/// Counts frames whatever the time scale. Even 0 frames last until the next update.
Task<> DelayFrames(int frames, CancellationToken token = {});

/// Counts the time of the frames after this one, so it lasts at least until the next frame.
Task<> Delay(float seconds, TimeBase base = TimeBase::Scaled, CancellationToken token = {});
Task<> Delay(std::chrono::milliseconds length, TimeBase base = TimeBase::Scaled, CancellationToken token = {});

/// Asks `predicate` at every update from the next one on, for as long as anybody holds or awaits the task.
Task<> WaitUntil(std::function<bool()> predicate, CancellationToken token = {});

/// Completes, rather than fails, when the token is cancelled.
Task<> WaitUntilCanceled(CancellationToken token);

namespace detail {

Task<> WhenAll(const std::vector<std::shared_ptr<TaskState>>& inputs);
Task<int> WhenAny(const std::vector<std::shared_ptr<TaskState>>& inputs);

template <class T>
std::vector<std::shared_ptr<TaskState>> StatesOf(const std::vector<Task<T>>& tasks) {
    std::vector<std::shared_ptr<TaskState>> states;
    states.reserve(tasks.size());
    for (const Task<T>& task : tasks) {
        states.push_back(task.State());
    }
    return states;
}

} // namespace detail

/// Completes when all have. The first to fail fails it at once, and the others run on.
template <class T>
Task<> WhenAll(const std::vector<Task<T>>& tasks) {
    return detail::WhenAll(detail::StatesOf(tasks));
}

template <class... Ts>
Task<> WhenAll(const Task<Ts>&... tasks) {
    return detail::WhenAll({tasks.State()...});
}

/// Ends as the first of them ends: with its index, or with its error. The others run on.
template <class T>
Task<int> WhenAny(const std::vector<Task<T>>& tasks) {
    return detail::WhenAny(detail::StatesOf(tasks));
}

template <class... Ts>
Task<int> WhenAny(const Task<Ts>&... tasks) {
    return detail::WhenAny({tasks.State()...});
}

} // namespace engine
