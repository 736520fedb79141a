#pragma once

#include "engine/art/Tile.h"

namespace engine {

/// Where a sheet's full, half and quarter sizes lie in its texture: the smaller ones side by side below the full one.
///
/// They are not mipmaps because a quad has one scale all over. Choosing its level once, and not for every pixel,
/// takes a quarter off the cost of drawing in software.
struct DetailLayout {
    Vec2Int TextureSize() const { return {sheetSize.x, sheetSize.y + (levels > 1 ? sheetSize.y / 2 : 0)}; }

    Vec2Int CornerOf(int level) const {
        return level == 0 ? Vec2Int(0) : Vec2Int(sheetSize.x - (sheetSize.x >> (level - 1)), sheetSize.y);
    }

    /// As fractions of the texture.
    Rect PlaceOf(int level) const {
        const Vec2 whole = TextureSize();
        return Rect::FromSize(Vec2(CornerOf(level)) / whole, Vec2(sheetSize >> level) / whole);
    }

    /// Keeps to a level until it is all but halved, so that no picture is blurred by enlarging a smaller one.
    int LevelFor(float texelsPerPixel) const {
        constexpr float kAllButHalved = 1.95f;
        int level = 0;
        while (level + 1 < levels && texelsPerPixel >= kAllButHalved * static_cast<float>(1 << level)) {
            ++level;
        }
        return level;
    }

    Vec2Int sheetSize{0};
    int levels = kDetailLevels;
};

} // namespace engine
