/*
 * Builds waits in two ways: from a condition that the scheduler polls, or from callbacks on the
 * states of other tasks. The delays fix their due frame or time at the call and go through
 * `WaitUntil` to the poll. `WhenAll` and `WhenAny` share `Combine` and differ in what a finished
 * input does to the result.
 */
#include "engine/async/Waits.h"

namespace engine {
namespace {

void RequireNotNegative(double length) {
    // Negated so that NaN, which fails every ordered comparison, is refused too.
    if (!(length >= 0.0)) {
        throw std::invalid_argument("A delay cannot be negative");
    }
}

/// Calls `onFinished(result, input, index)` as each input finishes, for as long as anybody holds the result.
template <class T, class OnFinished>
Task<T> Combine(const std::vector<std::shared_ptr<TaskState>>& inputs, OnFinished onFinished) {
    const auto result = std::make_shared<TaskStateOf<T>>();
    // A finished input calls back at once and may end the result, which then needs no further
    // inputs.
    for (std::size_t i = 0; i < inputs.size() && !result->IsFinished(); ++i) {
        result->DependOn(inputs[i]);
        // The result holds its inputs, so a strong pointer back would form a cycle and keep a
        // dropped result alive.
        inputs[i]->WhenFinished([weak = std::weak_ptr(result), onFinished, i](const TaskState& input) {
            if (const auto held = weak.lock(); held && !held->IsFinished()) {
                onFinished(*held, input, static_cast<int>(i));
            }
        });
    }
    return Task<T>(result);
}

} // namespace

Task<> Yield(Timing timing, CancellationToken token) {
    if (timing == Timing::Update) {
        return DelayFrames(1, std::move(token));
    }
    const auto always = [] { return true; };
    return Tasks().Poll(timing, always, std::move(token));
}

Task<> DelayFrames(int frames, CancellationToken token) {
    RequireNotNegative(frames);
    return WaitUntil([due = Time().FrameCount() + frames] { return Time().FrameCount() >= due; }, std::move(token));
}

Task<> Delay(float seconds, TimeBase base, CancellationToken token) {
    RequireNotNegative(seconds);
    const auto isOver = [frame = Time().FrameCount(), due = Time().Now(base) + seconds, base] {
        return Time().FrameCount() > frame && Time().Now(base) + kTimeTolerance >= due;
    };
    return WaitUntil(isOver, std::move(token));
}

Task<> Delay(std::chrono::milliseconds length, TimeBase base, CancellationToken token) {
    return Delay(std::chrono::duration<float>(length).count(), base, std::move(token));
}

Task<> WaitUntil(std::function<bool()> predicate, CancellationToken token) {
    return Tasks().Poll(Timing::Update, std::move(predicate), std::move(token));
}

Task<> WaitUntilCanceled(CancellationToken token) {
    // The token goes into the predicate and not to the poll, where cancelling it would fail the
    // wait.
    return WaitUntil([token = std::move(token)] { return token.IsCancellationRequested(); });
}

Task<> detail::WhenAll(const std::vector<std::shared_ptr<TaskState>>& inputs) {
    if (inputs.empty()) {
        return CompletedTask();
    }
    const auto left = std::make_shared<std::size_t>(inputs.size());
    return Combine<void>(inputs, [left](TaskState& all, const TaskState& input, int /*index*/) {
        // Three inputs count down 3, 2, 1, 0, and the last passes on its null error. A failure
        // ends the result without counting.
        if (input.Error() || --*left == 0) {
            all.Finish(input.Error());
        }
    });
}

Task<int> detail::WhenAny(const std::vector<std::shared_ptr<TaskState>>& inputs) {
    if (inputs.empty()) {
        throw std::invalid_argument("WhenAny needs at least one task");
    }
    return Combine<int>(inputs, [](TaskStateOf<int>& any, const TaskState& input, int index) {
        // Set before `Finish`, whose continuations may already read it.
        any.value = index;
        any.Finish(input.Error());
    });
}

} // namespace engine
