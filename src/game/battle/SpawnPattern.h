#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace game {

/// The indexes in a text such as "4, 0,,9", in the order written; none if an entry is not a whole number.
std::optional<std::vector<int>> ParseSpawnPattern(std::string_view text);

/// The points at those indexes, each clamped to the list. Without indexes, all points.
std::vector<engine::Vec3> PickSpawnPoints(const std::vector<engine::Vec3>& points, const std::vector<int>& indexes);

/// A third of a side of nine points.
enum class SpawnPattern { NONE, LEFT, MID, RIGHT };

struct PatternRange {
    std::size_t start = 0;
    std::size_t count = 0;
};

/// `NONE` is all `pointCount` points.
PatternRange GetPatternRange(SpawnPattern pattern, std::size_t pointCount);

/// Replaces the target's points with as many of the range as the source has.
void SetSpawnPoints(std::vector<engine::Vec3>& targetList, const std::vector<engine::Vec3>& sourceList,
                    PatternRange range);

} // namespace game
