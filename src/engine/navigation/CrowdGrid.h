#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// Where the members of a crowd stand in one frame, for asking who is in whose way. An answer looks at a bounded
/// number of them, so that its cost does not grow with the crush.
class CrowdGrid {
public:
    struct Member {
        Vec2 position{0.0f};
        float radius = 0.0f;
    };

    CrowdGrid() { Clear(); }

    void Clear();

    /// Returns the member's index.
    int Add(Member member);

    /// How hard those who overlap the member push it along `side`, from -1 to 1.
    float PushOn(int index, Vec2 side) const;

private:
    static constexpr int kCellsPerSide = 32;
    static constexpr int kNobody = -1;

    struct Entry : Member {
        int nextInCell = kNobody;
    };

    /// The grid repeats in both directions.
    static std::size_t SlotOf(Vec2Int cell);

    std::array<int, kCellsPerSide * kCellsPerSide> _firstInCell{};
    std::vector<Entry> _entries;
};

} // namespace engine
