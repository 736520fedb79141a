/*
 * Creates GL objects of several kinds behind one owner type, which pairs a name with the function
 * that releases it, and redirects drawing for the length of a scope. A move swaps both fields, so
 * each name keeps one owner, whose destructor deletes it. Shaders are handed over to their program
 * and are not owned separately.
 */
#include "engine/render/gl/GlObject.h"

#include <array>
#include <stdexcept>
#include <string>

#include <GLES3/gl3.h>
#include <fmt/format.h>

namespace engine {
namespace {

void AttachShader(GLuint program, GLenum stage, std::string_view source) {
    // The version must be the first line, so it goes ahead of any `#define` that the caller put
    // before the source.
    const std::string text = fmt::format("#version 300 es\n{}", source);
    const char* const start = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // This only marks the shader; it lives on while attached and goes with the program.
    glDeleteShader(shader);
}

} // namespace

GlObject GlObject::Buffer() {
    return {glGenBuffers, glDeleteBuffers};
}

GlObject GlObject::Framebuffer() {
    return {glGenFramebuffers, glDeleteFramebuffers};
}

GlObject GlObject::Renderbuffer() {
    return {glGenRenderbuffers, glDeleteRenderbuffers};
}

GlObject GlObject::Texture() {
    return {glGenTextures, glDeleteTextures};
}

GlObject GlObject::VertexArray() {
    return {glGenVertexArrays, glDeleteVertexArrays};
}

GlObject GlObject::Program(std::string_view vertexSource, std::string_view fragmentSource) {
    // `glDeleteProgram` takes a single name without a count, so the lambda gives it the shape of
    // `Release`.
    GlObject program(glCreateProgram(), [](int /*count*/, const unsigned* name) { glDeleteProgram(*name); });
    AttachShader(program.Name(), GL_VERTEX_SHADER, vertexSource);
    AttachShader(program.Name(), GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(program.Name());

    GLint isLinked = GL_FALSE;
    glGetProgramiv(program.Name(), GL_LINK_STATUS, &isLinked);
    // A source that failed to compile also fails to link, so this one test covers both steps.
    if (isLinked == GL_FALSE) {
        std::array<char, 512> complaint{};
        glGetProgramInfoLog(program.Name(), complaint.size(), nullptr, complaint.data());
        throw std::runtime_error(fmt::format("The graphics driver refuses a shader ({})", complaint.data()));
    }
    return program;
}

// What this object held lands in `other`, whose destructor releases it.
GlObject& GlObject::operator=(GlObject&& other) noexcept {
    std::swap(_name, other._name);
    std::swap(_release, other._release);
    return *this;
}

GlObject::~GlObject() {
    if (_name != 0) {
        _release(1, &_name);
    }
}

DrawingInto::DrawingInto(const GlObject& framebuffer) {
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &_former);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer.Name());
}

DrawingInto::~DrawingInto() {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(_former));
}

} // namespace engine
