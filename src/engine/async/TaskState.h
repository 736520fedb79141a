#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

/// What all copies of one task share, apart from its value.
class TaskState {
public:
    bool IsFinished() const { return _isFinished; }

    /// Null unless the task has failed.
    const std::exception_ptr& Error() const { return _error; }

    /// Calls `continuation` when the task finishes, or now if it has.
    void WhenFinished(std::function<void(const TaskState&)> continuation);

    /// Runs the continuations. False, and nothing happens, if the task has finished before.
    bool Finish(std::exception_ptr error = nullptr);
    bool Cancel();

    /// Keeps `input` going until this task finishes or is dropped.
    void DependOn(std::shared_ptr<TaskState> input) { _inputs.push_back(std::move(input)); }

private:
    std::vector<std::function<void(const TaskState&)>> _continuations;
    std::vector<std::shared_ptr<TaskState>> _inputs;
    std::exception_ptr _error;
    bool _isFinished = false;
};

template <class T>
using TaskValue = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class T>
struct TaskStateOf : TaskState {
    std::optional<TaskValue<T>> value;
};

} // namespace engine
