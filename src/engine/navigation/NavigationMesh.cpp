/*
 * Turns flat patches of ground into a polygon mesh with Recast and finds ways across it with
 * Detour. Building draws the patches into a grid of cells, trims the rim, traces the outlines of
 * what is left and cuts them into convex polygons, which Detour then copies into its own format. A
 * query moves both ends to their nearest points on the mesh, tries the straight line, and only
 * then searches through the polygons.
 */
#include "engine/navigation/NavigationMesh.h"

#include <stdexcept>

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>
#include <glm/gtc/type_ptr.hpp>

namespace engine {
namespace {

// Bounds both the polygons and the corners of a way. A longer way is cut off at its far end.
constexpr int kMaxPolygonsOnWay = 128;
// When a search runs out of nodes, it settles for the way to the polygon nearest to the goal among
// those it reached.
constexpr int kMaxSearchNodes = 512;

/// All the ground lies at height 0, so the vertical measures only have to be valid.
constexpr float kCellHeight = 0.1f;
constexpr int kHeadroomCells = 3;
// How far a simplified outline may stray from the cells: with cells of 0.25 that is 0.325 units.
constexpr float kMaxEdgeErrorCells = 1.3f;

// Pairs an object from one of Recast's allocators with the free function that belongs to it.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded) {
    if (!succeeded) {
        throw std::runtime_error("No navigation mesh can be built: there is no ground wide enough to walk on");
    }
}

Vec3 InSpace(Vec2 point) {
    return {point.x, 0.0f, point.y};
}

Owned<rcHeightfield> Rasterize(rcContext& context, std::span<const GroundPatch> patches, float cellSize) {
    Vec3 min = InSpace(patches.front().front());
    // The box needs some height, though all the corners lie at 0. The patches must not be empty
    // here, which BuildPolygons checks first.
    Vec3 max = min + kUp;
    for (const GroundPatch& patch : patches) {
        for (const Vec2& corner : patch) {
            min = glm::min(min, InSpace(corner));
            max = glm::max(max, InSpace(corner));
        }
    }
    int width = 0;
    int depth = 0;
    rcCalcGridSize(&min.x, &max.x, cellSize, &width, &depth);
    // The size is rounded to whole cells, so ground narrower than half a cell gives 0.
    Require(width > 0 && depth > 0);

    Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *field, width, depth, &min.x, &max.x, cellSize, kCellHeight));
    for (const GroundPatch& patch : patches) {
        // A fan around the first corner, (0, 1, 2) and (0, 2, 3) for four corners, which covers
        // the patch because it is convex. The winding does not matter, since the area is given as
        // walkable outright.
        for (std::size_t i = 2; i < patch.size(); ++i) {
            const std::array corners{InSpace(patch[0]), InSpace(patch[i - 1]), InSpace(patch[i])};
            Require(
                rcRasterizeTriangle(&context, &corners[0].x, &corners[1].x, &corners[2].x, RC_WALKABLE_AREA, *field));
        }
    }
    return field;
}

Owned<rcPolyMesh> BuildPolygons(std::span<const GroundPatch> patches, float cellSize, float clearance) {
    Require(!patches.empty());
    rcContext context(false);
    const Owned<rcHeightfield> field = Rasterize(context, patches, cellSize);

    const Owned<rcCompactHeightfield> cells(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Require(rcBuildCompactHeightfield(&context, kHeadroomCells, 1, *field, *cells));
    // Rounded up to whole cells: a clearance of 0.6 with cells of 0.25 takes 3 of them. This has
    // to come before the regions, which are made from the cells still walkable.
    Require(rcErodeWalkableArea(&context, CeilToInt(clearance / cellSize), *cells));
    // The monotone partition needs no distance field. The zeros mean no border, and no region
    // dropped for being small.
    Require(rcBuildRegionsMonotone(&context, *cells, 0, 0, 0));

    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    // Having no contours is not an error to Recast, so the count is what shows that trimming left
    // nothing. A lone strip 1 unit wide has 4 cells of 0.25, and a clearance of 0.5 takes 2 from
    // either side.
    Require(rcBuildContours(&context, *cells, kMaxEdgeErrorCells, 0, *contours) && contours->nconts > 0);

    Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    Require(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons));
    // Queries pass over polygons that have no flag.
    std::fill_n(polygons->flags, polygons->npolys, 1);
    return polygons;
}

void LoadPolygons(dtNavMesh& mesh, const rcPolyMesh& polygons) {
    dtNavMeshCreateParams source{};
    source.verts = polygons.verts;
    source.vertCount = polygons.nverts;
    source.polys = polygons.polys;
    source.polyAreas = polygons.areas;
    source.polyFlags = polygons.flags;
    source.polyCount = polygons.npolys;
    source.nvp = polygons.nvp;
    // The vertices are whole cells counted from the lower bound, so the cell sizes and bounds must
    // be those of the same polygon mesh.
    source.cs = polygons.cs;
    source.ch = polygons.ch;
    source.walkableClimb = 1.0f;
    std::ranges::copy(polygons.bmin, source.bmin);
    std::ranges::copy(polygons.bmax, source.bmax);

    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&source, &data, &size));
    // The flag hands the data to the mesh, which frees it.
    Require(dtStatusSucceed(mesh.init(data, size, DT_TILE_FREE_DATA)));
}

} // namespace

struct NavigationMesh::Polygons {
    /// A point on the mesh.
    struct Spot {
        // Detour's reference for no polygon, which stays in place when a search finds nothing.
        dtPolyRef polygon = 0;
        Vec3 point{0.0f};
    };

    Spot Nearest(Vec2 point) const {
        // A search takes time in proportion to its area, so it reaches just far enough to cover the whole mesh.
        const dtMeshHeader& header = *mesh.getTile(0)->header;
        const Vec3 center = InSpace(point);
        // The larger distance to either bound, on each axis: for a mesh from 0 to 10, a point at
        // 12 reaches 12 and a point at 3 reaches 7.
        const Vec3 reach = glm::max(center - glm::make_vec3(header.bmin), glm::make_vec3(header.bmax) - center);
        Spot spot;
        query.findNearestPoly(&center.x, &reach.x, &filter, &spot.polygon, &spot.point.x);
        return spot;
    }

    bool IsInSight(const Spot& from, const Spot& to) const {
        dtRaycastHit hit{};
        query.raycast(from.polygon, &from.point.x, &to.point.x, &filter, 0, &hit);
        // Detour reports the fraction of the line at which it hits an edge, and a huge number when
        // it reaches the end. A failed cast leaves 0, which counts as blocked.
        return hit.t >= 1.0f;
    }

    void AppendCorners(const Spot& from, const Spot& to, std::vector<Vec2>& way) const {
        std::array<dtPolyRef, kMaxPolygonsOnWay> corridor{};
        int length = 0;
        // If the goal cannot be reached, the corridor leads to the polygon nearest to it, and the
        // last corner is then the closest point on that polygon.
        query.findPath(from.polygon, to.polygon, &from.point.x, &to.point.x, &filter, corridor.data(), &length,
                       kMaxPolygonsOnWay);

        std::array<Vec3, kMaxPolygonsOnWay> corners;
        int count = 0;
        query.findStraightPath(&from.point.x, &to.point.x, corridor.data(), length, &corners[0].x, nullptr, nullptr,
                               &count, kMaxPolygonsOnWay);
        for (const Vec3& corner : std::span(corners.data(), static_cast<std::size_t>(count))) {
            way.push_back(OnGround(corner));
        }
    }

    dtNavMesh mesh;
    // Its searches share one pool of nodes even though they are const, so two threads must not
    // search at once.
    dtNavMeshQuery query;
    dtQueryFilter filter;
};

NavigationMesh::NavigationMesh(std::span<const GroundPatch> patches, float cellSize, float clearance)
    : _polygons(std::make_unique<Polygons>()) {
    // The polygon mesh is freed at the end of this statement, after Detour has made its own copy.
    LoadPolygons(_polygons->mesh, *BuildPolygons(patches, cellSize, clearance));
    Require(dtStatusSucceed(_polygons->query.init(&_polygons->mesh, kMaxSearchNodes)));
}

// Defined here because the pointer can only delete Polygons where that type is complete.
NavigationMesh::~NavigationMesh() = default;

std::vector<Vec2> NavigationMesh::FindWay(Vec2 from, Vec2 to) const {
    const Polygons::Spot start = _polygons->Nearest(from);
    const Polygons::Spot end = _polygons->Nearest(to);
    if (start.polygon == 0 || end.polygon == 0) {
        return {};
    }
    // A search through the polygons can bend a way that is really straight.
    if (_polygons->IsInSight(start, end)) {
        return {OnGround(start.point), OnGround(end.point)};
    }
    std::vector<Vec2> way;
    _polygons->AppendCorners(start, end, way);
    return way;
}

} // namespace engine
