#pragma once

#include <cstdint>
#include <span>

#include "engine/core/Rect.h"

namespace engine {

/// Pixels that the renderer can draw from. It exists with or without a GL context.
class Texture;

/// A rectangle of a texture. `uv.min` is what shows at a quad's bottom-left corner and `uv.max` at its top-right.
struct TextureRegion {
    const Texture* texture = nullptr;
    Rect uv;
};

} // namespace engine
