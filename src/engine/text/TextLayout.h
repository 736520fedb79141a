#pragma once

#include <vector>

#include "engine/core/Rect.h"
#include "engine/text/ShapedText.h"

namespace engine {

/// How a text is put into a box. Sizes are in the units of the box.
struct TextFormat {
    float fontSize = 0.0f;
    float minFontSize = 0.0f; ///< How far it may shrink to fit.
    Vec2 alignment{0.5f};     ///< From [0, 0] for the bottom left to [1, 1] for the top right.
    float sideMargin = 0.0f;  ///< In ems.
    bool wraps = false;

    bool operator==(const TextFormat&) const = default;
};

/// Where each character of a text stands in a box. What does not fit sticks out.
class TextLayout {
public:
    TextLayout(const ShapedText& text, const TextFormat& format, const Rect& box);

    /// The size of the smallest box that holds the text at its full font size, wrapped (if it wraps) to `width`.
    static Vec2 Measure(const ShapedText& text, const TextFormat& format, float width);

    /// After shrinking.
    float FontSize() const { return _fontSize; }

    /// Where a character starts on its baseline.
    Vec2 Origin(std::size_t character) const { return _stops[character].origin; }

    /// A rectangle of no width and a line's height, before the character of that index or else after the last.
    Rect Caret(std::size_t character) const;

    /// The index whose caret is nearest, on the nearest line.
    std::size_t NearestCaret(Vec2 point) const;

private:
    struct Stop {
        Vec2 origin{0.0f};
        float bottom = 0.0f;
        float top = 0.0f;
    };

    float _fontSize;
    std::vector<Stop> _stops; ///< One for each character and one for the end.
};

} // namespace engine
