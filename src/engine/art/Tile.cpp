/*
 * Cuts pictures down to their visible part, wraps them in a gutter and finds them room on a page.
 * `Tile::Cut` makes sizes that are multiples of `kTileGrid`, so tiles placed side by side from 0
 * stay on the grid. Pixel rows go down, while `TileShape::ink` is measured from the bottom, hence
 * the flips of y.
 */
#include "engine/art/Tile.h"

#include <utility>

namespace engine {
namespace {

/// Transparent pixels kept round the ink, so that an outline fades out inside its quad at any angle.
constexpr int kFringe = 2;

// `min` is inside, `max` is one past the end.
struct PixelBounds {
    Vec2Int min;
    Vec2Int max;
};

PixelBounds FindInk(const Bitmap& picture) {
    PixelBounds ink{picture.size, Vec2Int(0)};
    for (int y = 0; y < picture.size.y; ++y) {
        for (int x = 0; x < picture.size.x; ++x) {
            if (picture.At(x, y).back() != 0) {
                ink = {glm::min(ink.min, {x, y}), glm::max(ink.max, {x + 1, y + 1})};
            }
        }
    }
    // Without ink, `min` is still the picture's size and `max` is 0. This brings both to 0, and
    // the fringe then leaves a corner of at most 2 x 2 pixels.
    ink.min = glm::min(ink.min, ink.max);
    return {glm::max(ink.min - kFringe, 0), glm::min(ink.max + kFringe, picture.size)};
}

Pixel Sample(const Bitmap& picture, Vec2Int point, Gutter gutter) {
    // The added multiple keeps the remainder from being negative: in a width of 10, x = -4 becomes
    // 36 % 10 = 6.
    const Vec2Int inside = gutter == Gutter::OppositeEdge ? (point + picture.size * kTileGrid) % picture.size
                                                          : glm::clamp(point, Vec2Int(0), picture.size - 1);
    return gutter == Gutter::Transparent && inside != point ? Pixel{} : picture.At(inside.x, inside.y);
}

} // namespace

Tile Tile::Cut(const Bitmap& picture, Gutter gutter) {
    if (picture.pixels.empty()) {
        return {.bitmap = Bitmap::Blank(Vec2Int(kTileGrid))};
    }
    const PixelBounds ink = FindInk(picture);
    const Vec2 min = Vec2(ink.min) / Vec2(picture.size);
    const Vec2 max = Vec2(ink.max) / Vec2(picture.size);
    const TileShape shape{
        .ink = {{min.x, 1.0f - max.y}, {max.x, 1.0f - min.y}},
        .inkSize = ink.max - ink.min,
        .isOpaque = std::ranges::all_of(picture.pixels, [](const Pixel& pixel) { return pixel.back() == 255; }),
    };

    // Rounds up to whole cells and adds one on each side: ink 10 wide takes 3 + 2 cells, or 20
    // pixels.
    Bitmap bitmap = Bitmap::Blank(((shape.inkSize + kTileGrid - 1) / kTileGrid + 2) * kTileGrid);
    for (int y = 0; y < bitmap.size.y; ++y) {
        for (int x = 0; x < bitmap.size.x; ++x) {
            bitmap.At(x, y) = Sample(picture, ink.min - kTileGrid + Vec2Int(x, y), gutter);
        }
    }
    return {shape, std::move(bitmap)};
}

Rect TileShape::InkOnSheet(Vec2Int corner, Vec2Int sheetSize) const {
    const Vec2 topLeft = Vec2(corner + kTileGrid) / Vec2(sheetSize);
    const Vec2 bottomRight = topLeft + Vec2(inkSize) / Vec2(sheetSize);
    return {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}};
}

bool Tile::WantsOwnSheet() const {
    // The limit is 524288 pixels, so 1024 x 512 still goes on a page.
    return std::max(bitmap.size.x, bitmap.size.y) > kPageSide ||
           bitmap.size.x * bitmap.size.y > kPageSide * kPageSide / 8;
}

// `size.x` must not exceed the page's side. A shelf 40 high takes tiles from 30 up; lower ones use
// it only when no new shelf fits.
std::optional<Vec2Int> ShelfPacker::Place(Vec2Int size) {
    const bool canOpenShelf = _usedHeight + size.y <= _side;
    auto shelf = std::ranges::find_if(_shelves, [&](const Shelf& candidate) {
        const bool isSnug = candidate.height * 3 <= size.y * 4;
        return candidate.freeCorner.x + size.x <= _side && candidate.height >= size.y && (isSnug || !canOpenShelf);
    });
    if (shelf == _shelves.end()) {
        if (!canOpenShelf) {
            return std::nullopt;
        }
        shelf = _shelves.insert(shelf, {{0, _usedHeight}, size.y});
        _usedHeight += size.y;
    }
    return std::exchange(shelf->freeCorner, shelf->freeCorner + Vec2Int(size.x, 0));
}

} // namespace engine
