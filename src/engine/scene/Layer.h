#pragma once

#include <cstdint>

namespace engine {

/// One of 32 groups of objects that queries and contacts can be limited to. The game names more through
/// `TypeRegistry::AddLayer`.
struct Layer {
    int index = 0;

    bool operator==(const Layer&) const = default;
};

inline constexpr Layer kDefaultLayer{0};
inline constexpr Layer kUiLayer{5};

/// A set of layers.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask Of(Layer layer) { return {1U << layer.index}; }

    constexpr bool Contains(Layer layer) const { return (bits & Of(layer).bits) != 0; }

    friend constexpr LayerMask operator|(LayerMask a, LayerMask b) { return {a.bits | b.bits}; }
    bool operator==(const LayerMask&) const = default;
};

inline constexpr LayerMask kAllLayers{~0U};

} // namespace engine
