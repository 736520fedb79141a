#pragma once

#include <functional>

#include "engine/core/Math.h"

namespace engine {

/// A value of a `T` that animation clips may drive; see `Fields::AddProperty`. Every kind of value travels as a `Vec4`.
template <class T>
struct Property {
    /// How many numbers make up the value.
    int width = 1;
    std::function<void(T&, Vec4)> set;
};

} // namespace engine
