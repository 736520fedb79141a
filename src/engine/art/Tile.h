#pragma once

#include <optional>

#include "engine/art/Bitmap.h"
#include "engine/core/Rect.h"

namespace engine {

/// The side of an atlas page.
inline constexpr int kPageSide = 2048;

/// A page is kept at full, half and quarter size.
inline constexpr int kDetailLevels = 3;

/// Tiles lie on a grid of this many pixels and have a gutter as wide, so that no level mixes two of them.
inline constexpr int kTileGrid = 1 << (kDetailLevels - 1);

/// How a tile relates to the picture it was cut from.
struct TileShape {
    /// The part that was kept, as fractions of the picture from its bottom left. The rest is transparent.
    Rect ink;

    /// The size of that part in pixels. It starts `kTileGrid` from the tile's left and top.
    Vec2Int inkSize{0};
    bool isOpaque = false;

    /// Where the ink lies, as fractions of a sheet of `sheetSize` whose rows go down, once the tile is at `corner`.
    Rect InkOnSheet(Vec2Int corner, Vec2Int sheetSize) const;
};

/// What a picture's gutter is filled with, and so what its edges blend into.
enum class Gutter { EdgePixels, OppositeEdge, Transparent };

/// A picture made ready for an atlas: without its empty margins, and inside a gutter.
struct Tile {
    static Tile Cut(const Bitmap& picture, Gutter gutter);

    /// A large picture is better off alone: it is loaded only when it shows, while pages delay the first frame.
    bool WantsOwnSheet() const;

    TileShape shape;
    Bitmap bitmap;
};

/// Finds room on a square page, by default one of the atlas, for one tile after another, in rows of about equal
/// height.
class ShelfPacker {
public:
    explicit ShelfPacker(int side = kPageSide) : _side(side) {}

    /// The top-left corner, or nothing if the page is too full.
    std::optional<Vec2Int> Place(Vec2Int size);

    int UsedHeight() const { return _usedHeight; }

private:
    struct Shelf {
        Vec2Int freeCorner;
        int height;
    };

    int _side;
    std::vector<Shelf> _shelves;
    int _usedHeight = 0;
};

} // namespace engine
