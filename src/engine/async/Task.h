#pragma once

#include <coroutine>
#include <memory>
#include <stdexcept>

#include "engine/async/Cancellation.h"
#include "engine/async/TaskState.h"
#include "engine/core/Handle.h"

namespace engine {

template <class T = void>
class Task;

namespace detail {

/// Hands a suspended routine to the scheduler, which resumes it when `awaited` finishes.
void Park(std::coroutine_handle<> routine, Handle owner, TaskState& awaited);

void Forget(std::shared_ptr<TaskState> state);

template <class T>
class PromiseBase {
public:
    PromiseBase() = default;

    /// The compiler passes a method's object first, which is how a routine learns its owner.
    template <class Self, class... Parameters>
    explicit PromiseBase(Self& self, Parameters&... /*parameters*/) {
        if constexpr (std::is_base_of_v<Tracked, std::remove_cvref_t<Self>>) {
            _owner = static_cast<const Tracked&>(self).GetHandle();
        }
    }

    PromiseBase(const PromiseBase&) = delete;
    PromiseBase& operator=(const PromiseBase&) = delete;

    /// Finishing here means that the routine's locals are gone before anyone who waits for it goes on.
    ~PromiseBase() {
        if (_state->value || _error) {
            _state->Finish(_error);
        } else {
            _state->Cancel();
        }
    }

    Task<T> get_return_object() { return Task<T>(_state); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception() { _error = std::current_exception(); }

    Handle Owner() const { return _owner; }

protected:
    void SetValue(TaskValue<T> value) { _state->value.emplace(std::move(value)); }

private:
    std::shared_ptr<TaskStateOf<T>> _state = std::make_shared<TaskStateOf<T>>();
    std::exception_ptr _error;
    Handle _owner;
};

template <class T>
struct Promise : PromiseBase<T> {
    using PromiseBase<T>::PromiseBase;
    void return_value(T value) { this->SetValue(std::move(value)); }
};

template <>
struct Promise<void> : PromiseBase<void> {
    using PromiseBase<void>::PromiseBase;
    void return_void() { SetValue({}); }
};

} // namespace detail

/// Work that ends in a value, an error or cancellation; also the return type of every coroutine ("routine").
///
/// A routine is eager: it runs to its first real wait inside the call, and awaiting a finished task does not yield.
/// A routine that is a method of a `Tracked` object dies with that object: it is never resumed, and its task is
/// cancelled. Copies of a task share one outcome, and any number of routines may await it.
///
/// g++ 12 miscompiles the following without a warning. Name the task and the result first, take a routine's
/// parameters by value, and never make a capturing lambda a routine.
///
///     co_await f(Aggregate{owningMember});   co_await f([owningCapture] {});
///     co_await (c ? f() : g());              Aggregate a{x, co_await g()};     if (co_await f())
template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::Promise<T>;

    explicit Task(std::shared_ptr<TaskStateOf<T>> state) : _state(std::move(state)) {}

    bool IsFinished() const { return _state->IsFinished(); }
    bool HasSucceeded() const { return IsFinished() && !_state->Error(); }

    /// The value of a finished task; throws the error of a failed one.
    T Result() const {
        if (!IsFinished()) {
            throw std::logic_error("The task has not finished");
        }
        if (_state->Error()) {
            std::rethrow_exception(_state->Error());
        }
        if constexpr (!std::is_void_v<T>) {
            return *_state->value;
        }
    }

    /// Lets the task run on with nobody waiting for it. If it fails, the error is logged.
    void Forget() const { detail::Forget(_state); }

    std::shared_ptr<TaskState> State() const { return _state; }

    bool await_ready() const { return IsFinished(); }
    T await_resume() const { return Result(); }

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine) const {
        detail::Park(routine, routine.promise().Owner(), *_state);
    }

private:
    std::shared_ptr<TaskStateOf<T>> _state;
};

/// A task that is finished by hand. Those who await it are resumed inside the call that finishes it; the first such
/// call counts, and later ones return false. Copies finish the same task.
template <class T = void>
class CompletionSource {
public:
    Task<T> GetTask() const { return Task<T>(_state); }

    bool TrySetResult(TaskValue<T> value = {}) const {
        if (_state->IsFinished()) {
            return false;
        }
        _state->value.emplace(std::move(value));
        return Held()->Finish();
    }

    bool TrySetException(std::exception_ptr error) const { return Held()->Finish(std::move(error)); }

    /// True when no task and no other copy of the source is left, so that nobody can learn of the outcome.
    bool IsAbandoned() const { return _state.use_count() == 1; }

private:
    /// A resumed routine may destroy the source that resumes it.
    std::shared_ptr<TaskState> Held() const { return _state; }

    std::shared_ptr<TaskStateOf<T>> _state = std::make_shared<TaskStateOf<T>>();
};

Task<> CompletedTask();

} // namespace engine
