#include "engine/render/gl/BackdropCache.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

/// One triangle over the whole framebuffer, each of whose pixels takes the picture's pixel at the same place. A copy
/// would be made by this thread alone, while a draw is shared out among the rasteriser's.
constexpr std::string_view kVertexShader = R"(
void main() {
    gl_Position = vec4(float(gl_VertexID % 2) * 4.0 - 1.0, float(gl_VertexID / 2) * 4.0 - 1.0, 0.0, 1.0);
}
)";

constexpr std::string_view kFragmentShader = R"(
precision highp float;
uniform highp sampler2D picture;
out vec4 pixel;

void main() {
    pixel = texelFetch(picture, ivec2(gl_FragCoord.xy), 0);
}
)";

} // namespace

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
    Put();
}

void BackdropCache::Keep(const std::function<void()>& draw) {
    // The backdrop may itself be drawn from a texture of this kind, which must stay bound.
    GLint drawnFrom = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &drawnFrom);
    _picture = GlObject::Texture();
    glBindTexture(GL_TEXTURE_2D, _picture.Name());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, _look.screenSize.x, _look.screenSize.y);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(drawnFrom));

    const DrawingInto drawing(_framebuffer);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _picture.Name(), 0);
    draw();
}

void BackdropCache::Put() {
    if (_program.Name() == 0) {
        _program = GlObject::Program(kVertexShader, kFragmentShader);
    }
    glUseProgram(_program.Name());
    glBindTexture(GL_TEXTURE_2D, _picture.Name());
    glDisable(GL_BLEND);
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

} // namespace engine
