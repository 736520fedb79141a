#pragma once

#include <vector>

#include "engine/text/ShapedText.h"

namespace engine {

/// The characters from `first` up to, but not including, `end`.
struct TextLine {
    std::size_t first = 0;
    std::size_t end = 0;
    float width = 0.0f; ///< In ems, without the blanks at its end.
    float scale = 1.0f; ///< Of its largest character.
    bool endsInsideWord = false;
};

/// At least one line. Lines end at line feeds and, to stay within `maxWidth` ems, after blanks and hyphens and
/// between ideographs. A word that is too long for any line is split.
std::vector<TextLine> BreakLines(const ShapedText& text, float maxWidth);

} // namespace engine
