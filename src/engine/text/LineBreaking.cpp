/*
 * Splits shaped text into lines no wider than a limit where it can. `BreakLines` calls `NextLine`
 * repeatedly, each time from where the last line ended, so the lines cover the characters without
 * gaps.
 */
#include "engine/text/LineBreaking.h"

#include <algorithm>
#include <optional>

namespace engine {
namespace {

using Characters = std::vector<ShapedText::Character>;

/// Kana and Chinese characters, which are written without spaces.
bool IsIdeograph(char32_t code) {
    return code >= U'\u3040' && code <= U'\u9FFF';
}

bool MayBreakBetween(char32_t before, char32_t after) {
    // "well-known" may break after its hyphen, but "-5" stays whole.
    const bool isSign = before == U'-' && after >= U'0' && after <= U'9';
    return IsBlank(before) || (before == U'-' && !isSign) || IsIdeograph(after);
}

TextLine NextLine(const Characters& characters, std::size_t first, float maxWidth) {
    TextLine line{.first = first, .end = first};
    std::optional<TextLine> atLastBreak;
    for (float pen = 0.0f; line.end < characters.size();) {
        const ShapedText::Character& character = characters[line.end];
        pen += character.advance;
        if (!IsBlank(character.code)) {
            if (line.width > 0.0f && MayBreakBetween(characters[line.end - 1].code, character.code)) {
                // Saved before the character is added, so the next line starts with it. With
                // advances of 1 and a limit of 4, "ab cd" overflows at "d" and returns to the
                // break before "c", with width 2.
                atLastBreak = line;
            }
            // A line takes at least one visible character, however narrow the limit, or
            // `BreakLines` would never end.
            if (line.width > 0.0f && character.advance > 0.0f && pen > maxWidth) {
                line.endsInsideWord = true;
                return atLastBreak.value_or(line);
            }
            line.scale = line.width > 0.0f ? std::max(line.scale, character.style.scale) : character.style.scale;
            // Blanks move the pen but not the width, so trailing spaces do not count.
            line.width = pen;
        }
        ++line.end;
        if (character.code == U'\n') {
            break;
        }
    }
    return line;
}

} // namespace

std::vector<TextLine> BreakLines(const ShapedText& text, float maxWidth) {
    const Characters& characters = text.characters;
    std::vector<TextLine> lines{NextLine(characters, 0, maxWidth)};
    while (lines.back().end < characters.size()) {
        lines.push_back(NextLine(characters, lines.back().end, maxWidth));
    }
    if (!characters.empty() && characters.back().code == U'\n') {
        lines.push_back({.first = characters.size(), .end = characters.size()});
    }
    return lines;
}

} // namespace engine
