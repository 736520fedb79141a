/*
 * Interpolates between keys whose strictly rising times are checked once, in the constructor;
 * Evaluate needs that order for its binary search and for a span above zero.
 */
#include "engine/core/Curve.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

Curve::Curve(std::vector<Key> keys) : _keys(std::move(keys)) {
    // Equal neighbours count as a failure too, hence greater_equal.
    if (std::ranges::adjacent_find(_keys, std::greater_equal(), &Key::time) != _keys.end()) {
        throw std::invalid_argument("the times of a curve's keys must rise");
    }
}

Curve Curve::Linear(float from, float to) {
    return Curve({{.time = 0.0f, .value = from}, {.time = 1.0f, .value = to}});
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) {
        return 0.0f;
    }
    // Finds the first key strictly later, so a time exactly on a key starts that key's own segment
    // at t = 0.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin()) {
        return _keys.front().value;
    }
    if (next == _keys.end()) {
        return _keys.back().value;
    }

    // A cubic Hermite segment, written as the chord plus how far each end's slope bends it away.
    const Key& from = *(next - 1);
    const float span = next->time - from.time;
    const float rise = next->value - from.value;
    const float t = (time - from.time) / span;
    const float outBend = from.outSlope ? *from.outSlope * span - rise : 0.0f;
    const float inBend = next->inSlope ? *next->inSlope * span - rise : 0.0f;
    // From (0, 0) to (1, 1) with both slopes 0, each bend is -1, and t = 0.25 gives 0.15625.
    return from.value + rise * t + t * (1.0f - t) * (outBend * (1.0f - t) - inBend * t);
}

} // namespace engine
