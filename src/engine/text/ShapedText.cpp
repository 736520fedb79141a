/*
 * Turns styled characters into glyphs and advances measured in ems. Each character is first
 * resolved to a sprite with a ready advance, to a typeface, or to neither. Neighbours that share a
 * typeface and a scale are then shaped together, and the resulting glyphs refer to characters by
 * their index in the whole text.
 */
#include "engine/text/ShapedText.h"

#include "engine/render/Sprite.h"
#include "engine/text/FontLibrary.h"

namespace engine {
namespace {

/// Room beside a sprite for the outline of the letters next to it.
constexpr float kSpriteGap = 0.16f;

ShapedText::Character Resolve(const StyledCharacter& styled) {
    const FontConfig& config = Fonts().Config();
    ShapedText::Character character{.code = styled.code == U'\t' ? U' ' : styled.code,
                                    .style = styled.style,
                                    .sprite = styled.sprite ? config.FindSprite(*styled.sprite) : nullptr};
    if (character.sprite != nullptr) {
        const Vec2 size = character.sprite->Size();
        // With a `spriteHeight` of 1, a sprite twice as wide as high advances 2 + 0.16 = 2.16 ems,
        // times its scale.
        character.advance = (config.spriteHeight * size.x / size.y + kSpriteGap) * character.style.scale;
    } else if (character.code >= U' ') {
        character.typeface = &Fonts().TypefaceFor(character.code);
    }
    return character;
}

/// Shapes the characters from `first` on that share its typeface and size, and returns where they end.
std::size_t ShapeRun(ShapedText& text, std::size_t first) {
    // The character at `first` must have a typeface. Colour and boldness do not end a run.
    const Typeface* typeface = text.characters[first].typeface;
    const float scale = text.characters[first].style.scale;
    std::u32string run;
    for (const ShapedText::Character& character : std::span(text.characters).subspan(first)) {
        if (character.typeface != typeface || character.style.scale != scale) {
            break;
        }
        run.push_back(character.code);
    }

    for (ShapedGlyph glyph : typeface->Shape(run)) {
        glyph.character += first;
        ShapedText::Character& character = text.characters[glyph.character];
        // A glyph without an advance of its own, such as a combining mark, must not push its
        // neighbours apart.
        const float spacing = glyph.advance > 0.0f ? Fonts().Config().letterSpacing : 0.0f;
        // Half the spacing goes before the glyph. `character.advance` still holds only the earlier
        // glyphs of the same character, already scaled, so it is added after the multiplication
        // and before its own update below.
        glyph.offset = (glyph.offset + Vec2(spacing * 0.5f, 0.0f)) * scale + Vec2(character.advance, 0.0f);
        glyph.advance = (glyph.advance + spacing + (character.style.isBold ? Typeface::kBoldGain : 0.0f)) * scale;
        character.advance += glyph.advance;
        // A blank has widened its character by now; only its glyph is left out.
        if (!IsBlank(character.code)) {
            text.glyphs.push_back(glyph);
        }
    }
    return first + run.size();
}

} // namespace

ShapedText ShapeText(std::span<const StyledCharacter> text) {
    ShapedText shaped;
    shaped.characters.reserve(text.size());
    for (const StyledCharacter& character : text) {
        shaped.characters.push_back(Resolve(character));
    }
    for (std::size_t next = 0; next < text.size();) {
        next = shaped.characters[next].typeface != nullptr ? ShapeRun(shaped, next) : next + 1;
    }
    return shaped;
}

} // namespace engine
