#pragma once

#include <string>

#include <fmt/format.h>

#include "engine/core/Event.h"

namespace game {

/// A value that reports its changes.
template <class T>
class Observable {
public:
    Observable() = default;
    explicit Observable(T value) : _value(std::move(value)) {}

    const T& Value() const { return _value; }

    void SetValue(T value) {
        if (value != _value) {
            const T old = std::exchange(_value, value);
            Changed.Raise(old, value);
        }
    }

    std::string ToString() const { return fmt::to_string(_value); }

    /// With the old value and the new.
    engine::Event<const T&, const T&> Changed;

private:
    T _value{};
};

} // namespace game
