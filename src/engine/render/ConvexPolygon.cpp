/*
 * Cuts a polygon by the four sides of a rectangle in turn, interpolating position, texture
 * coordinate and colour where an edge crosses a side.
 */
#include "engine/render/ConvexPolygon.h"

namespace engine {

ConvexPolygon::ConvexPolygon(std::span<const Corner> corners) : _count(corners.size()) {
    std::ranges::copy(corners, _corners.begin());
}

void ConvexPolygon::Clip(Vec2 Corner::* coordinate, const Rect& bounds) {
    for (const int axis : {0, 1}) {
        KeepWherePositive([&](const Corner& corner) { return (corner.*coordinate)[axis] - bounds.min[axis]; });
        KeepWherePositive([&](const Corner& corner) { return bounds.max[axis] - (corner.*coordinate)[axis]; });
    }
}

template <class Distance>
void ConvexPolygon::KeepWherePositive(Distance distanceOf) {
    // Also returns for an empty polygon, whose `back()` must not be taken below.
    if (std::ranges::all_of(Corners(), [&](const Corner& corner) { return distanceOf(corner) >= 0.0f; })) {
        return;
    }
    const ConvexPolygon whole = *this;
    _count = 0;
    const auto keep = [this](const Corner& corner) {
        if (_count < _corners.size()) {
            _corners[_count++] = corner;
        }
    };
    const Corner* from = &whole.Corners().back();
    for (const Corner& to : whole.Corners()) {
        const float before = distanceOf(*from);
        const float after = distanceOf(to);
        // Distances of 3 and -1 give t = 3 / 4. A corner right on the line makes the product 0, so
        // it is kept once, by the test below.
        if (before * after < 0.0f) {
            const float t = before / (before - after);
            keep({Lerp(from->position, to.position, t), Lerp(from->uv, to.uv, t), Lerp(from->color, to.color, t)});
        }
        if (after >= 0.0f) {
            keep(to);
        }
        from = &to;
    }
}

} // namespace engine
