#pragma once

#include "engine/text/TextLayout.h"

namespace engine {

class DrawList;
template <class T>
class Fields;

/// The rim around a text's letters. Lengths are in ems, so it keeps its look at any font size.
struct TextOutline {
    static void Describe(Fields<TextOutline>& fields);

    Color color = kBlack;
    float width = 0.0f;
    float drop = 0.0f; ///< How much thicker it is below.
};

struct TextLook {
    Color color; ///< Its alpha also fades the outline, the sprites and what tags have coloured.
    Color tint;  ///< Multiplies everything.
    TextOutline outline;
    std::size_t characters = 0; ///< How many show.

    /// Drawn from one picture of the whole text, if it is all shown, outlined and of one style. For texts that are
    /// drawn many at a time, such as damage numbers: a picture has a sheet of its own, which breaks a batch. Its
    /// outline fades with its letters.
    bool isPictured = false;
};

/// Adds all outlines and then all letters and sprites, so that no outline covers a neighbour.
void PaintText(DrawList& list, const Mat4& toScreen, const ShapedText& text, const TextLayout& layout,
               const TextLook& look);

} // namespace engine
