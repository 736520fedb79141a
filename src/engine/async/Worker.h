#pragma once

#include <future>
#include <thread>
#include <type_traits>

#include "engine/async/Waits.h"

namespace engine {

/// When the main thread takes over a worker's result.
enum class Handover {
    /// In the first frame after the work is done. For work of unknown length, which no frame may wait for.
    WhenDone,
    /// In the next frame, which waits for the work if it must. For short work that must not let the machine's speed
    /// decide on which frame things happen.
    NextFrame,
};

/// Unlike that of `std::async`, this future can be dropped without waiting for the thread.
template <class Work>
std::future<std::invoke_result_t<Work>> StartThread(Work work) {
    std::packaged_task<std::invoke_result_t<Work>()> job(std::move(work));
    auto result = job.get_future();
    std::thread(std::move(job)).detach();
    return result;
}

template <class Future>
bool IsReady(const Future& future) {
    return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

/// Runs `work` on a thread of its own; the task gets its result or its exception on the main thread.
///
/// Nothing waits for the thread at exit or on cancellation, so `work` must own all it uses. It cannot reach the
/// engine's systems.
template <class Work>
Task<std::invoke_result_t<Work>> RunOnWorker(Work work, Handover handover = Handover::WhenDone,
                                             CancellationToken token = {}) {
    auto result = StartThread(std::move(work));
    const auto isDone = [&result] { return IsReady(result); };
    const Task<> wait = handover == Handover::NextFrame ? Yield(Timing::Update, token) : WaitUntil(isDone, token);
    co_await wait;
    co_return result.get();
}

} // namespace engine
