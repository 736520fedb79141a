/*
 * Splits the text at its first 'x' and accepts it only if both halves are whole numbers within the
 * limits.
 */
#include "engine/platform/ScreenSize.h"

#include <charconv>

#include <fmt/format.h>

namespace engine {
namespace {

constexpr int kShortestSide = 64;
constexpr int kLongestSide = 8192;

// Parsing must use up the text: "540x960x2" leaves "960x2" for the second side, which stops at the
// 'x' and is refused.
bool ParseSide(std::string_view text, int& side) {
    const auto [end, error] = std::from_chars(text.begin(), text.end(), side);
    return error == std::errc() && end == text.end() && side >= kShortestSide && side <= kLongestSide;
}

} // namespace

Vec2Int ParseScreenSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    Vec2Int size;
    if (cross == std::string_view::npos || !ParseSide(text.substr(0, cross), size.x) ||
        !ParseSide(text.substr(cross + 1), size.y)) {
        throw std::invalid_argument(
            fmt::format("'{}' is not a size like 540x960, of {} to {} a side", text, kShortestSide, kLongestSide));
    }
    return size;
}

} // namespace engine
