#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/text/GlyphBitmap.h"

namespace engine {

/// Lengths are in ems: fractions of the font size.
struct ShapedGlyph {
    std::uint32_t id = 0;
    std::size_t character = 0; ///< The index of the character that it shows.
    float advance = 0.0f;
    Vec2 offset{0.0f};
};

/// One font file. FreeType draws its glyphs and HarfBuzz spaces them, as FreeType cannot read OpenType kerning.
class Typeface {
public:
    /// How much wider a bold glyph is, in ems.
    static constexpr float kBoldGain = 0.03f;

    /// Throws `DataError` for a file that is missing or holds no scalable font.
    explicit Typeface(const std::filesystem::path& file);
    ~Typeface();

    bool HasGlyph(char32_t code) const;

    /// Of the capital letters, in ems.
    float CapHeight() const;

    /// Kerned, from left to right and without ligatures. A character that the font lacks gets its "missing" box.
    std::vector<ShapedGlyph> Shape(std::u32string_view text) const;

    /// Empty for a blank or a damaged glyph.
    GlyphBitmap Rasterize(std::uint32_t glyph, int pixelsPerEm, bool isBold) const;

private:
    struct Handles;

    std::unique_ptr<Handles> _handles;
};

} // namespace engine
