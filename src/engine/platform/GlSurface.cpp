#include "engine/platform/GlSurface.h"

#include <SDL.h>
#include <fmt/format.h>

#ifdef __SANITIZE_ADDRESS__
/// Keeps the graphics driver loaded. Once it is gone, all that its globals pointed to looks like a leak.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

/// SDL leaks a message when it looks for a desktop session and finds none.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif

namespace engine {
namespace {

/// Leaves room for a title bar.
constexpr float kShareOfDesktop = 0.92f;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

Vec2Int FitToDesktop(Vec2Int size) {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) {
        return size;
    }
    const Vec2 room = Vec2(desktop.w, desktop.h) * kShareOfDesktop / Vec2(size);
    return glm::round(Vec2(size) * std::min({room.x, room.y, 1.0f}));
}

} // namespace

GlSurface::VideoSystem::VideoSystem(bool needsDisplay) {
    if (needsDisplay) {
        // Left to itself, SDL falls back on a window that nobody can see. SDL_VIDEODRIVER still overrides this.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") != nullptr ? "x11,wayland" : "x11");
    } else {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }
    // SDL turns SIGINT and SIGTERM into events, which only a real window reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, needsDisplay ? "0" : "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Fail(needsDisplay ? "There is no display to open a window on" : "Cannot draw off screen");
    }
}

GlSurface::VideoSystem::~VideoSystem() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        SDL_Quit();
    }
}

void GlSurface::Closer::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

void GlSurface::Closer::operator()(void* context) const {
    SDL_GL_DeleteContext(context);
}

GlSurface::GlSurface() : _video(false) {
    Open("", Vec2Int(1), SDL_WINDOW_HIDDEN);
}

GlSurface::GlSurface(const std::string& title, Vec2Int size, bool mustFit) : _video(true) {
    Open(title, mustFit ? FitToDesktop(size) : size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

Vec2Int GlSurface::PixelSize() const {
    Vec2Int size;
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    return size;
}

void GlSurface::MakeCurrent() {
    SDL_GL_MakeCurrent(_window.get(), _context.get());
}

void GlSurface::Present() {
    SDL_GL_SwapWindow(_window.get());
}

void GlSurface::Open(const std::string& title, Vec2Int size, std::uint32_t flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   flags | SDL_WINDOW_OPENGL));
    if (_window) {
        _context.reset(SDL_GL_CreateContext(_window.get()));
    }
    if (!_context) {
        Fail("The graphics driver does not offer OpenGL ES 3.0");
    }
}

} // namespace engine
