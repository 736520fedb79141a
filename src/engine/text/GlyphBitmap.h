#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// How much of each pixel a glyph covers, from 0 to 255, with the top row first.
struct GlyphBitmap {
    Vec2Int size{0};
    Vec2Int topLeft{0}; ///< From the glyph's origin on the baseline, with y up.
    std::vector<std::uint8_t> coverage;

    /// 0 outside the bitmap.
    std::uint8_t At(int x, int y) const {
        return x >= 0 && y >= 0 && x < size.x && y < size.y ? coverage[y * size.x + x] : 0;
    }
};

/// The glyph grown by `width` pixels all round and by `drop` more downwards.
GlyphBitmap Outline(const GlyphBitmap& glyph, float width, float drop);

} // namespace engine
