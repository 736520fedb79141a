/*
 * Runs the loop that ties SDL to the engine. Each frame waits for its turn, passes on SDL's
 * events, measures the screen, steps the engine and applies what the game has asked of the device.
 * Only then does it present the picture drawn in the frame before and draw the new one. Presenting
 * is thus one frame behind drawing, and `_isDrawn` links the two. The screen is measured before
 * the step, so that the game and its drawing work with the same size.
 */
#include "engine/platform/Window.h"

#include <SDL.h>
#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/art/Drawing.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/platform/Heap.h"
#include "engine/platform/WindowEvents.h"
#include "engine/render/Atlas.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

constexpr Vec2Int kLargestPortrait{1080, 1920};
constexpr Vec2Int kSmallestSize{240, 320};
constexpr int kUsualRefreshRate = 60;

/// As fractions of the screen from its bottom left. Only a window that fills the display can lie under a notch or a
/// system bar.
Rect SafePart(SDL_Window* window) {
    const int display = SDL_GetWindowDisplayIndex(window);
    SDL_Rect whole;
    SDL_Rect usable;
    // The bit is also set in SDL_WINDOW_FULLSCREEN_DESKTOP, so both kinds of full screen pass. If
    // SDL cannot measure the display, the whole window counts.
    if ((SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) == 0 || SDL_GetDisplayBounds(display, &whole) != 0 ||
        SDL_GetDisplayUsableBounds(display, &usable) != 0) {
        return kUnitRect;
    }
    const Vec2 size(whole.w, whole.h);
    // SDL's y runs downwards, hence the flip: on a display 1920 high whose usable part starts at
    // 100 and is 1700 high, the corner lies 1920 - 100 - 1700 = 120 above the bottom.
    const Vec2 corner(usable.x - whole.x, whole.y + whole.h - usable.y - usable.h);
    return Rect::FromSize(corner / size, Vec2(usable.w, usable.h) / size);
}

/// SDL takes colours that are not multiplied by their alpha.
Pixel WithStraightAlpha(Pixel pixel) {
    const int alpha = pixel[3];
    // Half-transparent white, stored as 128 in all four channels, becomes 255, 255, 255, 128. At
    // alpha 0 there is nothing to divide by, so the pixel stays as it is.
    for (int channel = 0; channel < 3 && alpha > 0; ++channel) {
        pixel[channel] = static_cast<std::uint8_t>(pixel[channel] * 255 / alpha);
    }
    return pixel;
}

} // namespace

Window::Window(Engine& engine, const std::string& title, std::optional<Vec2Int> size)
    : _engine(engine), _surface(title, size.value_or(kLargestPortrait), !size) {
    PreferHugePages();
    // A window asked for at 200 by 300 gets that as its minimum, since 240 by 320 would force it
    // to grow.
    const Vec2Int smallest = glm::min(kSmallestSize, SizeOnDesktop());
    SDL_SetWindowMinimumSize(_surface.SdlWindow(), smallest.x, smallest.y);
    SDL_GL_SetSwapInterval(1);
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // `Input()` makes the first finger its pointer by itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    UpdateScreen();
}

void Window::SetIcon(const std::string& path) {
    const std::optional<AssetFile> file = Assets().Locate(path, Sprite::kExtension);
    if (!file) {
        throw AssetNotFound(fmt::format("there is no icon at '{}'", path));
    }
    Bitmap icon = Atlas().PixelsOf(Drawing::Read(*file));
    std::ranges::transform(icon.pixels, icon.pixels.begin(), WithStraightAlpha);

    constexpr int kBytesPerPixel = sizeof(Pixel);
    // The surface borrows the pixels of `icon`, which must therefore outlive it. SDL keeps a copy
    // for the window, so the surface can be freed at once.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.size.x, icon.size.y, 8 * kBytesPerPixel,
                                           icon.size.x * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(_surface.SdlWindow(), surface);
    SDL_FreeSurface(surface);
}

void Window::Run() {
    while (!App().IsQuitRequested()) {
        RunFrame();
    }
}

void Window::RunFrame() {
    const float seconds = _pacer.WaitForNextFrame(FrameRate());
    DeliverWindowEvents(SizeOnDesktop());
    UpdateScreen();
    _engine.Step(seconds);
    ObeyGame();
    // Without a GPU the last frame was drawn while this one was worked out.
    ShowDrawn();
    // A minimised window skips only the drawing. The engine has stepped all the same, and
    // `_isDrawn` stays false, so the next frame presents nothing.
    if ((SDL_GetWindowFlags(_surface.SdlWindow()) & SDL_WINDOW_MINIMIZED) == 0) {
        Draw();
    }
}

void Window::ShowDrawn() {
    if (std::exchange(_isDrawn, false)) {
        _surface.MakeCurrent();
        _surface.Present();
    }
}

Vec2Int Window::SizeOnDesktop() const {
    Vec2Int size;
    SDL_GetWindowSize(_surface.SdlWindow(), &size.x, &size.y);
    return size;
}

/// Not every driver waits for the display, so its pace too is kept by sleeping.
int Window::FrameRate() const {
    if (Time().TargetFrameRate() > 0) {
        return Time().TargetFrameRate();
    }
    // Zeroed first, so that a failed query ends in the usual rate, as does a display whose rate
    // SDL reports as 0, for unknown.
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(_surface.SdlWindow()), &mode);
    return mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate;
}

void Window::UpdateScreen() {
    const Vec2Int size = glm::max(_surface.PixelSize(), 1);
    Screen().Resize(size, Rect::FromSize(Vec2(0.0f), size).Part(SafePart(_surface.SdlWindow())));
}

void Window::ObeyGame() {
    const bool wantsText = Input().IsTextWanted();
    // SDL is told only of a change, because starting text input can bring up an on-screen
    // keyboard.
    if (wantsText != (SDL_IsTextInputActive() == SDL_TRUE)) {
        (wantsText ? SDL_StartTextInput : SDL_StopTextInput)();
    }
    const bool maySleep = Device().ScreenSleepTimeout() != HostDevice::kNeverSleep;
    (maySleep ? SDL_EnableScreenSaver : SDL_DisableScreenSaver)();
}

void Window::Draw() {
    _list.Clear();
    _engine.Draw(_list);
    _surface.MakeCurrent();
    _renderer.Draw(_list, Screen().Size());
    _isDrawn = true;
}

} // namespace engine
