#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Handle.h"

namespace engine {

/// Something to call later, which falls silent when its owner is destroyed.
///
/// Two callbacks are equal when they call the same method of the same object, or when one is a copy of the other.
template <class... Args>
class Callback {
public:
    Callback() = default;

    template <std::derived_from<Tracked> T, class Method>
        requires std::is_member_function_pointer_v<Method>
    Callback(T* object, Method method)
        : Callback(object, [object, method](Args... args) { (object->*method)(args...); }) {
        static_assert(sizeof method <= sizeof _method);
        std::memcpy(_method.data(), &method, sizeof method);
    }

    template <std::invocable<Args...> Function>
        requires(!std::is_member_function_pointer_v<Function>)
    Callback(const Tracked* owner, Function function) : Callback(std::move(function)) {
        _owner = owner->GetHandle();
    }

    /// Without an owner: whatever `function` captures must outlive the callback.
    template <class Function>
        requires(!std::same_as<Function, Callback> && std::invocable<Function&, Args...>)
    Callback(Function function)
        : _function(std::make_shared<const std::function<void(Args...)>>(std::move(function))) {}

    /// False when empty, and once the owner is gone.
    explicit operator bool() const { return _function != nullptr && !_owner.HasExpired(); }

    /// Does nothing when the callback tests false. The callee may overwrite or destroy the callback.
    void operator()(Args... args) const {
        if (*this) {
            const auto function = _function;
            (*function)(args...);
        }
    }

    bool operator==(const Callback& other) const {
        return _function == other._function ||
               (_method != MethodBytes{} && _method == other._method && _owner == other._owner);
    }

private:
    using MethodBytes = std::array<std::byte, 2 * sizeof(std::ptrdiff_t)>;

    std::shared_ptr<const std::function<void(Args...)>> _function;
    Handle _owner;
    MethodBytes _method{};
};

} // namespace engine
