#include "engine/text/GlyphBitmap.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kFull = 255;

/// A round pen, drawn out downwards. Each value is added to the coverage of the pixel that the pen stands on, so a
/// half-covered pixel reaches half a pixel less far and the outline is as smooth as the glyph.
std::vector<int> MakePen(Vec2Int size, int reach, float width, float drop) {
    std::vector<int> pen;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const Vec2 offset(x - reach, y - reach);
            const float distance = glm::distance(offset, Vec2(0.0f, std::clamp(offset.y, 0.0f, drop)));
            pen.push_back(RoundHalfToEven((width - distance) * kFull));
        }
    }
    return pen;
}

bool IsSurrounded(const GlyphBitmap& glyph, int x, int y) {
    return std::min({glyph.At(x - 1, y), glyph.At(x + 1, y), glyph.At(x, y - 1), glyph.At(x, y + 1)}) == kFull;
}

void Stamp(GlyphBitmap& target, Vec2Int corner, const std::vector<int>& pen, Vec2Int penSize, int coverage) {
    for (int y = 0; y < penSize.y; ++y) {
        std::uint8_t* row = &target.coverage[(corner.y + y) * target.size.x + corner.x];
        const int* penRow = &pen[y * penSize.x];
        for (int x = 0; x < penSize.x; ++x) {
            row[x] = static_cast<std::uint8_t>(std::clamp<int>(penRow[x] + coverage, row[x], kFull));
        }
    }
}

} // namespace

// The pen is led along the edge of the bitmap. Offsetting the curves instead would turn the small holes of a heavy
// font inside out wherever the outline is wider than they are.
GlyphBitmap Outline(const GlyphBitmap& glyph, float width, float drop) {
    const int reach = CeilToInt(width);
    const Vec2Int penSize(2 * reach + 1, 2 * reach + 1 + CeilToInt(drop));
    const std::vector<int> pen = MakePen(penSize, reach, width, drop);

    GlyphBitmap grown{.size = glyph.size + penSize - 1, .topLeft = glyph.topLeft + Vec2Int(-reach, reach)};
    grown.coverage.resize(static_cast<std::size_t>(grown.size.x) * grown.size.y);
    for (int y = 0; y < glyph.size.y; ++y) {
        for (int x = 0; x < glyph.size.x; ++x) {
            if (IsSurrounded(glyph, x, y)) {
                grown.coverage[(y + reach) * grown.size.x + x + reach] = kFull;
            } else if (glyph.At(x, y) > 0) {
                Stamp(grown, {x, y}, pen, penSize, glyph.At(x, y));
            }
        }
    }
    return grown;
}

} // namespace engine
