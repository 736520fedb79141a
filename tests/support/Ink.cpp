/*
 * Draws a text alone on grey, captures the picture and collects the pixels that differ from the
 * backdrop. From these it works out the centre, the bounding box and whether the edge is touched.
 */
#include "support/Ink.h"

#include <algorithm>
#include <limits>

#include "engine/render/DrawList.h"
#include "engine/text/WorldText.h"

namespace engine {
namespace {

// Mid grey leaves room on both sides, so light letters and a dark outline both stand out. As a
// byte, 0.5 becomes 128.
constexpr Color kBackdrop{0.5f, 0.5f, 0.5f, 1.0f};
constexpr int kBackdropLevel = 128;

/// About a third of the way from the backdrop to white or to the outline's darkest.
constexpr int kFaintest = 40;

} // namespace

Ink Ink::Of(Offscreen& offscreen, WorldText& text, const View& view) {
    DrawList list;
    list.SetBackground(kBackdrop);
    text.Draw(list, view);
    const Bitmap& picture = offscreen.Capture(list).picture;
    Ink ink;
    Vec2 sum(0.0f);
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    for (int row = 0; row < picture.size.y; ++row) {
        for (int column = 0; column < picture.size.x; ++column) {
            const Pixel& pixel = picture.At(column, row);
            // The channel that differs most decides: a pixel of 128, 128, 180 differs by 52 and
            // counts, while 128, 128, 160 differs by 32 and does not.
            const int difference = std::max({std::abs(pixel[0] - kBackdropLevel), std::abs(pixel[1] - kBackdropLevel),
                                             std::abs(pixel[2] - kBackdropLevel)});
            if (difference <= kFaintest) {
                continue;
            }
            // The picture's first row is the top of the screen.
            const Vec2 at(static_cast<float>(column), static_cast<float>(picture.size.y - 1 - row));
            // Going row by row adds the indices in ascending order, which Overlaps depends on.
            ink.pixels.push_back(row * picture.size.x + column);
            ink.touchesEdge =
                ink.touchesEdge || column == 0 || row == 0 || column == picture.size.x - 1 || row == picture.size.y - 1;
            sum += at;
            low = glm::min(low, at);
            // A pixel covers one unit, so the box ends at its far side: a lone pixel in column 3
            // spans 3 to 4, with its centre at 3.5.
            high = glm::max(high, at + 1.0f);
        }
    }
    // Without ink the sum would be divided by zero and the box would keep its extreme starting
    // values, so the defaults stay.
    if (!ink.IsEmpty()) {
        ink.centre = sum / static_cast<float>(ink.pixels.size()) + 0.5f;
        ink.box = {low, high};
    }
    return ink;
}

bool Ink::Overlaps(const Ink& other) const {
    std::vector<int> common;
    // set_intersection needs both lists sorted. Indices are comparable only between pictures of
    // the same width.
    std::ranges::set_intersection(pixels, other.pixels, std::back_inserter(common));
    return !common.empty();
}

} // namespace engine
