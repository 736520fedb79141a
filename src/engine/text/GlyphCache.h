#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/core/Ambient.h"
#include "engine/render/Texture.h"
#include "engine/text/GlyphBitmap.h"

namespace engine {

class Typeface;

/// One picture of a glyph: the letter itself, or its outline if that has a width or a drop. Lengths are in ems.
struct GlyphKey {
    const Typeface* typeface = nullptr;
    std::uint32_t glyph = 0;
    int pixelsPerEm = 0;
    bool isBold = false;
    float outlineWidth = 0.0f;
    float outlineDrop = 0.0f;

    bool operator==(const GlyphKey&) const = default;
};

struct GlyphPicture {
    TextureRegion region;
    Rect rect; ///< In ems from the glyph's origin; empty if there is nothing to draw.
};

/// Rasterises each glyph into the atlas when it is first drawn.
class GlyphCache {
public:
    /// The resolution for a text whose em covers that many pixels of the screen. There are only a few, each about
    /// 1.4 times the last, so text is never enlarged and a tween of its scale cannot flood the atlas.
    static int ResolutionFor(float screenPixelsPerEm);

    const GlyphPicture& Find(const GlyphKey& key);
    std::size_t PictureCount() const { return _pictures.size(); }

    /// The glyph as it is before it goes into the atlas, for a picture of many glyphs.
    const GlyphBitmap& Coverage(const GlyphKey& key);

private:
    struct Hash {
        std::size_t operator()(const GlyphKey& key) const;
    };

    std::unordered_map<GlyphKey, GlyphPicture, Hash> _pictures;
    std::unordered_map<GlyphKey, GlyphBitmap, Hash> _coverages;
};

inline GlyphCache& Glyphs() {
    return Ambient<GlyphCache>::Current();
}

} // namespace engine
