#pragma once

#include <optional>
#include <vector>

namespace engine {

/// A function drawn through keys. It is level before the first key and after the last, and 0 without any.
class Curve {
public:
    /// Where a slope is left out, the curve heads straight for the neighbouring key.
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        std::optional<float> inSlope;
        std::optional<float> outSlope;
    };

    Curve() = default;

    /// Throws `std::invalid_argument` unless the times rise strictly.
    explicit Curve(std::vector<Key> keys);

    /// The straight line from (0, `from`) to (1, `to`).
    static Curve Linear(float from, float to);

    float Evaluate(float time) const;

    bool IsEmpty() const { return _keys.empty(); }

private:
    std::vector<Key> _keys;
};

} // namespace engine
