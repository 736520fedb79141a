#pragma once

#include <optional>
#include <string>

#include "engine/platform/FramePacer.h"
#include "engine/platform/GlSurface.h"
#include "engine/platform/SystemDriver.h"
#include "engine/render/gl/Renderer.h"

namespace engine {

class Engine;

/// Puts a running engine before the player: it feeds `Input()`, keeps `Screen()` up to date, serves `Device()` and
/// shows the frames. The engine must outlive it.
class Window {
public:
    /// Without a size, it is a portrait that fits the desktop. Throws as `GlSurface` does.
    Window(Engine& engine, const std::string& title, std::optional<Vec2Int> size = std::nullopt);

    /// What the desktop shows for the window: the picture at that asset path. Throws `AssetNotFound` or `DataError`.
    void SetIcon(const std::string& path);

    /// Until the window is closed, SIGINT or SIGTERM arrives, or the game asks to quit.
    void Run();

    /// Sleeps until the next frame is due, steps it, shows the last and draws this one, which the driver may still
    /// be drawing when it returns.
    void RunFrame();

    /// Shows the frame that the last `RunFrame` drew, unless that is shown already. Returns when it is on the screen.
    void ShowDrawn();

private:
    Vec2Int SizeOnDesktop() const;
    int FrameRate() const;
    void UpdateScreen();
    void ObeyGame();
    void Draw();

    Engine& _engine;
    GlSurface _surface;
    SystemDriver _driver;
    Renderer _renderer;
    DrawList _list;
    FramePacer _pacer;
    bool _isDrawn = false;
};

} // namespace engine
