#pragma once

#include <memory>
#include <string_view>
#include <utility>

namespace engine {

/// Owns one object of the current GL context, which must also be current when it is destroyed.
class GlObject {
public:
    static GlObject Buffer();
    static GlObject Framebuffer();
    static GlObject Renderbuffer();
    static GlObject Texture();
    static GlObject VertexArray();

    /// The sources are GLSL ES 3.00 without the version line. Throws `std::runtime_error` with the driver's complaint.
    static GlObject Program(std::string_view vertexSource, std::string_view fragmentSource);

    GlObject() = default;
    GlObject(GlObject&& other) noexcept { *this = std::move(other); }
    GlObject& operator=(GlObject&& other) noexcept;
    ~GlObject();

    /// 0 if it is empty.
    unsigned Name() const { return _name; }

private:
    using Create = void (*)(int count, unsigned* names);
    using Release = void (*)(int count, const unsigned* names);

    GlObject(unsigned name, Release release) : _name(name), _release(release) {}
    GlObject(Create create, Release release) : _release(release) { create(1, &_name); }

    unsigned _name = 0;
    Release _release = nullptr;
};

/// While it lives, drawing goes into that framebuffer.
class DrawingInto {
public:
    explicit DrawingInto(const GlObject& framebuffer);
    ~DrawingInto();

    DrawingInto(const DrawingInto&) = delete;
    DrawingInto& operator=(const DrawingInto&) = delete;

private:
    int _former = 0;
};

} // namespace engine
