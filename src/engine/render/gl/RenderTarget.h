#pragma once

#include "engine/art/Bitmap.h"
#include "engine/render/gl/GlObject.h"

namespace engine {

/// A framebuffer of the current GL context that is not on the screen, with a stencil buffer.
class RenderTarget {
public:
    /// Leaves it bound. Throws `std::runtime_error` for a size that the driver cannot draw at.
    explicit RenderTarget(Vec2Int size);

    Vec2Int Size() const { return _size; }

    /// Makes it what is drawn into.
    void Bind() const;

    /// Returns when all that has been drawn is done.
    void Finish() const;
    Bitmap ReadPixels() const;

private:
    Vec2Int _size;
    GlObject _framebuffer = GlObject::Framebuffer();
    GlObject _color = GlObject::Renderbuffer();
    GlObject _stencil = GlObject::Renderbuffer();
};

} // namespace engine
