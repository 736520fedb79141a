#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <typeinfo>

#include "engine/core/Handle.h"

namespace engine {

/// Thrown by using a `Ref` that is empty or whose object has been destroyed.
class DeadReference : public std::logic_error {
public:
    DeadReference(const std::type_info& pointerType, bool wasSet);
};

/// A reference that never dangles: once its object is destroyed it tests false, and using it throws.
///
/// `T` is a `Tracked` class or an interface that one implements. Refs compare by identity, dead or alive, so a dead
/// one can still be found in a map and erased.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <std::derived_from<T> U>
    Ref(U* object) : _object(object), _handle(object != nullptr ? HandleOf(*object) : Handle{}) {}

    template <std::derived_from<T> U>
    Ref(U& object) : Ref(&object) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : _object(other.Get()), _handle(other.GetHandle()) {}

    explicit operator bool() const { return _handle.IsAlive(); }

    /// The object, or null. The pointer is good until the end of the frame at most: keep the `Ref`.
    T* Get() const { return _handle.IsAlive() ? _object : nullptr; }

    T& operator*() const {
        if (!_handle.IsAlive()) {
            throw DeadReference(typeid(T*), !_handle.IsNull());
        }
        return *_object;
    }

    T* operator->() const { return &**this; }

    /// The same object as a `U`; empty when it is none, or dead.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    Handle GetHandle() const { return _handle; }

    friend bool operator==(const Ref& a, const Ref& b) { return a._handle == b._handle; }
    friend auto operator<=>(const Ref& a, const Ref& b) { return a._handle <=> b._handle; }

    /// A dead `Ref` would not equal null. Test it as a bool instead.
    bool operator==(std::nullptr_t) const = delete;

private:
    template <class U>
    static Handle HandleOf(const U& object) {
        if constexpr (std::derived_from<U, Tracked>) {
            return static_cast<const Tracked&>(object).GetHandle();
        } else {
            return dynamic_cast<const Tracked&>(object).GetHandle();
        }
    }

    T* _object = nullptr;
    Handle _handle;
};

template <class T>
Ref(T*) -> Ref<T>;

template <std::derived_from<Tracked> T>
Ref(T&) -> Ref<T>;

} // namespace engine

/// For lookups only: the order of a hashed container must never show. Use `std::map` where it would.
template <class T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& ref) const noexcept { return ref.GetHandle().index; }
};
