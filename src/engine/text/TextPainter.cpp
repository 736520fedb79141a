/*
 * Draws a laid-out text as textured quads. Where allowed, the whole text becomes one cached
 * picture on a single quad. Otherwise three passes add outlines, then letters, then sprites, and
 * this order keeps an outline from covering a neighbouring letter. Pictures are looked up by their
 * resolution on the screen but placed in the units of the layout, so the two scales must not be
 * mixed.
 */
#include "engine/text/TextPainter.h"

#include "engine/assets/Fields.h"
#include "engine/render/DrawList.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/TextPictures.h"

namespace engine {
namespace {

// In ems, since the outline's width also serves as the layout's side margin.
constexpr float kWidestOutline = 0.5f;

// Keeps references to all that it is given, so it must not outlive the call that makes it.
class Painter {
public:
    Painter(DrawList& list, const Mat4& toScreen, const ShapedText& text, const TextLayout& layout,
            const TextLook& look)
        : _list(list),
          _toScreen(toScreen),
          _text(text),
          _layout(layout),
          _look(look),
          _pixelsPerUnit(std::max(glm::length(Vec2(toScreen[0])), glm::length(Vec2(toScreen[1])))) {}

    void AddOutlines() const {
        for (const ShapedGlyph& glyph : VisibleGlyphs()) {
            // Outlines overlap each other and lie under the letters. Fading them first keeps that from showing.
            const float alpha = ColorOf(glyph.character).a;
            const Color color = _look.outline.color;
            // `alpha` already contains the tint's, and `WithAlpha` replaces the product's own, so
            // the tint's alpha is not applied once more. Squaring makes outlines fade faster than
            // letters: at 0.5 an opaque outline is drawn at 0.25.
            AddGlyph(glyph, _look.outline, (color * _look.tint).WithAlpha(color.a * alpha * alpha));
        }
    }

    /// Returns false if the text is not one that a picture can show.
    bool TryAddPicture() const {
        const std::span<const ShapedGlyph> glyphs = VisibleGlyphs();
        if (!CanBePictured(glyphs)) {
            return false;
        }
        // All characters share one style here, so the first can speak for the rest.
        const ShapedText::Character& first = _text.characters[glyphs.front().character];
        const float em = _layout.FontSize() * first.style.scale;
        const int pixelsPerEm = GlyphCache::ResolutionFor(em * _pixelsPerUnit);
        const auto originOf = [&](const ShapedGlyph& glyph) {
            return _layout.Origin(glyph.character) + glyph.offset * _layout.FontSize();
        };
        // The letters' alpha and the tint stay out of the key, so a text that fades or changes
        // tint keeps using the same picture. Both are applied to the quad below.
        TextPictureKey key{.pixelsPerEm = pixelsPerEm,
                           .isBold = first.style.isBold,
                           .outlineWidth = _look.outline.width,
                           .outlineDrop = _look.outline.drop,
                           .letterColor = _look.color.WithAlpha(1.0f).ToBytes(),
                           .outlineColor = _look.outline.color.ToBytes()};
        // Pixels of the picture, not of the screen as in `_pixelsPerUnit`. With an em of 40 units
        // and a resolution of 64 this is 1.6, and dividing by it brings the picture back to layout
        // units.
        const float pixelsPerUnit = static_cast<float>(pixelsPerEm) / em;
        for (const ShapedGlyph& glyph : glyphs) {
            // Measured from the first glyph, so the same text elsewhere in its box gives the same
            // key. The positions are then rounded to whole pixels: 3.5 becomes 4 and -3.5 becomes
            // -3.
            const Vec2 offset = (originOf(glyph) - originOf(glyphs.front())) * pixelsPerUnit;
            key.glyphs.push_back({_text.characters[glyph.character].typeface, glyph.id,
                                  Vec2Int(FloorToInt(offset.x + 0.5f), FloorToInt(offset.y + 0.5f))});
        }
        const TextPicture* picture = TextPictures().Find(key);
        if (picture == nullptr) {
            return false;
        }
        // An empty picture still counts as success, since there is nothing left to draw.
        if (!picture->rect.IsEmpty()) {
            const Vec2 origin = originOf(glyphs.front());
            const float alpha = _look.color.a * first.style.alpha * _look.tint.a;
            _list.AddQuad(_toScreen,
                          {origin + picture->rect.min / pixelsPerUnit, origin + picture->rect.max / pixelsPerUnit},
                          picture->region, {.tint = _look.tint.WithAlpha(alpha)});
        }
        return true;
    }

    void AddLetters() const {
        for (const ShapedGlyph& glyph : VisibleGlyphs()) {
            AddGlyph(glyph, {}, ColorOf(glyph.character));
        }
    }

    void AddSprites() const {
        for (std::size_t index = 0; index < std::min(_look.characters, _text.characters.size()); ++index) {
            const ShapedText::Character& character = _text.characters[index];
            if (const Sprite* sprite = character.sprite) {
                const float em = _layout.FontSize() * character.style.scale;
                // The height is fixed by the font's configuration and the width follows the
                // sprite's proportions.
                const Vec2 size = sprite->Size() / sprite->Size().y * Fonts().Config().spriteHeight * em;
                // The advance includes the gap beside the sprite, so centring leaves half of it on
                // each side. Vertically the sprite is centred on the capitals.
                const Vec2 room(character.advance * _layout.FontSize(), Fonts().Primary().CapHeight() * em);
                // Only the alpha of the text's colour reaches a sprite, so coloured text does not
                // recolour it.
                _list.AddQuad(_toScreen, Rect::FromSize(_layout.Origin(index) + (room - size) * 0.5f, size),
                              sprite->Region(), {.tint = _look.tint.WithAlpha(ColorOf(index).a)});
            }
        }
    }

private:
    bool CanBePictured(std::span<const ShapedGlyph> glyphs) const {
        const auto isLikeFirst = [first = _text.characters.front()](const ShapedText::Character& character) {
            return character.style == first.style && character.sprite == nullptr;
        };
        // A picture holds one letter colour and the complete text. Hence it is refused for a text
        // without an outline, with a hidden character, a colour tag, a sprite or a mixture of
        // styles.
        return (_look.outline.width > 0.0f || _look.outline.drop > 0.0f) && !glyphs.empty() &&
               _look.characters >= _text.characters.size() && !_text.characters.front().style.color &&
               std::ranges::all_of(_text.characters, isLikeFirst);
    }

    // Glyphs are in the order of their characters, which the binary search relies on. A limit of 3
    // keeps the glyphs of characters 0, 1 and 2.
    std::span<const ShapedGlyph> VisibleGlyphs() const {
        return {_text.glyphs.begin(),
                std::ranges::lower_bound(_text.glyphs, _look.characters, {}, &ShapedGlyph::character)};
    }

    // A colour tag replaces the text's colour, but the alphas multiply: 0.5 from the tag's colour,
    // 0.5 from the text and 0.5 from an alpha tag make 0.125 before the tint.
    Color ColorOf(std::size_t character) const {
        const CharacterStyle& style = _text.characters[character].style;
        const Color color = style.color ? style.color->WithAlpha(style.color->a * _look.color.a) : _look.color;
        return color.WithAlpha(color.a * style.alpha) * _look.tint;
    }

    void AddGlyph(const ShapedGlyph& glyph, const TextOutline& outline, Color color) const {
        const ShapedText::Character& character = _text.characters[glyph.character];
        const float em = _layout.FontSize() * character.style.scale;
        // Leaves before the cache is asked, so invisible letters and those under `<size=0%>`
        // request no picture.
        if (color.a <= 0.0f || em * _pixelsPerUnit <= 0.0f) {
            return;
        }
        const GlyphPicture& picture = Glyphs().Find({.typeface = character.typeface,
                                                     .glyph = glyph.id,
                                                     .pixelsPerEm = GlyphCache::ResolutionFor(em * _pixelsPerUnit),
                                                     .isBold = character.style.isBold,
                                                     .outlineWidth = outline.width,
                                                     .outlineDrop = outline.drop});
        if (!picture.rect.IsEmpty()) {
            // The glyph's offset already contains its character's scale, so it is multiplied by
            // the font size alone. The picture's rectangle does not, so it takes `em`.
            const Vec2 origin = _layout.Origin(glyph.character) + glyph.offset * _layout.FontSize();
            _list.AddQuad(_toScreen, {origin + picture.rect.min * em, origin + picture.rect.max * em}, picture.region,
                          {.tint = color});
        }
    }

    DrawList& _list;
    const Mat4& _toScreen;
    const ShapedText& _text;
    const TextLayout& _layout;
    const TextLook& _look;
    // Taken from the longer of the two transformed axes: a matrix that scales by 2 across and 3 up
    // gives 3, so pictures are fine enough for both.
    float _pixelsPerUnit;
};

} // namespace

void TextOutline::Describe(Fields<TextOutline>& fields) {
    fields.Add("color", &TextOutline::color);
    fields.Add("width", &TextOutline::width).Between(0.0f, kWidestOutline);
    fields.Add("drop", &TextOutline::drop).Between(0.0f, kWidestOutline);
}

void PaintText(DrawList& list, const Mat4& toScreen, const ShapedText& text, const TextLayout& layout,
               const TextLook& look) {
    const Painter painter(list, toScreen, text, layout, look);
    // A failed attempt has added no quad, so the separate passes can follow without drawing
    // anything twice.
    if (look.isPictured && painter.TryAddPicture()) {
        return;
    }
    if (look.outline.width > 0.0f || look.outline.drop > 0.0f) {
        painter.AddOutlines();
    }
    painter.AddLetters();
    painter.AddSprites();
}

} // namespace engine
