/*
 * Holds a text with its settings and works out its shape, sizes and layout on demand, inside const
 * methods. Sizes and layouts are stored with the format and room they were made for and are redone
 * when either differs, so a new font size or alignment needs no clearing. The text itself is not
 * part of that key, so a change to it or to the literal flag must discard everything through
 * `ForgetShape`.
 */
#include "engine/text/TextBlock.h"

#include <cmath>

#include "engine/assets/Fields.h"

namespace engine {
namespace {

// Line breaking divides by the font size, so `SetFontSize(0)` stores 0.001.
constexpr float kSmallestFontSize = 0.001f;

} // namespace

void TextBlock::Describe(Fields<TextBlock>& fields) {
    fields.Add("text", &TextBlock::text);
    fields.Add("literal", &TextBlock::literal);
    fields.Add("fontSize", &TextBlock::fontSize).Above(0.0f);
    fields.Add("minFontSize", &TextBlock::minFontSize)
        .Check([](std::optional<float> size) { return !size || *size > 0.0f; }, "must be above 0");
    fields.Add("alignment", &TextBlock::alignment);
    fields.Add("wraps", &TextBlock::wraps);
    fields.Add("outline", &TextBlock::outline);
}

void TextBlock::SetText(std::string_view newText) {
    if (text != newText) {
        text = newText;
        ForgetShape();
    }
}

void TextBlock::SetLiteral(bool isLiteral) {
    if (std::exchange(literal, isLiteral) != isLiteral) {
        ForgetShape();
    }
}

void TextBlock::SetFontSize(float size) {
    fontSize = std::max(size, kSmallestFontSize);
    // The new value is stored before this call, so an override that measures again sees it.
    OnMeasureChanged();
}

void TextBlock::SetWraps(bool isWrapping) {
    wraps = isWrapping;
    OnMeasureChanged();
}

void TextBlock::SetOutline(const TextOutline& newOutline) {
    outline = newOutline;
    OnMeasureChanged();
}

Vec2 TextBlock::Measure(float width) const {
    // A layout group asks both ways in turn, so each answer is kept.
    auto& size = std::isinf(width) ? _unboundedSize : _boundedSize;
    // Infinity equals itself, so the unbounded answer is found again like any other.
    if (const TextFormat format = Format(); !size || size->format != format || size->room != width) {
        size = {format, width, TextLayout::Measure(Shaped(), format, width)};
    }
    return size->result;
}

const TextLayout& TextBlock::LayoutIn(const Rect& box) const {
    if (const TextFormat format = Format(); !_layout || _layout->format != format || _layout->room != box) {
        _layout = {format, box, TextLayout(Shaped(), format, box)};
    }
    return _layout->result;
}

void TextBlock::DrawText(DrawList& list, const Mat4& toScreen, const Rect& box, Color color, Color tint,
                         bool isPictured) const {
    // The character limit is no part of the layout's key, so revealing a text step by step does
    // not lay it out again. The setter keeps it at 0 or above, so the cast cannot wrap.
    PaintText(list, toScreen, Shaped(), LayoutIn(box),
              {.color = color,
               .tint = tint,
               .outline = outline,
               .characters = static_cast<std::size_t>(_maxVisibleCharacters),
               .isPictured = isPictured});
}

const ShapedText& TextBlock::Shaped() const {
    if (!_shaped) {
        _shaped = ShapeText(literal ? ParseLiteralText(text) : ParseRichText(text));
    }
    return *_shaped;
}

TextFormat TextBlock::Format() const {
    // This relies on the order of `TextAlignment`, three to a row from the top. `Right` is 5, so
    // column 2 and row 1 give [1, 0.5].
    const int column = static_cast<int>(alignment) % 3;
    const int row = static_cast<int>(alignment) / 3;
    return {.fontSize = fontSize,
            .minFontSize = minFontSize.value_or(fontSize),
            .alignment = Vec2(column, 2 - row) * 0.5f,
            .sideMargin = outline.width,
            .wraps = wraps};
}

void TextBlock::ForgetShape() {
    _shaped.reset();
    _layout.reset();
    _unboundedSize.reset();
    _boundedSize.reset();
    OnMeasureChanged();
}

} // namespace engine
