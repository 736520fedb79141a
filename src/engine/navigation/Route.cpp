/*
 * Moves a point along its corners, carrying what is left of a distance over from one leg to the
 * next.
 */
#include "engine/navigation/Route.h"

namespace engine {

Route::Route(Vec2 start, std::vector<Vec2> corners) : _corners(std::move(corners)), _position(start) {
    BeginLeg();
    Advance(0.0f);
}

void Route::Advance(float distance) {
    // Reaching a corner exactly also ends its leg, so even a distance of 0 passes over empty legs.
    while (!IsFinished() && distance >= _legLeft) {
        distance -= _legLeft;
        _position = _corners[_next++];
        BeginLeg();
    }
    if (!IsFinished()) {
        _legLeft -= distance;
        // Measured back from the corner, so that rounding errors do not add up over many steps.
        _position = _corners[_next] - _heading * _legLeft;
    }
}

void Route::BeginLeg() {
    _legLeft = IsFinished() ? 0.0f : glm::distance(_position, _corners[_next]);
    if (_legLeft > 0.0f) {
        _heading = (_corners[_next] - _position) / _legLeft;
    }
    _lengthAfterLeg = 0.0f;
    for (std::size_t i = _next + 1; i < _corners.size(); ++i) {
        _lengthAfterLeg += glm::distance(_corners[i - 1], _corners[i]);
    }
}

} // namespace engine
