#pragma once

#include <map>

#include "engine/render/DrawList.h"
#include "engine/render/gl/BackdropCache.h"
#include "engine/render/gl/SheetCache.h"

namespace engine {

/// Draws draw lists with the current OpenGL ES 3.0 context. It keeps the pictures of the running engine, and must
/// not be used with another.
class Renderer {
public:
    Renderer();

    /// Fills the bound framebuffer, which has `size` pixels and a stencil buffer, and hands all of it to the driver.
    /// Returns the number of draw calls. Without a GPU the picture is drawn while the game works out the next frame;
    /// whatever shows or reads the framebuffer waits for it.
    int Draw(const DrawList& list, Vec2Int size);

private:
    /// Each is compiled when it is first needed.
    struct Variant {
        bool readsPages = true;
        bool makesHole = false;

        auto operator<=>(const Variant&) const = default;
    };

    int DrawScene(const Sheet& sheet);
    int DrawBatches(const DrawList& list, Vec2Int size);
    void Upload(const DrawList& list);
    void Apply(const DrawList::State& state, Vec2Int size);
    const GlObject& ProgramFor(Variant variant);

    SheetCache _sheets;
    BackdropCache _backdrop;
    std::map<Variant, GlObject> _programs;
    GlObject _layout = GlObject::VertexArray();
    GlObject _vertices = GlObject::Buffer();
    GlObject _indices = GlObject::Buffer();
};

} // namespace engine
