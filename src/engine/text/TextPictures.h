#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ambient.h"
#include "engine/render/Texture.h"

namespace engine {

class Typeface;

/// A whole outlined text, letters over outlines, at one of `GlyphCache`'s resolutions.
struct TextPictureKey {
    struct Glyph {
        const Typeface* typeface = nullptr;
        std::uint32_t id = 0;
        Vec2Int offset{0}; ///< In pixels from the first glyph's origin, with y up.

        bool operator==(const Glyph&) const = default;
    };

    std::vector<Glyph> glyphs;
    int pixelsPerEm = 0;
    bool isBold = false;
    float outlineWidth = 0.0f; ///< In ems, as `TextOutline` has them.
    float outlineDrop = 0.0f;
    std::array<std::uint8_t, 4> letterColor{};  ///< Opaque.
    std::array<std::uint8_t, 4> outlineColor{}; ///< Not multiplied by its alpha.

    bool operator==(const TextPictureKey&) const = default;
};

struct TextPicture {
    TextureRegion region;
    Rect rect; ///< In pixels from the first glyph's origin, with y up.
};

/// Keeps pictures of whole texts, each drawn with one quad instead of two for every letter. They live on two sheets
/// of their own: when one is full, the other is emptied for the next pictures, unless a text has been drawn from it
/// in the same frame.
class TextPictureCache {
public:
    static constexpr int kSheetSide = 1024;

    TextPictureCache();
    ~TextPictureCache();

    /// Null if there is no room for it in this frame, or if it would not fit on a sheet at all.
    const TextPicture* Find(const TextPictureKey& key);

    std::size_t PictureCount() const;

private:
    class Page;

    std::array<std::unique_ptr<Page>, 2> _pages;
    std::size_t _current = 0;
};

inline TextPictureCache& TextPictures() {
    return Ambient<TextPictureCache>::Current();
}

} // namespace engine
