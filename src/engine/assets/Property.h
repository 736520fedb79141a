#pragma once

#include <concepts>
#include <functional>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace engine {

/// A value of a `T` that animation clips may drive; see `Fields::AddProperty`. Every kind of value travels as a `Vec4`.
template <class T>
struct Property {
    template <class Value, class Setter>
    static Property Of(Setter setter) {
        const auto set = [setter](T& object, Vec4 value) {
            if constexpr (std::same_as<Value, Color>) {
                std::invoke(setter, object, Color{value.r, value.g, value.b, value.a});
            } else if constexpr (std::same_as<Value, float>) {
                std::invoke(setter, object, value.x);
            } else {
                std::invoke(setter, object, Value(value));
            }
        };
        return {sizeof(Value) / sizeof(float), set};
    }

    /// How many numbers make up the value.
    int width = 1;
    std::function<void(T&, Vec4)> set;
};

} // namespace engine
