#pragma once

#include <vector>

#include "engine/core/Rect.h"
#include "engine/platform/Offscreen.h"
#include "engine/render/View.h"

namespace engine {

class WorldText;

/// What a text puts on the screen, drawn alone over a plain backdrop: the pixels of its letters and of their outline,
/// whatever its own measures say. Faint smoothing at the rims is not counted.
struct Ink {
    static Ink Of(Offscreen& offscreen, WorldText& text, const View& view);

    bool IsEmpty() const { return pixels.empty(); }
    bool Overlaps(const Ink& other) const;

    /// Whether any of it lies on the edge of the screen, where it may go on beyond.
    bool TouchesEdge() const { return touchesEdge; }

    std::vector<int> pixels; ///< Their indices on the screen, in order.
    Vec2 centre{0.0f};       ///< In pixels of the screen from its bottom left, as are the others.
    Rect box{Vec2(0.0f), Vec2(0.0f)};
    bool touchesEdge = false;
};

} // namespace engine
