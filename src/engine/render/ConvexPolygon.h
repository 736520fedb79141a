#pragma once

#include <array>
#include <span>

#include "engine/render/DrawList.h"

namespace engine {

/// A quad or triangle being cut down on the CPU, which unlike a scissor rectangle does not break the batch.
class ConvexPolygon {
public:
    explicit ConvexPolygon(std::span<const Corner> corners);

    /// Keeps the part whose position, or whose texture coordinate, lies within `bounds`.
    void Clip(Vec2 Corner::* coordinate, const Rect& bounds);

    std::span<const Corner> Corners() const { return std::span(_corners).first(_count); }

private:
    /// A triangle gains at most a corner from each side of the two rectangles that it may be cut to.
    static constexpr std::size_t kMaxCorners = 11;

    template <class Distance>
    void KeepWherePositive(Distance distanceOf);

    std::array<Corner, kMaxCorners> _corners;
    std::size_t _count;
};

} // namespace engine
