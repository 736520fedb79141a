#pragma once

#include <cstddef>
#include <cstring>
#include <type_traits>

namespace engine {

/// A function of an object whose class has been forgotten, so that the code which keeps and calls it is compiled once
/// and not for each described class. It is what `std::function` would be at a fraction of the compile time.
template <class Result, class... Args>
class Accessor {
public:
    /// `function` is a method of `T`, or takes a `T&` first. It may capture a few numbers or pointers.
    template <class T, class Function>
    static Accessor Of(Function function) {
        static_assert(std::is_trivially_copyable_v<Function> && sizeof function <= sizeof _function,
                      "A function given to Fields may only capture a few numbers or pointers");
        Accessor accessor;
        std::memcpy(accessor._function, &function, sizeof function);
        accessor._call = [](const void* stored, void* object, Args... args) {
            const Function& callee = *static_cast<const Function*>(stored);
            if constexpr (std::is_member_function_pointer_v<Function>) {
                return static_cast<Result>((static_cast<T*>(object)->*callee)(args...));
            } else {
                return static_cast<Result>(callee(*static_cast<T*>(object), args...));
            }
        };
        return accessor;
    }

    explicit operator bool() const { return _call != nullptr; }

    /// `object` must point at the very class that `Of` was given.
    Result operator()(void* object, Args... args) const { return _call(_function, object, args...); }

private:
    Result (*_call)(const void*, void*, Args...) = nullptr;
    alignas(std::max_align_t) std::byte _function[32]{};
};

} // namespace engine
