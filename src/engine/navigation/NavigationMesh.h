#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// Navigation is flat: its points are a position's x and z.
inline Vec2 OnGround(Vec3 position) {
    return {position.x, position.z};
}

/// The corners of a convex piece of ground, in order around it.
using GroundPatch = std::array<Vec2, 4>;

/// The walkable ground as polygons, and the ways across it.
class NavigationMesh {
public:
    /// Covers the patches but for a rim of `clearance`. Throws `std::runtime_error` when that leaves nothing.
    NavigationMesh(std::span<const GroundPatch> patches, float cellSize, float clearance);
    ~NavigationMesh();

    /// The points to walk to, one after the other. From off the mesh the way first leads onto it, and it ends as
    /// near to the destination as it can get.
    std::vector<Vec2> FindWay(Vec2 from, Vec2 to) const;

private:
    struct Polygons;

    std::unique_ptr<Polygons> _polygons;
};

} // namespace engine
