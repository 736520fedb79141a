#pragma once

#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/DrawList.h"
#include "engine/render/gl/GlObject.h"

namespace engine {

/// Keeps the picture of a backdrop that stands still. Without a GPU, putting it down costs a fifth of drawing it
/// again.
class BackdropCache {
public:
    /// All that the picture depends on.
    struct Look {
        Handle sheet;
        int revision = 0;
        Vec2Int screenSize{0};
        std::vector<DrawList::Vertex> vertices;

        bool operator==(const Look&) const = default;
    };

    /// Fills the bound framebuffer with what `draw` draws, which it calls only if it has to.
    void Show(Look look, const std::function<void()>& draw);

private:
    void Keep(const std::function<void()>& draw);
    void Put();

    Look _look;
    bool _isKept = false;
    GlObject _framebuffer = GlObject::Framebuffer();
    GlObject _picture;
    GlObject _program;
};

} // namespace engine
