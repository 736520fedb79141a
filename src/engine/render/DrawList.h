#pragma once

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

/// How a quad is coloured. All of it travels in the vertices, so it never breaks a batch.
struct Paint {
    /// Multiplies the texture.
    Color tint = kWhite;

    /// Replaces the tinted colour by as much as its alpha says, and leaves the shape's own alpha alone.
    Color flash = kTransparent;

    /// Adds light instead of covering what is behind.
    bool isAdditive = false;
};

/// One frame's quads, back to front. Filling it needs no GL context.
///
/// Every `rect` lies in the xy plane of a local space, which `toScreen` takes to screen pixels (origin bottom left).
class DrawList {
public:
    void AddQuad(const Mat4& toScreen, const Rect& rect, const TextureRegion& region, const Paint& paint);

    /// Stretches the middle and keeps the sprite's borders at `borderScale` local units a design pixel.
    void AddSliced(const Mat4& toScreen, const Rect& rect, const Sprite& sprite, float borderScale, const Paint& paint);

    /// Until the matching `PopClip`, nothing is drawn outside `screenRect`. Clips nest.
    void PushClip(const Rect& screenRect);
    void PopClip();
};

} // namespace engine
