#pragma once

#include <span>
#include <vector>

#include "engine/text/RichText.h"
#include "engine/text/Typeface.h"

namespace engine {

class Sprite;

/// A text turned into glyphs and widths, which hold for any font size and any box. Lengths are in ems of the text's
/// font size, with each character's own scale applied.
struct ShapedText {
    struct Character {
        char32_t code = 0;
        CharacterStyle style;
        float advance = 0.0f;
        const Typeface* typeface = nullptr; ///< Null for a sprite and for a control character.
        const Sprite* sprite = nullptr;
    };

    std::vector<Character> characters;

    /// In the order of their characters, each offset from the start of its own. Blanks have none.
    std::vector<ShapedGlyph> glyphs;
};

/// An unknown sprite becomes the font's "missing" box.
ShapedText ShapeText(std::span<const StyledCharacter> text);

/// A character that shows nothing, and after which a line may break.
inline bool IsBlank(char32_t code) {
    return code <= U' ' || code == U'\u3000';
}

} // namespace engine
