#include "engine/text/GlyphCache.h"

#include <algorithm>
#include <array>

#include "engine/art/Bitmap.h"
#include "engine/render/Atlas.h"
#include "engine/text/Typeface.h"

namespace engine {
namespace {

constexpr std::array kResolutions{16, 23, 32, 45, 64, 90, 128, 181, 256};

/// A glyph falls between the pixels of the screen, and filtering would blur one with no finer pixels than they.
constexpr float kOversampling = 1.25f;

GlyphBitmap Rasterize(const GlyphKey& key) {
    GlyphBitmap glyph = key.typeface->Rasterize(key.glyph, key.pixelsPerEm, key.isBold);
    const auto em = static_cast<float>(key.pixelsPerEm);
    if (!glyph.coverage.empty() && (key.outlineWidth > 0.0f || key.outlineDrop > 0.0f)) {
        glyph = Outline(glyph, key.outlineWidth * em, key.outlineDrop * em);
    }
    return glyph;
}

GlyphPicture PictureOf(const GlyphKey& key) {
    const GlyphBitmap glyph = Rasterize(key);
    if (glyph.coverage.empty()) {
        return {};
    }
    const auto em = static_cast<float>(key.pixelsPerEm);

    // With a clear pixel all round, the edge of the quad never cuts through the filtered edge of the letter.
    Bitmap white = Bitmap::Blank(glyph.size + 2);
    for (int y = 0; y < glyph.size.y; ++y) {
        for (int x = 0; x < glyph.size.x; ++x) {
            white.At(x + 1, y + 1).fill(glyph.At(x, y));
        }
    }
    const Vec2 bottomLeft = glyph.topLeft - Vec2Int(1, glyph.size.y + 1);
    return {Atlas().Add(white), Rect::FromSize(bottomLeft / em, Vec2(white.size) / em)};
}

} // namespace

int GlyphCache::ResolutionFor(float screenPixelsPerEm) {
    return *std::lower_bound(kResolutions.begin(), kResolutions.end() - 1,
                             CeilToInt(screenPixelsPerEm * kOversampling));
}

const GlyphPicture& GlyphCache::Find(const GlyphKey& key) {
    const auto found = _pictures.find(key);
    return (found != _pictures.end() ? found : _pictures.emplace(key, PictureOf(key)).first)->second;
}

const GlyphBitmap& GlyphCache::Coverage(const GlyphKey& key) {
    const auto found = _coverages.find(key);
    return (found != _coverages.end() ? found : _coverages.emplace(key, Rasterize(key)).first)->second;
}

std::size_t GlyphCache::Hash::operator()(const GlyphKey& key) const {
    return (std::size_t{key.glyph} * 1024 + key.pixelsPerEm) * 2 + (key.outlineWidth > 0.0f ? 1 : 0);
}

} // namespace engine
