/*
 * Turns a written list of indexes, or a named third of a side, into the points where units appear.
 * The two routes are independent. Text goes through ParseSpawnPattern, whose result
 * PickSpawnPoints looks up in a list of points; an enum value goes through GetPatternRange, whose
 * result SetSpawnPoints cuts out of a source list.
 */
#include "game/battle/SpawnPattern.h"

#include <charconv>
#include <ranges>

using namespace engine;

namespace game {
namespace {

std::optional<int> ParseIndex(std::string_view entry) {
    constexpr std::string_view kWhiteSpace = " \t\n\r\v\f";
    // For a blank entry the search returns npos, which the minimum turns into the entry's size.
    // The entry ends up empty and from_chars rejects it, so "4, ,9" fails although "4,,9" passes.
    entry.remove_prefix(std::min(entry.find_first_not_of(kWhiteSpace), entry.size()));
    entry = entry.substr(0, entry.find_last_not_of(kWhiteSpace) + 1);
    // A number may carry a plus, as in "+2", but not in front of a minus.
    if (entry.starts_with('+') && !entry.substr(1).starts_with('-')) {
        entry.remove_prefix(1);
    }
    int index = 0;
    const auto [end, error] = std::from_chars(entry.begin(), entry.end(), index);
    // Parsing must use up the entry: "4x" yields 4 but stops at the x, so it is refused.
    return error == std::errc() && end == entry.end() ? std::optional(index) : std::nullopt;
}

} // namespace

std::optional<std::vector<int>> ParseSpawnPattern(std::string_view text) {
    std::vector<int> indexes;
    for (const auto entry : std::views::split(text, ',')) {
        if (entry.empty()) {
            continue;
        }
        const std::optional<int> index = ParseIndex({entry.begin(), entry.end()});
        if (!index) {
            return std::nullopt;
        }
        indexes.push_back(*index);
    }
    return indexes;
}

std::vector<Vec3> PickSpawnPoints(const std::vector<Vec3>& points, const std::vector<int>& indexes) {
    std::vector<Vec3> picked;
    picked.reserve(indexes.size());
    for (const int index : indexes) {
        picked.push_back(points[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(points.size()) - 1))]);
    }
    return picked.empty() ? points : picked;
}

PatternRange GetPatternRange(SpawnPattern pattern, std::size_t pointCount) {
    constexpr std::size_t kThird = 3;
    if (pattern == SpawnPattern::NONE) {
        return {0, pointCount};
    }
    // RIGHT has the value 3, so it starts at (3 - 1) * 3 = 6.
    return {(static_cast<std::size_t>(pattern) - 1) * kThird, kThird};
}

void SetSpawnPoints(std::vector<Vec3>& targetList, const std::vector<Vec3>& sourceList, PatternRange range) {
    // Both views stop at the end of the list: start 6 and count 3 on seven points give one point.
    const auto points = sourceList | std::views::drop(range.start) | std::views::take(range.count);
    targetList.assign(points.begin(), points.end());
}

} // namespace game
