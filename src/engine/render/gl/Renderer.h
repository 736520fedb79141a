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

    /// Fills the bound framebuffer, which has `size` pixels and a stencil buffer. Returns the number of draw calls.
    int Draw(const DrawList& list, Vec2Int size);

    /// Begins the next frame in the bound framebuffer, which the next `Draw` must fill, with the backdrop of the last,
    /// and hands that to the driver. Without a GPU it is drawn while the game works out the rest of the frame.
    void Prepare();

private:
    /// Each is compiled when it is first needed.
    struct Variant {
        bool readsPages = true;
        bool makesHole = false;

        auto operator<=>(const Variant&) const = default;
    };

    int Draw(const DrawList& list, Vec2Int size, bool isPrepared);
    int DrawScene(const Sheet& sheet);
    void Upload(const DrawList& list);
    void Apply(const DrawList::State& state, Vec2Int size);
    const GlObject& ProgramFor(Variant variant);

    SheetCache _sheets;
    BackdropCache _backdrop;
    std::map<Variant, GlObject> _programs;
    GlObject _layout = GlObject::VertexArray();
    GlObject _vertices = GlObject::Buffer();
    GlObject _indices = GlObject::Buffer();
    bool _isPrepared = false;
};

} // namespace engine
