#pragma once

#include <array>
#include <deque>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "game/frame/services/Service.h"

namespace game {

/// Opens the debug menu at three quick taps in the screen's bottom left corner. The game builds it only when it is
/// started with --debug-menu.
class DebugService final : public IService {
public:
    static constexpr float TripleClickTimeout = 1.0f;

    DebugService();
    ~DebugService() override;

    /// Even if one is open already.
    void ShowDebugMenu();
    void CloseDebugMenu();

    /// The latest messages of every level, newest first.
    const std::deque<std::string>& ConsoleLines() const { return _consoleLines; }

    void DeInit() override;

private:
    void OnTouch(engine::Vec3 position);

    const engine::Vec2 _touchZone; ///< In pixels, of the screen as it was at the start.
    std::array<double, 3> _touchTimings{};
    engine::Ref<engine::GameObject> _debugObject;
    std::deque<std::string> _consoleLines;
};

} // namespace game
