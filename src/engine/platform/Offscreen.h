#pragma once

#include <optional>

#include "engine/platform/GlSurface.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/render/gl/Renderer.h"

namespace engine {

class Engine;

struct Screenshot {
    /// The pixel that holds a screen point, whose origin is at the bottom left.
    const Pixel& At(Vec2 screenPoint) const {
        return picture.At(FloorToInt(screenPoint.x), picture.size.y - 1 - FloorToInt(screenPoint.y));
    }

    Bitmap picture;
    int drawCalls = 0;
};

/// Draws what a window would show, at the size of `Screen()`, where there is none. It needs no display.
/// Making one takes a moment, so keep it for as long as the engine runs; it cannot serve a second engine.
///
/// Like a window, it lets the driver draw one picture while the game works out the next.
class Offscreen {
public:
    ~Offscreen() { _surface.MakeCurrent(); }

    /// Waits until the last picture is done, then hands over the next. Returns its number of draw calls.
    int Draw(Engine& engine);
    int Draw(const DrawList& list);

    Screenshot Capture(Engine& engine) { return Read(Draw(engine)); }
    Screenshot Capture(const DrawList& list) { return Read(Draw(list)); }

private:
    Screenshot Read(int drawCalls) const { return {_target->ReadPixels(), drawCalls}; }

    GlSurface _surface;
    Renderer _renderer;
    std::optional<RenderTarget> _target;
    DrawList _list;
};

} // namespace engine
