/*
 * Sets up an offscreen framebuffer with colour and stencil storage of a fixed size, and copies its
 * pixels into a bitmap with the top row first.
 */
#include "engine/render/gl/RenderTarget.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

namespace engine {

RenderTarget::RenderTarget(Vec2Int size) : _size(size) {
    const auto attach = [size](const GlObject& buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
        glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
    };
    // Attaching acts on the bound framebuffer, so this must come first.
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
    attach(_color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(_stencil, GL_STENCIL_INDEX8, GL_STENCIL_ATTACHMENT);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        // The members are already built, so the throw destroys them and releases their GL objects.
        throw std::runtime_error(fmt::format("The graphics driver cannot draw at {}x{}", size.x, size.y));
    }
    glViewport(0, 0, size.x, size.y);
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
}

void RenderTarget::Finish() const {
    glFinish();
}

Bitmap RenderTarget::ReadPixels() const {
    Bitmap bitmap = Bitmap::Blank(_size);
    // Only the read binding changes; drawing still goes where it went before.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.Name());
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // GL gives the bottom row first.
    for (int y = 0; y < _size.y / 2; ++y) {
        // With a height of 5 this swaps rows 0 and 4, then 1 and 3, and leaves row 2 in place.
        std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + _size.x, &bitmap.At(0, _size.y - 1 - y));
    }
    return bitmap;
}

} // namespace engine
