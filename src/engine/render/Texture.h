#pragma once

#include "engine/core/Rect.h"

namespace engine {

class Sheet;

inline constexpr Rect kUnitRect{Vec2(0.0f), Vec2(1.0f)};

/// One picture that the renderer can draw from. Wherever its pixels are kept, its own coordinates run from (0, 0)
/// at the bottom left to (1, 1).
struct Texture {
    const Sheet* sheet = nullptr;

    /// Outside this the picture is transparent, and neither stored nor drawn.
    Rect ink = kUnitRect;

    /// Where the corners of `ink` are on the sheet.
    Rect onSheet = kUnitRect;
    bool isOpaque = false;
};

/// A rectangle of a texture. `uv.min` is what shows at a quad's bottom-left corner and `uv.max` at its top-right.
struct TextureRegion {
    /// None is plain white.
    const Texture* texture = nullptr;
    Rect uv = kUnitRect;

    /// A part of it, given in fractions from its bottom left.
    TextureRegion Part(const Rect& fractions) const { return {texture, uv.Part(fractions)}; }
};

} // namespace engine
