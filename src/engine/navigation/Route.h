#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// A point that travels along a chain of straight legs, and stops exactly at its end.
class Route {
public:
    Route() = default;
    Route(Vec2 start, std::vector<Vec2> corners);

    void Advance(float distance);

    bool IsFinished() const { return _next == _corners.size(); }
    Vec2 Position() const { return _position; }
    float RemainingDistance() const { return _legLeft + _lengthAfterLeg; }

    /// Along the current leg, or the last. Zero for a route of no length.
    Vec2 Heading() const { return _heading; }

private:
    void BeginLeg();

    std::vector<Vec2> _corners;
    std::size_t _next = 0;
    Vec2 _position{0.0f};
    Vec2 _heading{0.0f};
    float _legLeft = 0.0f;
    float _lengthAfterLeg = 0.0f;
};

} // namespace engine
