/*
 * Places a shaped text in a box: it settles the font size, breaks the lines at that size, then
 * walks down them and records a stop for each character. Measuring, fitting and placing share the
 * same line breaking and the same extent, so they agree on how much room a text takes. Caret
 * queries are answered from the stops alone.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <limits>

#include "engine/text/FontLibrary.h"
#include "engine/text/LineBreaking.h"

namespace engine {
namespace {

/// In ems. A box of exactly the measured size must hold its text, however the arithmetic rounds.
constexpr float kSlack = 0.001f;
// Each step halves the range: between 20 and 40, eight steps leave 20 / 256, about 0.08.
constexpr int kShrinkSteps = 8;

std::vector<TextLine> LinesAt(const ShapedText& text, const TextFormat& format, float fontSize, float width) {
    return BreakLines(text, format.wraps ? width / fontSize - 2.0f * format.sideMargin + kSlack
                                         : std::numeric_limits<float>::infinity());
}

/// In ems.
Vec2 ExtentOf(const std::vector<TextLine>& lines, const TextFormat& format) {
    // A line without width gets no margins but still adds its height.
    Vec2 extent(0.0f);
    for (const TextLine& line : lines) {
        extent.x = std::max(extent.x, line.width > 0.0f ? line.width + 2.0f * format.sideMargin : 0.0f);
        extent.y += line.scale * Fonts().Config().lineHeight;
    }
    return extent;
}

float FitFontSize(const ShapedText& text, const TextFormat& format, Vec2 room) {
    const auto fits = [&](float fontSize) {
        const std::vector<TextLine> lines = LinesAt(text, format, fontSize, room.x);
        const Vec2 needed = (ExtentOf(lines, format) - kSlack) * fontSize;
        // A split word counts as not fitting, so the text shrinks before it breaks a word.
        return needed.x <= room.x && needed.y <= room.y && std::ranges::none_of(lines, &TextLine::endsInsideWord);
    };
    if (format.minFontSize >= format.fontSize || fits(format.fontSize)) {
        return format.fontSize;
    }
    // The minimum is taken without a test. If no tried size fits, it is returned and the text
    // sticks out of the box.
    float smaller = format.minFontSize;
    float tooLarge = format.fontSize;
    for (int step = 0; step < kShrinkSteps; ++step) {
        const float middle = (smaller + tooLarge) * 0.5f;
        (fits(middle) ? smaller : tooLarge) = middle;
    }
    return smaller;
}

} // namespace

TextLayout::TextLayout(const ShapedText& text, const TextFormat& format, const Rect& box)
    : _fontSize(FitFontSize(text, format, box.Size())), _stops(text.characters.size() + 1) {
    const std::vector<TextLine> lines = LinesAt(text, format, _fontSize, box.Size().x);
    const float margin = format.sideMargin * _fontSize;
    // Up is positive. Alignment 0 puts the top one text height above the box's lower edge, and 1
    // puts it at the upper edge.
    float top = Lerp(box.min.y + ExtentOf(lines, format).y * _fontSize, box.max.y, format.alignment.y);
    for (const TextLine& line : lines) {
        const float em = line.scale * _fontSize;
        const float bottom = top - Fonts().Config().lineHeight * em;
        // Capitals and digits stand in the middle of their line, so that a label looks centred on its button.
        Vec2 pen(Lerp(box.min.x + margin, box.max.x - margin - line.width * _fontSize, format.alignment.x),
                 (top + bottom - Fonts().Primary().CapHeight() * em) * 0.5f);
        for (std::size_t index = line.first; index < line.end; ++index) {
            _stops[index] = {pen, bottom, top};
            // Blanks at the end of a line move the pen too, although `line.width` leaves them out
            // of the alignment.
            pen.x += text.characters[index].advance * _fontSize;
        }
        // A following line that starts at this index overwrites the entry; after the last line it
        // stays as the end stop.
        _stops[line.end] = {pen, bottom, top};
        top = bottom;
    }
}

Vec2 TextLayout::Measure(const ShapedText& text, const TextFormat& format, float width) {
    return ExtentOf(LinesAt(text, format, format.fontSize, width), format) * format.fontSize;
}

Rect TextLayout::Caret(std::size_t character) const {
    const Stop& stop = _stops[std::min(character, _stops.size() - 1)];
    return {{stop.origin.x, stop.bottom}, {stop.origin.x, stop.top}};
}

std::size_t TextLayout::NearestCaret(Vec2 point) const {
    // Pairs compare their vertical part first, which is 0 within a line's height, so the
    // horizontal distance only decides between stops that are equally near vertically.
    const auto distance = [point](const Stop& stop) {
        return std::pair(std::max({stop.bottom - point.y, point.y - stop.top, 0.0f}),
                         std::abs(stop.origin.x - point.x));
    };
    return std::ranges::min_element(_stops, {}, distance) - _stops.begin();
}

} // namespace engine
