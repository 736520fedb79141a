#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

struct SDL_Window;

namespace engine {

/// A window with an OpenGL ES 3.0 context, which is current from the start. Where there is no display or no such
/// context, making one throws a `std::runtime_error` whose text is meant for the player.
class GlSurface {
public:
    /// One that nobody sees and that needs no display, for drawing into framebuffers.
    GlSurface();

    /// A resizable one on the desktop, made smaller if `size` does not fit there and `mustFit` is set.
    GlSurface(const std::string& title, Vec2Int size, bool mustFit);

    SDL_Window* SdlWindow() const { return _window.get(); }

    /// Larger than the window's size on a display of high density.
    Vec2Int PixelSize() const;

    void MakeCurrent();
    void Present();

private:
    class VideoSystem {
    public:
        explicit VideoSystem(bool needsDisplay);
        ~VideoSystem();

        VideoSystem(const VideoSystem&) = delete;
        VideoSystem& operator=(const VideoSystem&) = delete;
    };

    struct Closer {
        void operator()(SDL_Window* window) const;
        void operator()(void* context) const;
    };

    void Open(const std::string& title, Vec2Int size, std::uint32_t flags);

    VideoSystem _video;
    std::unique_ptr<SDL_Window, Closer> _window;
    std::unique_ptr<void, Closer> _context;
};

} // namespace engine
