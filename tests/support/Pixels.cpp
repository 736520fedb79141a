/*
 * Compares pixels with a colour given as text, either through a matcher or by counting over a
 * whole screenshot.
 */
#include "support/Pixels.h"

namespace engine {
namespace {

Pixel PixelOf(std::string_view color) {
    // A text that does not parse makes value() throw, so a mistyped colour cannot pass for a
    // mismatch.
    return Color::Parse(color).value().ToBytes();
}

bool IsNear(const Pixel& a, const Pixel& b, int tolerance) {
    // Every channel must be within the tolerance by itself: with 3, a channel of 203 matches 200
    // and 204 does not.
    return std::equal(a.begin(), a.end(), b.begin(), [=](int x, int y) { return std::abs(x - y) <= tolerance; });
}

MATCHER_P2(IsColor, color, tolerance, "") {
    return IsNear(arg, PixelOf(color), tolerance);
}

} // namespace

testing::Matcher<const Pixel&> HasColor(std::string_view color, int tolerance) {
    // The matcher may outlive the caller's text, so it keeps a string of its own.
    return IsColor(std::string(color), tolerance);
}

int CountPixels(const Screenshot& shot, std::string_view color, int tolerance) {
    const auto matches = [wanted = PixelOf(color), tolerance](const Pixel& pixel) {
        return IsNear(pixel, wanted, tolerance);
    };
    return static_cast<int>(std::ranges::count_if(shot.picture.pixels, matches));
}

} // namespace engine
