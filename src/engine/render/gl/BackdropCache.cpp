#include "engine/render/gl/BackdropCache.h"

#include <GLES3/gl3.h>

namespace engine {

void BackdropCache::Show(Look look, const std::function<void()>& draw) {
    // One that has just changed will probably change again.
    if (look != _look) {
        _look = std::move(look);
        _isKept = false;
        draw();
        return;
    }
    if (!std::exchange(_isKept, true)) {
        Keep(draw);
    }
    const Vec2Int size = _look.screenSize;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.Name());
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void BackdropCache::Keep(const std::function<void()>& draw) {
    const DrawingInto drawing(_framebuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, _picture.Name());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, _look.screenSize.x, _look.screenSize.y);
    glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _picture.Name());
    draw();
}

} // namespace engine
