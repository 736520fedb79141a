/*
 * Sorts a frame's crowd into square cells and sums how hard overlapping neighbours push one member
 * sideways. Each slot heads a list that is chained by index through one shared vector. Everyone
 * who should count must be added before a push is asked for.
 */
#include "engine/navigation/CrowdGrid.h"

#include <utility>

namespace engine {
namespace {

/// Neighbours are looked for in the four nearest cells, which finds all within half of this.
constexpr float kCellSize = 2.0f;
constexpr int kMaxLooksPerCell = 4;

Vec2Int CellOf(Vec2 position) {
    return {FloorToInt(position.x / kCellSize), FloorToInt(position.y / kCellSize)};
}

} // namespace

void CrowdGrid::Clear() {
    _firstInCell.fill(kNobody);
    _entries.clear();
}

int CrowdGrid::Add(Member member) {
    const int index = static_cast<int>(_entries.size());
    _entries.push_back({member, std::exchange(_firstInCell[SlotOf(CellOf(member.position))], index)});
    return index;
}

float CrowdGrid::PushOn(int index, Vec2 side) const {
    const Member& self = _entries[static_cast<std::size_t>(index)];
    // Half a cell back picks the right four cells: x = 4.5 gives 3.5 and so cell 1, and cells 1
    // and 2 span 2 to 6.
    const Vec2Int corner = CellOf(self.position - kCellSize * 0.5f);
    float push = 0.0f;
    for (const Vec2Int& offset : {Vec2Int(0, 0), Vec2Int(1, 0), Vec2Int(0, 1), Vec2Int(1, 1)}) {
        int next = _firstInCell[SlotOf(corner + offset)];
        for (int looks = 0; next != kNobody && looks < kMaxLooksPerCell; ++looks) {
            const Entry& other = _entries[static_cast<std::size_t>(next)];
            const Vec2 away = self.position - other.position;
            const float reach = self.radius + other.radius;
            if (next != index && SquaredLength(away) < reach * reach) {
                // Two who are exactly in line must still choose different sides.
                const float sideways = glm::dot(away, side);
                const float direction =
                    sideways != 0.0f ? sideways : static_cast<float>(index - next) * (side.x + side.y);
                // Grows from 0 at a touch to 1 at the same spot: two radii of 0.4 at a distance of
                // 0.4 give 1 - 0.16 / 0.64 = 0.75.
                push += std::copysign(1.0f - SquaredLength(away) / (reach * reach), direction);
            }
            next = other.nextInCell;
        }
    }
    return std::clamp(push, -1.0f, 1.0f);
}

std::size_t CrowdGrid::SlotOf(Vec2Int cell) {
    // The mask needs a power of two, and wraps negative cells too: -1 becomes 31. Cells 32 apart
    // share a slot, so PushOn still has to test the distance.
    const Vec2Int wrapped = cell & (kCellsPerSide - 1);
    return static_cast<std::size_t>(wrapped.y) * kCellsPerSide + static_cast<std::size_t>(wrapped.x);
}

} // namespace engine
