/*
 * Describes, draws and measures a text that is placed in the world. Drawing and measuring use the
 * same `Box()`, so they agree on where lines wrap and how far the text shrinks. `Bounds` works
 * from the outlined ink of each glyph rather than from the box, so the result may be smaller or
 * larger than the box.
 */
#include "engine/text/WorldText.h"

#include <limits>

#include "engine/assets/Fields.h"
#include "engine/text/GlyphCache.h"

namespace engine {

void WorldText::Describe(Fields<WorldText>& fields) {
    fields.Inherit<WorldDrawable>();
    fields.Inherit<TextBlock>();
    fields.Add("color", &WorldText::color);
    fields.Add("size", &WorldText::size);
    fields.AddProperty("color", &WorldText::SetColor);
    fields.AddProperty<float>("alpha", [](WorldText& self, float alpha) { self.color.a = alpha; });
}

void WorldText::Draw(DrawList& list, const View& view) {
    // World texts come many at a time, and seldom change.
    DrawText(list, view.worldToScreen * GetTransform().LocalToWorld(), Box(), color, kWhite, /*isPictured=*/true);
}

Rect WorldText::Bounds() const {
    // The shapes of the letters are much the same at any resolution, and this one is fine enough to be close.
    constexpr float kPixelsPerEm = 64.0f;
    // Ink is measured in pixels of this resolution, so the division below must use it and not the
    // 64 asked for.
    const int pixelsPerEm = GlyphCache::ResolutionFor(kPixelsPerEm);
    const ShapedText& shaped = Shaped();
    const TextLayout& layout = LayoutIn(Box());
    const TextOutline& outline = GetOutline();
    // Starts inside out, so that the first rectangle covered replaces it entirely.
    Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    const auto cover = [&bounds](const Rect& rect) {
        bounds = {glm::min(bounds.min, rect.min), glm::max(bounds.max, rect.max)};
    };
    for (std::size_t character = 0; character < shaped.characters.size(); ++character) {
        if (shaped.characters[character].sprite) {
            const Rect caret = layout.Caret(character);
            // A sprite reaches to the caret of the next character, which for the last one is the
            // caret after the text.
            cover({caret.min, Vec2(layout.Caret(character + 1).max.x, caret.max.y)});
        }
    }
    for (const ShapedGlyph& glyph : shaped.glyphs) {
        const ShapedText::Character& character = shaped.characters[glyph.character];
        const GlyphBitmap& ink = Glyphs().Coverage({.typeface = character.typeface,
                                                    .glyph = glyph.id,
                                                    .pixelsPerEm = pixelsPerEm,
                                                    .isBold = character.style.isBold,
                                                    .outlineWidth = outline.width,
                                                    .outlineDrop = outline.drop});
        // A space has no ink, and would otherwise stretch the bounds to its origin.
        if (ink.size.x > 0 && ink.size.y > 0) {
            const float em = layout.FontSize() * character.style.scale;
            const Vec2 origin = layout.Origin(glyph.character) + glyph.offset * layout.FontSize();
            const Vec2 topLeft(ink.topLeft);
            const Vec2 size(ink.size);
            // `topLeft.y` counts up from the baseline and the rows go down from it. With 64 pixels
            // per em and an em of 2, a top of 48 and a height of 50 cover -0.0625 to 1.5.
            cover({origin + Vec2(topLeft.x, topLeft.y - size.y) * em / static_cast<float>(pixelsPerEm),
                   origin + Vec2(topLeft.x + size.x, topLeft.y) * em / static_cast<float>(pixelsPerEm)});
        }
    }
    // With nothing to cover, the result is a point at the text's start instead of the inside-out
    // rectangle.
    return bounds.IsEmpty() ? Rect::FromSize(layout.Origin(0), Vec2(0.0f)) : bounds;
}

Rect WorldText::Box() const {
    return {size * -0.5f, size * 0.5f};
}

} // namespace engine
